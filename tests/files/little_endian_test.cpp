// Integers in file headers, least significant byte first: the values whose
// top bit is set are the ones a sign-extending byte conversion would spoil.

#include "files/little_endian.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstdint>
#include <ostream>
#include <string>

namespace veldrake {
namespace {

struct LeCase {
    const char *name;
    std::uint32_t value;
    QByteArray bytes; // as the file holds them
};

std::ostream &operator<<(std::ostream &out, const LeCase &c)
{
    return out << c.name;
}

[[nodiscard]] std::string Hex(const QByteArray &bytes)
{
    return bytes.toHex(' ').toStdString();
}

class LittleEndian32 : public testing::TestWithParam<LeCase> { };

TEST_P(LittleEndian32, AppendsAndStoresTheBytesLowFirst)
{
    const LeCase c = GetParam();
    QByteArray appended("head");
    AppendLe32(appended, c.value);
    EXPECT_EQ(Hex(appended), Hex(QByteArray("head") + c.bytes));

    // Stored into the middle of a buffer, the bytes on either side stay.
    QByteArray stored(8, '\xaa');
    StoreLe32(stored, 2, c.value);
    EXPECT_EQ(Hex(stored), Hex(QByteArray(2, '\xaa') + c.bytes + QByteArray(2, '\xaa')));
}

INSTANTIATE_TEST_SUITE_P(Values, LittleEndian32,
                         testing::Values(LeCase{"Zero", 0, QByteArray(4, '\0')},
                                         LeCase{"BitmapHeaderSize", 54, QByteArray("\x36\0\0\0", 4)},
                                         LeCase{"EveryByteDifferent", 0x12345678u, QByteArray("\x78\x56\x34\x12", 4)},
                                         LeCase{"TopBitsOfEveryByte", 0x80808080u, QByteArray("\x80\x80\x80\x80", 4)},
                                         LeCase{"Largest", 0xffffffffu, QByteArray("\xff\xff\xff\xff", 4)}),
                         [](const testing::TestParamInfo<LeCase> &info) { return std::string(info.param.name); });

TEST(LittleEndian16, AppendsAndStoresTheBytesLowFirst)
{
    QByteArray appended;
    AppendLe16(appended, 0x80ff);
    AppendLe16(appended, 0x0102);
    EXPECT_EQ(Hex(appended), "ff 80 02 01");

    QByteArray stored(4, '\xaa');
    StoreLe16(stored, 1, 0xff80);
    EXPECT_EQ(Hex(stored), "aa 80 ff aa");
}

} // namespace
} // namespace veldrake
