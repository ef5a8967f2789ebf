// Pictures and sculpt maps in TGA, read by the picture reader: each form a
// painting program writes, built byte by byte, against the pixels it stands
// for; and the files that must be refused with their reason.

#include "files/picture_file.h"
#include "files/tga_file.h"
#include "support/named_cases.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QList>
#include <QString>

#include <string>

namespace veldrake {
namespace {

using test::PrintTo;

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
    const char *Name;
    QByteArray Bytes;
};

class TgaGood : public testing::TestWithParam<GoodCase> { };

TEST_P(TgaGood, HoldsThePixelsItStandsFor)
{
    const Result<QImage> load = Read(GetParam().Bytes, "map.tga");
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
                         test::CaseName);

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
    const char *Name;
    QByteArray Bytes;
    const char *Reason;
};

class TgaBad : public testing::TestWithParam<BadCase> { };

TEST_P(TgaBad, IsRefusedWithItsReason)
{
    const Result<QImage> load = Read(GetParam().Bytes, "map.tga");
    EXPECT_FALSE(load.ok());
    EXPECT_EQ(load.error().toStdString(), std::string("cannot read picture 'map.tga': ") + GetParam().Reason);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TgaBad,
    testing::Values(BadCase{"Empty", {}, "the file is empty"},
                    BadCase{"HeaderCut", Header(2, 3, 2, 24, 0).left(10), "the file is cut short"},
                    BadCase{"PixelsCut", Header(2, 3, 2, 24, 0) + Rows(false).left(10), "the file is cut short"},
                    BadCase{"RunCut", Header(10, 3, 2, 24, 0) + char(0x85), "the file is cut short"},
                    BadCase{"RunPastTheLastPixel", Header(10, 3, 2, 24, 0) + char(0x86) + Bgr(kTop[0]),
                            "the file is damaged (a run goes past the last pixel)"},
                    // Rows stored in two or four interleaved passes (the
                    // descriptor's top bits) would come out shuffled.
                    BadCase{"TwoWayInterleaved", Header(2, 3, 2, 24, 0x40) + Rows(false),
                            "a TGA picture with interleaved rows, which this tool does not read"},
                    BadCase{"FourWayInterleaved", Header(10, 3, 2, 24, 0xa0) + char(0x85) + Bgr(kTop[0]),
                            "a TGA picture with interleaved rows, which this tool does not read"},
                    BadCase{"ColourMapped", Header(1, 3, 2, 8, 0) + QByteArray(6, '\0'),
                            "a TGA picture with a colour map, which this tool does not read"},
                    BadCase{"SixteenBits", Header(2, 3, 2, 16, 0) + QByteArray(12, '\0'),
                            "a TGA picture of 16 bits per pixel, which this tool does not read"},
                    BadCase{"NoPixels", Header(2, 0, 2, 24, 0), "the picture has no pixels"},
                    BadCase{"UnknownType", Header(7, 3, 2, 24, 0) + Rows(false),
                            "not a picture in a format this tool reads"},
                    BadCase{"TooLarge", Header(2, 65535, 65535, 32, 0),
                            "the picture is too large (65535 x 65535 pixels; at most 1024 MB of pixels are accepted)"}),
    test::CaseName);

// A file opened for reading that counts the bytes its reader asks of it,
// one read at a time (unbuffered, so that no read-ahead counts).
class CountingFile : public QIODevice {
public:
    explicit CountingFile(const QString &path) : file_(path) { }

    bool Open() { return file_.open(QIODevice::ReadOnly) && open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    [[nodiscard]] qint64 BytesRead() const { return read_; }

    [[nodiscard]] bool isSequential() const override { return false; }
    [[nodiscard]] qint64 size() const override { return file_.size(); }
    bool seek(qint64 at) override { return QIODevice::seek(at) && file_.seek(at); }

protected:
    qint64 readData(char *data, qint64 most) override
    {
        const qint64 got = file_.read(data, most);
        if (got > 0)
            read_ += got;
        return got;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QFile file_;
    qint64 read_ = 0;
};

struct PaddedCase {
    const char *Name;
    QByteArray Picture;
    qint64 MostBytes; // the header and what its 3 x 2 pixels can take
};

class TgaPaddedTest : public test::TemporaryFolderTest, public testing::WithParamInterface<PaddedCase> { };

// A small picture followed by a quarter of a gigabyte that takes no room on
// the disk: the reader stops where the picture's pixels end, whatever
// follows.
TEST_P(TgaPaddedTest, ReadsNoFurtherThanThePictureCanReach)
{
    const PaddedCase &c = GetParam();
    const QString path = Path("padded.tga");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(c.Picture), c.Picture.size());
        ASSERT_TRUE(file.resize(c.Picture.size() + (qint64{256} << 20)));
    }
    CountingFile device(path);
    ASSERT_TRUE(device.Open());
    const Result<QImage> load = ReadPicture(device, path);
    ASSERT_TRUE(load.ok()) << load.error().toStdString();
    EXPECT_TRUE(SameColours(load.value(), Expected()));
    EXPECT_LE(device.BytesRead(), c.MostBytes);
}

INSTANTIATE_TEST_SUITE_P(Forms, TgaPaddedTest,
                         testing::Values(PaddedCase{"Plain", Header(2, 3, 2, 24, 0) + Rows(false), 18 + 6 * 3},
                                         // Three pixels in one packet, then a run of three: at
                                         // worst each pixel has its own packet byte.
                                         PaddedCase{"RunLength",
                                                    Header(10, 3, 2, 24, 0x20) + char(0x02) + Bgr(kTop[0])
                                                        + Bgr(kTop[1]) + Bgr(kTop[2]) + char(0x00) + Bgr(kBottom[0])
                                                        + char(0x01) + Bgr(kBottom[1]) + Bgr(kBottom[2]),
                                                    18 + 6 * 4}),
                         test::CaseName);

} // namespace
} // namespace veldrake
