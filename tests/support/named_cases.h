#pragma once
// Tables of cases name their rows by a `Name` field (a short identifier:
// "Gif", "LinkToNothing"). The same name is the test's name and what gtest
// prints for the row, so a failure says which row failed:
//
//     struct FileCase { const char *Name; ... };
//     using test::PrintTo;  // in the test's own namespace, found with the case
//     INSTANTIATE_TEST_SUITE_P(Files, PictureFileTest, testing::Values(...), test::CaseName);

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace veldrake::test {

template <typename Case>
concept NamedCase = requires(const Case &c)
{
    std::string(c.Name);
};

// The row's name as the name of its test.
struct CaseNameOf {
    template <NamedCase Case>
    std::string operator()(const testing::TestParamInfo<Case> &info) const
    {
        return std::string(info.param.Name);
    }
};
inline constexpr CaseNameOf CaseName{};

// The row's name where gtest prints the parameter.
template <NamedCase Case>
void PrintTo(const Case &c, std::ostream *os)
{
    *os << std::string(c.Name);
}

} // namespace veldrake::test
