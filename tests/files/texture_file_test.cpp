// The texture file encoders, the writer's failures and the saved file's
// name.

#include "files/bmp_file.h"
#include "files/texture_file.h"
#include "files/tga_file.h"
#include "model/model_state.h"
#include "model/sculpt_texture.h"
#include "support/image_files.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <QTime>

#include <cstdint>
#include <optional>
#include <string>

namespace veldrake {
namespace {

using test::DecodeTga24;
using test::PrintTo;
using test::ReadBytes;
using test::SamePixels;
using test::U16At;
using test::U32At;
using test::VariedPicture;

// Builds from the same 97 x 61 picture on every call, so tests can ask for one side twice and
// count on equal pixels; the resolution test below depends on that.
QImage TextureOfSide(int side)
{
    return test::ExpectedTexture(VariedPicture(97, 61), side, false);
}

// The size is that of the whole file: for a side of 64, 54 bytes of headers plus 64 * 64 * 3 =
// 12288 bytes of pixels make 12342.
struct BmpSize {
    int Side;
    std::uint32_t FileSize;
};

class BmpHeaderTest : public testing::TestWithParam<BmpSize> { };

TEST_P(BmpHeaderTest, HeaderOfTheUncompressed24BitBitmap)
{
    const int side = GetParam().Side;
    const QByteArray bmp = EncodeBmp24(TextureOfSide(side));
    // Holds only while a row of 3 * side bytes is already a multiple of four, as with sides 64,
    // 128 and 256 (192, 384 and 768 bytes). A side such as 3 would add filling that this product
    // leaves out.
    const std::uint32_t data = 3u * side * side;
    // Fatal on purpose: the checks below read fixed offsets up to byte 53, which a shorter result
    // would not have.
    ASSERT_EQ(bmp.size(), qsizetype(GetParam().FileSize));
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    EXPECT_EQ(U32At(bmp, 2), GetParam().FileSize) << "file size";
    EXPECT_EQ(U32At(bmp, 6), 0u) << "reserved";
    EXPECT_EQ(U32At(bmp, 10), 54u) << "offset of the pixels";
    EXPECT_EQ(U32At(bmp, 14), 40u) << "information header size";
    EXPECT_EQ(U32At(bmp, 18), std::uint32_t(side)) << "width";
    EXPECT_EQ(U32At(bmp, 22), std::uint32_t(side)) << "height, positive for bottom-up rows";
    EXPECT_EQ(U16At(bmp, 26), 1u) << "planes";
    EXPECT_EQ(U16At(bmp, 28), 24u) << "bits per pixel";
    EXPECT_EQ(U32At(bmp, 30), 0u) << "compression";
    EXPECT_EQ(U32At(bmp, 34), data) << "pixel data size";
    // 2835 pixels per metre is about 72 dots per inch.
    EXPECT_EQ(U32At(bmp, 38), 2835u) << "horizontal resolution";
    EXPECT_EQ(U32At(bmp, 42), 2835u) << "vertical resolution";
    EXPECT_EQ(U32At(bmp, 46), 0u) << "palette colours";
    EXPECT_EQ(U32At(bmp, 50), 0u) << "important colours";
}

INSTANTIATE_TEST_SUITE_P(Sides, BmpHeaderTest,
                         testing::Values(BmpSize{64, 12342}, BmpSize{128, 49206}, BmpSize{256, 196662}),
                         [](const testing::TestParamInfo<BmpSize> &info) {
                             // Gives names such as Side64; each side has to appear once in the
                             // list, since test names within a suite must be unique.
                             return "Side" + std::to_string(info.param.Side);
                         });

// Three pixels a row need three bytes of filling; the bottom row comes first
// and every pixel is blue, green, red.
TEST(BmpTest, RowsGoBottomUpInBlueGreenRedFilledToFourBytes)
{
    // Each channel has its own value from 1 to 18, so a swapped row, pixel or channel shows up in
    // the bytes. Pixel (0, 1) is 10, 11, 12 and must open the data as 0c 0b 0a.
    QImage image(3, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(1, 2, 3));
    image.setPixel(1, 0, qRgb(4, 5, 6));
    image.setPixel(2, 0, qRgb(7, 8, 9));
    image.setPixel(0, 1, qRgb(10, 11, 12));
    image.setPixel(1, 1, qRgb(13, 14, 15));
    image.setPixel(2, 1, qRgb(16, 17, 18));
    const QByteArray bmp = EncodeBmp24(image);
    // The explicit length is needed because the literal contains zero bytes, at which a plain C
    // string would end. Each row is 9 bytes of colour and 3 of filling, so two rows take 24.
    const QByteArray expected("\x0c\x0b\x0a\x0f\x0e\x0d\x12\x11\x10\0\0\0"
                              "\x03\x02\x01\x06\x05\x04\x09\x08\x07\0\0\0",
                              24);
    ASSERT_EQ(bmp.size(), 54 + 24);
    EXPECT_EQ(bmp.mid(54).toHex(' '), expected.toHex(' '));
    EXPECT_EQ(U32At(bmp, 2), 78u);
    EXPECT_EQ(U32At(bmp, 34), 24u);
}

TEST(BmpTest, FirstStoredPixelIsTheBottomLeftAndLastTheTopRight)
{
    const QImage texture = TextureOfSide(64);
    const QByteArray bmp = EncodeBmp24(texture);
    // Reads the three bytes at an offset as blue, green, red and returns an opaque colour to
    // compare with the texture's own pixel.
    const auto stored = [&bmp](qsizetype at) {
        return qRgb(std::uint8_t(bmp[at + 2]), std::uint8_t(bmp[at + 1]), std::uint8_t(bmp[at]));
    };
    EXPECT_EQ(stored(54), texture.pixel(0, 63));
    // The last three bytes are a pixel only because a row of 64 * 3 = 192 bytes needs no filling;
    // with a padded row they would be partly or wholly zeros.
    EXPECT_EQ(stored(bmp.size() - 3), texture.pixel(63, 0));
}

TEST(TgaTest, HeaderAndRowsOfTheUncompressed24BitTga)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(1, 2, 3));
    image.setPixel(1, 0, qRgb(4, 5, 6));
    image.setPixel(0, 1, qRgb(7, 8, 9));
    image.setPixel(1, 1, qRgb(10, 11, 12));
    const QByteArray tga = EncodeTga24(image);
    // The 18-byte header has type 2 at byte 2, width and height as low byte first at 12 and 14,
    // and 0x18 = 24 bits at 16. The descriptor at 17 is 0, meaning bottom row first, so pixel (0,
    // 1) leads as 09 08 07. The 6-byte rows follow one another without the filling that BMP needs.
    const QByteArray expected("\0\0\x02\0\0\0\0\0\0\0\0\0\x02\0\x02\0\x18\0"
                              "\x09\x08\x07\x0c\x0b\x0a\x03\x02\x01\x06\x05\x04",
                              18 + 12);
    EXPECT_EQ(tga.toHex(' '), expected.toHex(' '));
}

