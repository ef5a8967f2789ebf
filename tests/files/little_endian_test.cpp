// Integers in file headers, least significant byte first, written and read
// back: the values whose top bit is set are the ones a sign-extending byte
// conversion would spoil, and a header cut short must never be read past its
// end.

#include "files/little_endian.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstdint>
#include <string>

namespace veldrake {
namespace {

using test::PrintTo;

struct LeCase {
    const char *Name;
    std::uint32_t Value;
    QByteArray Bytes; // as the file holds them
};

[[nodiscard]] std::string Hex(const QByteArray &bytes)
{
    return bytes.toHex(' ').toStdString();
}

class LittleEndian32 : public testing::TestWithParam<LeCase> { };

TEST_P(LittleEndian32, ReadsTheBytesLowFirst)
{
    const LeCase c = GetParam();
    EXPECT_EQ(ReadLe32(c.Bytes, 0), c.Value);
    // At an offset, with bytes after the field that must not count.
    EXPECT_EQ(ReadLe32(QByteArray("ab") + c.Bytes + "\xff", 2), c.Value);
}

TEST_P(LittleEndian32, ReadsBackWhatItWrote)
{
    const LeCase c = GetParam();
    QByteArray appended("x");
    AppendLe32(appended, c.Value);
    EXPECT_EQ(ReadLe32(appended, 1), c.Value);
    QByteArray stored(6, '\xaa');
    StoreLe32(stored, 1, c.Value);
    EXPECT_EQ(ReadLe32(stored, 1), c.Value);
}

TEST_P(LittleEndian32, AppendsAndStoresTheBytesLowFirst)
{
    const LeCase c = GetParam();
    QByteArray appended("head");
    AppendLe32(appended, c.Value);
    EXPECT_EQ(Hex(appended), Hex(QByteArray("head") + c.Bytes));

    // Stored into the middle of a buffer, the bytes on either side stay.
    QByteArray stored(8, '\xaa');
    StoreLe32(stored, 2, c.Value);
    EXPECT_EQ(Hex(stored), Hex(QByteArray(2, '\xaa') + c.Bytes + QByteArray(2, '\xaa')));
}

INSTANTIATE_TEST_SUITE_P(Values, LittleEndian32,
                         testing::Values(LeCase{"Zero", 0, QByteArray(4, '\0')},
                                         LeCase{"BitmapHeaderSize", 54, QByteArray("\x36\0\0\0", 4)},
                                         LeCase{"EveryByteDifferent", 0x12345678u, QByteArray("\x78\x56\x34\x12", 4)},
                                         LeCase{"TopBitsOfEveryByte", 0x80808080u, QByteArray("\x80\x80\x80\x80", 4)},
                                         LeCase{"Largest", 0xffffffffu, QByteArray("\xff\xff\xff\xff", 4)}),
                         test::CaseName);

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

TEST(LittleEndian16, ReadsBackWhatItWrote)
{
    for (const std::uint16_t value : {std::uint16_t{0}, std::uint16_t{0x0102}, std::uint16_t{0x80ff},
                                      std::uint16_t{0xff80}, std::uint16_t{0xffff}}) {
        QByteArray bytes("x");
        AppendLe16(bytes, value);
        EXPECT_EQ(ReadLe16(bytes, 1), value) << std::hex << value;
        StoreLe16(bytes, 0, value);
        EXPECT_EQ(ReadLe16(bytes, 0), value) << std::hex << value;
    }
}

// A field that reaches past either end of the bytes read, as in a header
// that a file cut short: 0, never part of a value nor a byte outside.
struct OutsideCase {
    const char *Name;
    int Width; // bytes of the field: 2 or 4
    qsizetype Offset;
};

class FieldOutside : public testing::TestWithParam<OutsideCase> { };

TEST_P(FieldOutside, ReadsAsZero)
{
    const OutsideCase c = GetParam();
    // Five bytes, none of them zero, inside a larger buffer whose bytes
    // beyond the view are not zero either.
    const QByteArray buffer("\x11\x22\x33\x44\x55\x66\x77", 7);
    const QByteArray bytes = QByteArray::fromRawData(buffer.constData(), 5);
    const std::uint32_t read = c.Width == 2 ? ReadLe16(bytes, c.Offset) : ReadLe32(bytes, c.Offset);
    EXPECT_EQ(read, 0u) << "read 0x" << std::hex << read;
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldOutside,
                         testing::Values(OutsideCase{"SixteenBitsHalfPastTheEnd", 2, 4},
                                         OutsideCase{"SixteenBitsAtTheEnd", 2, 5},
                                         OutsideCase{"SixteenBitsBeforeTheStart", 2, -1},
                                         OutsideCase{"ThirtyTwoBitsOneBytePastTheEnd", 4, 2},
                                         OutsideCase{"ThirtyTwoBitsThreeBytesPastTheEnd", 4, 4},
                                         OutsideCase{"ThirtyTwoBitsBeforeTheStart", 4, -2}),
                         test::CaseName);

TEST(FieldInside, TheLastWholeFieldIsRead)
{
    const QByteArray bytes("\x11\x22\x33\x44\x55", 5);
    EXPECT_EQ(ReadLe16(bytes, 3), 0x5544u);
    EXPECT_EQ(ReadLe32(bytes, 1), 0x55443322u);
}

} // namespace
} // namespace veldrake
