/*
 * Checks a return type that holds either a value or a sentence saying why there is none. Half
 * supplies both outcomes, a quotient for even input and an ErrorText for odd, and the tests look
 * at what each reports, also for move-only values and for failures handed to another Result type.
 */
#include "model/result.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <utility>

namespace veldrake {
namespace {

Result<int> Half(int value)
{
    if (value % 2 != 0)
        return ErrorText{QStringLiteral("%1 is odd").arg(value)};
    return value / 2;
}

TEST(Result, CarriesTheValueOrTheSentenceNeverBoth)
{
    const Result<int> made = Half(8);
    ASSERT_TRUE(made.ok());
    EXPECT_EQ(made.value(), 4);
    EXPECT_TRUE(made.error().isEmpty());

    const Result<int> refused = Half(7);
    EXPECT_FALSE(refused.ok());
    EXPECT_FALSE(static_cast<bool>(refused));
    EXPECT_EQ(refused.error(), QStringLiteral("7 is odd"));
    EXPECT_EQ(refused.valueOr(-1), -1);
}

TEST(Result, AFailureWithoutWordsStillReadsAsAFailure)
{
    // A success reports an empty error(), so a failure given no words must still report some text.
    const Result<int> silent = ErrorText{};
    EXPECT_FALSE(silent.ok());
    EXPECT_FALSE(silent.error().isEmpty());

    const Result<void> nothing = ErrorText{QString()};
    EXPECT_FALSE(nothing.ok());
    EXPECT_FALSE(nothing.error().isEmpty());
    EXPECT_TRUE(Result<void>().ok());
}

TEST(Result, HoldsValuesThatCanOnlyBeMovedAndPassesFailuresOn)
{
    Result<std::unique_ptr<int>> owned = std::make_unique<int>(5);
    ASSERT_TRUE(owned.ok());
    // The move lets value() give up the pointer, which can't be copied.
    const std::unique_ptr<int> taken = std::move(owned).value();
    EXPECT_EQ(*taken, 5);

    const Result<QString> passed = PassOn<QString>(Half(3));
    EXPECT_FALSE(passed.ok());
    EXPECT_EQ(passed.error(), QStringLiteral("3 is odd"));
}

} // namespace
} // namespace veldrake