struct FormatCase {
    const char *Name;
    TextureFormat Format;
};

class LosslessFormatTest : public testing::TestWithParam<FormatCase> { };

TEST_P(LosslessFormatTest, DecodedFileHoldsTheTexturePixels)
{
    const QImage texture = TextureOfSide(128);
    const QByteArray bytes = EncodeImage(texture, GetParam().Format);
    // TGA has no signature at its start for QImage to recognise, so it goes through the test
    // decoder. A failed decode gives a null image on either path, which is then compared with the
    // texture like any other result.
    const QImage decoded = GetParam().Format == TextureFormat::Tga ? DecodeTga24(bytes).value_or(QImage())
                                                                   : QImage::fromData(bytes);
    EXPECT_TRUE(SamePixels(texture, decoded));
}

INSTANTIATE_TEST_SUITE_P(Formats, LosslessFormatTest,
                         testing::Values(FormatCase{"Bmp", TextureFormat::Bmp}, FormatCase{"Png", TextureFormat::Png},
                                         FormatCase{"Tga", TextureFormat::Tga}),
                         test::CaseName);

TEST(EncodeTest, ImageWithAlphaKeepsItsColoursAndNullImageGivesNothing)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    // Both pixels are opaque, so dropping alpha in a 24-bit file loses nothing that the comparison
    // could notice.
    image.setPixel(0, 0, qRgba(10, 20, 30, 255));
    image.setPixel(1, 0, qRgba(200, 100, 50, 255));
    EXPECT_TRUE(SamePixels(image, QImage::fromData(EncodeBmp24(image))));
    for (const TextureFormat format : {TextureFormat::Bmp, TextureFormat::Png, TextureFormat::Tga})
        EXPECT_TRUE(EncodeImage(QImage(), format).isEmpty());
}

