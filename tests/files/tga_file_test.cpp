// Pictures and sculpt maps in TGA, read by the picture reader: each form a
// painting program writes, built byte by byte, against the pixels it stands
// for; and the files that must be refused with their reason.

#include "files/picture_file.h"
#include "files/tga_file.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <string>

namespace veldrake {
namespace {

// A header for a width x height picture of `type` and `depth` bits,
// `descriptor` holding the row order (0x20: top row first).
QByteArray Header(int type, int width, int height, int depth, int descriptor)
{
    QByteArray h(18, '\0');
    h[2] = char(type);
    h[12] = char(width & 0xff);
    h[13] = char(width >> 8);
    h[14] = char(height & 0xff);
    h[15] = char(height >> 8);
    h[16] = char(depth);
    h[17] = char(descriptor);
    return h;
}

QByteArray Bgr(QRgb c)
{
    const char bytes[] = {char(qBlue(c)), char(qGreen(c)), char(qRed(c))};
    return QByteArray(bytes, 3);
}

// 3 x 2: top row red, green, blue; bottom row white, black, grey.
const QList<QRgb> kTop{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
const QList<QRgb> kBottom{qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 128, 128)};

QImage Expected()
{
    QImage image(3, 2, QImage::Format_RGB32);
    for (int x = 0; x < 3; ++x) {
        image.setPixel(x, 0, kTop[x]);
        image.setPixel(x, 1, kBottom[x]);
    }
    return image;
}

// `bytes` as the picture reader reads a file of that name.
Result<QImage> Read(const QByteArray &bytes, const char *name)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadPicture(buffer, QLatin1String(name));
}

bool SameColours(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (qRgb(qRed(a.pixel(x, y)), qGreen(a.pixel(x, y)), qBlue(a.pixel(x, y))) != b.pixel(x, y))
                return false;
    return true;
}

struct GoodCase {
    const char *name;
    QByteArray bytes;
};

void PrintTo(const GoodCase &c, std::ostream *os)
{
    *os << c.name;
}

class TgaGood : public testing::TestWithParam<GoodCase> { };

TEST_P(TgaGood, HoldsThePixelsItStandsFor)
{
    const Result<QImage> load = Read(GetParam().bytes, "map.tga");
    ASSERT_TRUE(load.ok()) << load.error().toStdString();
    EXPECT_TRUE(SameColours(load.value(), Expected()));
}

QByteArray Rows(bool topFirst)
{
    QByteArray out;
    for (const QList<QRgb> &row : topFirst ? QList<QList<QRgb>>{kTop, kBottom} : QList<QList<QRgb>>{kBottom, kTop})
        for (const QRgb c : row)
            out += Bgr(c);
    return out;
}

QByteArray WithAlpha(const QByteArray &bgr)
{
    QByteArray out;
    for (qsizetype i = 0; i < bgr.size(); i += 3)
        out += bgr.mid(i, 3) + char(200);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Forms, TgaGood,
                         testing::Values(GoodCase{"OurOwnEncoder", EncodeTga24(Expected())},
                                         GoodCase{"BottomUp", Header(2, 3, 2, 24, 0) + Rows(false)},
                                         GoodCase{"TopDown", Header(2, 3, 2, 24, 0x20) + Rows(true)},
                                         GoodCase{"ThirtyTwoBits", Header(2, 3, 2, 32, 0x28) + WithAlpha(Rows(true))},
                                         // An id field of 4 bytes before the pixels.
                                         GoodCase{"WithAnIdField",
                                                  [] {
                                                      QByteArray h = Header(2, 3, 2, 24, 0);
                                                      h[0] = 4;
                                                      return h + "abcd" + Rows(false);
                                                  }()},
                                         // Run-length: a raw packet of the bottom row, then of two
                                         // top pixels, then a run of one.
                                         GoodCase{"RunLength",
                                                  Header(10, 3, 2, 24, 0) + char(0x02) + Bgr(kBottom[0])
                                                      + Bgr(kBottom[1]) + Bgr(kBottom[2]) + char(0x01) + Bgr(kTop[0])
                                                      + Bgr(kTop[1]) + char(0x80) + Bgr(kTop[2])}),
                         [](const testing::TestParamInfo<GoodCase> &info) { return std::string(info.param.name); });

TEST(Tga, GreyRunsSpreadOverRows)
{
    // Five pixels of 90 from the top left, then one of 10.
    const QByteArray bytes = Header(11, 3, 2, 8, 0x20) + char(0x84) + char(90) + char(0x00) + char(10);
    const Result<QImage> load = Read(bytes, "grey.tga");
    ASSERT_TRUE(load.ok()) << load.error().toStdString();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(load.value().pixel(i % 3, i / 3), qRgb(90, 90, 90)) << i;
    EXPECT_EQ(load.value().pixel(2, 1), qRgb(10, 10, 10));
}

struct BadCase {
    const char *name;
    QByteArray bytes;
    const char *reason;
};

void PrintTo(const BadCase &c, std::ostream *os)
{
    *os << c.name;
}

class TgaBad : public testing::TestWithParam<BadCase> { };

TEST_P(TgaBad, IsRefusedWithItsReason)
{
    const Result<QImage> load = Read(GetParam().bytes, "map.tga");
    EXPECT_FALSE(load.ok());
    EXPECT_EQ(load.error().toStdString(), std::string("cannot read picture 'map.tga': ") + GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TgaBad,
    testing::Values(BadCase{"Empty", {}, "the file is empty"},
                    BadCase{"HeaderCut", Header(2, 3, 2, 24, 0).left(10), "the file is cut short"},
                    BadCase{"PixelsCut", Header(2, 3, 2, 24, 0) + Rows(false).left(10), "the file is cut short"},
                    BadCase{"RunCut", Header(10, 3, 2, 24, 0) + char(0x85), "the file is cut short"},
                    BadCase{"RunPastTheLastPixel", Header(10, 3, 2, 24, 0) + char(0x86) + Bgr(kTop[0]),
                            "the file is damaged (a run goes past the last pixel)"},
                    BadCase{"ColourMapped", Header(1, 3, 2, 8, 0) + QByteArray(6, '\0'),
                            "a TGA picture with a colour map, which this tool does not read"},
                    BadCase{"SixteenBits", Header(2, 3, 2, 16, 0) + QByteArray(12, '\0'),
                            "a TGA picture of 16 bits per pixel, which this tool does not read"},
                    BadCase{"NoPixels", Header(2, 0, 2, 24, 0), "the picture has no pixels"},
                    BadCase{"UnknownType", Header(7, 3, 2, 24, 0) + Rows(false),
                            "not a picture in a format this tool reads"},
                    BadCase{"TooLarge", Header(2, 65535, 65535, 32, 0),
                            "the picture is too large (65535 x 65535 pixels; at most 1024 MB of pixels are accepted)"}),
    [](const testing::TestParamInfo<BadCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace veldrake