// The window's image carries the screen's resolution and the batch command's
// none; the same texture must still give the same file from both.
TEST(EncodeTest, TheSameTextureGivesTheSameBytesWhateverResolutionItsImageCarries)
{
    QImage fromScreen = TextureOfSide(64);
    fromScreen.setDotsPerMeterX(3780); // 96 dots per inch
    fromScreen.setDotsPerMeterY(3780);
    QImage fromBatch = TextureOfSide(64);
    fromBatch.setDotsPerMeterX(3937); // 100 dots per inch
    fromBatch.setDotsPerMeterY(3937);
    for (const TextureFormat format : {TextureFormat::Bmp, TextureFormat::Png, TextureFormat::Tga}) {
        SCOPED_TRACE(static_cast<int>(format));
        EXPECT_EQ(EncodeImage(fromScreen, format), EncodeImage(fromBatch, format));
    }
    // The source carries 3780, so reading back the constant shows that the encoder replaces the
    // image's resolution instead of merely ignoring differences. PNG stores pixels per metre as
    // whole numbers, which allows an exact comparison.
    const QImage decoded = QImage::fromData(EncodeImage(fromScreen, TextureFormat::Png));
    EXPECT_EQ(decoded.dotsPerMeterX(), kBmpPixelsPerMetre);
    EXPECT_EQ(decoded.dotsPerMeterY(), kBmpPixelsPerMetre);
}

TEST(TextureFormatTest, EndingDecidesTheFormatInAnyCase)
{
    EXPECT_EQ(TextureFormatForPath("a.bmp"), TextureFormat::Bmp);
    // Only the ending of the last path component counts: the folder's .png must not win over the
    // file's .BMP. Likewise a bare "bmp" without a dot has no ending, and "t.bmp.txt" is judged by
    // .txt.
    EXPECT_EQ(TextureFormatForPath("dir.png/A.BMP"), TextureFormat::Bmp);
    EXPECT_EQ(TextureFormatForPath("x.Png"), TextureFormat::Png);
    EXPECT_EQ(TextureFormatForPath("/tmp/t.tga"), TextureFormat::Tga);
    EXPECT_EQ(TextureFormatForPath("t.jpg"), std::nullopt);
    EXPECT_EQ(TextureFormatForPath("bmp"), std::nullopt);
    EXPECT_EQ(TextureFormatForPath("t.bmp.txt"), std::nullopt);
    EXPECT_EQ(TextureFormatForPath(""), std::nullopt);
}

TEST(WriteTextureFileTest, WritesTheEncodedBytesAndReplacesAnEarlierFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("tex.bmp");
    ASSERT_TRUE(test::WriteBytes(path, "an older file"));
    const QImage texture = TextureOfSide(64);
    const Result<void> result = WriteTextureFile(texture, path, TextureFormat::Bmp);
    ASSERT_TRUE(result.ok()) << result.error().toStdString();
    EXPECT_EQ(ReadBytes(path), EncodeBmp24(texture));
    // Hidden entries are listed too, so a temporary file left beside the target would fail the
    // test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"tex.bmp"});
}

TEST(WriteTextureFileTest, FailuresNameTheFileAndLeaveNothingBehind)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder bearing a texture's name makes the target path exist but be impossible to write as
    // a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.bmp"));
    const QImage texture = TextureOfSide(64);

    const QString folder = dir.filePath("folder.bmp");
    const Result<void> onFolder = WriteTextureFile(texture, folder, TextureFormat::Bmp);
    EXPECT_EQ(onFolder.error(), QStringLiteral("cannot write texture '%1': it is a folder").arg(folder));

    const QString missing = dir.filePath("no/such/place.bmp");
    const Result<void> inMissing = WriteTextureFile(texture, missing, TextureFormat::Bmp);
    // Only the beginning of the message is compared, up to the colon after the path; the reason
    // that follows may vary.
    EXPECT_TRUE(inMissing.error().startsWith(QStringLiteral("cannot write texture '%1': ").arg(missing)))
        << inMissing.error().toStdString();

    const Result<void> nothing = WriteTextureFile(QImage(), dir.filePath("empty.bmp"), TextureFormat::Bmp);
    EXPECT_FALSE(nothing.ok());

    // Uses the same folder to check that the preview writer reports the same reason but names a
    // preview, not a texture.
    const Result<void> preview = WritePreviewFile(texture, folder);
    EXPECT_EQ(preview.error(), QStringLiteral("cannot write preview '%1': it is a folder").arg(folder));

    // Covers all the failed writes at once: neither "no" nor "empty.bmp" may have been created,
    // and the folder in the way must still be there.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"folder.bmp"});
    EXPECT_TRUE(QDir(folder).isEmpty());
}

struct ClockCase {
    const char *Name;
    QDate Date;
    QTime Time;
    const char *Expected;
};

// Values below ten check the zero padding of each part, and the year 987 must come out as 0987 to
// keep four digits. Day and month differ in most rows, so swapping them would be seen.
const ClockCase kClockCases[] = {
    {"SpringEvening", QDate(2007, 3, 5), QTime(21, 7, 9), "MyWork_05-03-2007_21-07-09.bmp"},
    {"Midnight", QDate(2000, 1, 1), QTime(0, 0, 0), "MyWork_01-01-2000_00-00-00.bmp"},
    {"LastSecondOfTheYear", QDate(2024, 12, 31), QTime(23, 59, 59), "MyWork_31-12-2024_23-59-59.bmp"},
    {"NoonAfterLeapDay", QDate(2028, 2, 29), QTime(12, 0, 1), "MyWork_29-02-2028_12-00-01.bmp"},
    {"ThreeDigitYear", QDate(987, 10, 9), QTime(9, 8, 7), "MyWork_09-10-0987_09-08-07.bmp"},
};

// The default locale is shared by the whole process. It is set before each case because
// TextureFileName takes no locale, and TearDown leaves the C locale as the default for whichever
// test runs next.
class TextureFileNameTest : public testing::TestWithParam<QLocale> {
protected:
    void SetUp() override { QLocale::setDefault(GetParam()); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(TextureFileNameTest, DayMonthYearThenTimeWithAsciiDigits)
{
    for (const ClockCase &c : kClockCases) {
        const QString name = TextureFileName(QDateTime(c.Date, c.Time));
        EXPECT_EQ(name.toStdString(), c.Expected) << c.Name;
        // The length is fixed: 7 for "MyWork_", 10 for the date, 1 for the underscore, 8 for the
        // time and 4 for ".bmp".
        EXPECT_EQ(name.size(), 30) << c.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TextureFileNameTest,
    testing::Values(QLocale::c(), QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::Persian, QLocale::Iran),
                    QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Hindi, QLocale::India)),
    [](const testing::TestParamInfo<QLocale> &info) {
        // Turns a locale such as de_DE into the test name deDE.
        return info.param == QLocale::c() ? std::string("C") : info.param.name().remove('_').toStdString();
    });

// A plain test can share this suite name because the parameterised cases are registered under the
// prefix "Locales/". It builds its own locale and does not depend on the default.
TEST(TextureFileNameTest, ALocaleWithOtherDigitsReallyHasThem)
{
    // Without this the locale cases above would prove nothing.
    EXPECT_NE(QLocale(QLocale::Arabic, QLocale::Egypt).toString(5), QStringLiteral("5"));
}

} // namespace
} // namespace veldrake
