// Reading the source picture the way its box shows it: every pixel format
// Qt hands us gives the same colours, transparency is seen over the box's
// background, and a point outside the picture reads as -1.

#include "model/height_sampling.h"
#include "model_test_support.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <limits>
#include <string>

namespace veldrake {
namespace {

using test::PixelOf;
using test::SameColor;

// Opaque colours that differ in every channel from pixel to pixel.
QImage ReferencePicture()
{
    // Width and height differ, and red follows x while green follows y, so a reader that swaps the
    // axes or the red and blue channels gets a wrong colour.
    QImage picture(5, 4, QImage::Format_RGB32);
    // No channel leaves 0 to 255 over the 5 by 4 pixels: the last one, (4, 3), is red 7 + 200 =
    // 207, green 11 + 180 = 191, blue 250 - 120 - 51 = 79. A larger picture would need smaller
    // factors.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(7 + 50 * x, 11 + 60 * y, 250 - 30 * x - 17 * y));
    return picture;
}

// Reads `picture` through a PictureReader and compares each point with the pixel of `shown` at the
// same place. The loops follow the size of `shown`, so both pictures must be equally large. The
// first difference ends the search and its message, which names the pixel, becomes the result.
testing::AssertionResult ReadsLike(const QImage &picture, const QImage &shown, QColor background)
{
    const PictureReader reader(picture, background);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const std::string where = "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            const auto same = SameColor(where, PixelOf(shown, x, y), reader.ReadPixel(float(x), float(y)));
            if (!same)
                return same;
        }
    }
    return testing::AssertionSuccess();
}

using test::PrintTo;

struct FormatCase {
    const char *Name;
    QImage::Format Format;
};

class PictureFormatTest : public testing::TestWithParam<FormatCase> { };

TEST_P(PictureFormatTest, ReadsTheSameColoursAsTheReferencePicture)
{
    const QImage reference = ReferencePicture();
    const QImage picture = reference.convertToFormat(GetParam().Format);
    // A conversion that Qt can't do yields a null image, and this stops the test there. It also
    // makes sure that the reader meets the format the case is named for.
    ASSERT_EQ(picture.format(), GetParam().Format);
    // The reference is opaque, so the white background must not show in any pixel.
    EXPECT_TRUE(ReadsLike(picture, reference, test::kWhiteBackground));
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureFormatTest,
                         testing::Values(FormatCase{"Rgb32", QImage::Format_RGB32},
                                         FormatCase{"Argb32", QImage::Format_ARGB32},
                                         FormatCase{"Argb32Premultiplied", QImage::Format_ARGB32_Premultiplied},
                                         FormatCase{"Rgb888", QImage::Format_RGB888},
                                         // Formats without a path of their own, read one pixel at a time.
                                         FormatCase{"Rgba64", QImage::Format_RGBA64},
                                         FormatCase{"Bgr888", QImage::Format_BGR888},
                                         FormatCase{"Rgbx8888", QImage::Format_RGBX8888}),
                         test::CaseName);

TEST(PictureReaderTest, GreyscalePixelIsThatGreyInEveryChannel)
{
    // One row of 256 pixels, so that the column number is the grey value itself.
    QImage picture(256, 1, QImage::Format_Grayscale8);
    for (int x = 0; x < 256; ++x)
        picture.scanLine(0)[x] = static_cast<uchar>(x);
    const PictureReader reader(picture, test::kWhiteBackground);
    // Multiplying by 0x010101 repeats the byte in all three channels: 18, which is 0x12, becomes
    // 0x121212.
    for (int v = 0; v < 256; ++v)
        ASSERT_TRUE(SameColor("grey " + std::to_string(v), v * 0x010101, reader.ReadPixel(float(v), 0.0f)));
}

TEST(PictureReaderTest, IndexedPixelTakesItsTableColourAndAnIndexPastTheTableShowsTheBackground)
{
    // The table has entries 0 to 3, and the last pixel holds index 9. The indices are written
    // straight into the scan line because setPixel refuses an index that the table lacks. Entry 2
    // is blue with alpha 0, so reading it without regard to alpha would give blue and not the
    // white background.
    QImage picture(5, 1, QImage::Format_Indexed8);
    picture.setColorTable({qRgb(200, 10, 20), qRgb(0, 255, 0), qRgba(0, 0, 255, 0), qRgb(1, 2, 3)});
    const uchar indices[] = {0, 1, 2, 3, 9};
    for (int x = 0; x < 5; ++x)
        picture.scanLine(0)[x] = indices[x];

    const PictureReader reader(picture, test::kWhiteBackground);
    // The expected colours come from PackColor and not from qRgb, because a ColorValue has red in
    // its lowest byte where a QRgb has blue.
    EXPECT_TRUE(SameColor("index 0", PackColor(200, 10, 20), reader.ReadPixel(0, 0)));
    EXPECT_TRUE(SameColor("index 1", PackColor(0, 255, 0), reader.ReadPixel(1, 0)));
    EXPECT_TRUE(SameColor("transparent entry", PackColor(255, 255, 255), reader.ReadPixel(2, 0)));
    EXPECT_TRUE(SameColor("index 3", PackColor(1, 2, 3), reader.ReadPixel(3, 0)));
    EXPECT_TRUE(SameColor("index past the table", PackColor(255, 255, 255), reader.ReadPixel(4, 0)));
}

// Every alpha from 0 to 255 on a few colours, pixel (alpha, row).
QImage TranslucentPicture()
{
    // Black and white are the extremes of blending, and the other two colours have three unequal
    // channels, so that a mix-up between channels shows.
    const QRgb colours[] = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(200, 100, 3), qRgb(17, 129, 254)};
    QImage picture(256, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y)
        for (int a = 0; a < 256; ++a)
            picture.setPixel(a, y, qRgba(qRed(colours[y]), qGreen(colours[y]), qBlue(colours[y]), a));
    return picture;
}

// The picture as a box of `background` shows it: painted over that colour.
QImage PaintedOver(const QImage &picture, QColor background)
{
    // The target has no alpha of its own, so the painter's default source-over blending leaves
    // finished colours. Black at alpha 128 over white, for example, gives 255 * 127 / 255 = 127 in
    // each channel.
    QImage shown(picture.size(), QImage::Format_RGB32);
    shown.fill(background);
    QPainter painter(&shown);
    painter.drawImage(0, 0, picture);
    // The painter is closed first, so that none is still active on the image when it is handed
    // back.
    painter.end();
    return shown;
}

struct AlphaCase {
    const char *Name;
    QImage::Format Format;
    QColor Background;
};

class TransparencyTest : public testing::TestWithParam<AlphaCase> { };

TEST_P(TransparencyTest, TranslucentPixelsAreSeenOverTheBackground)
{
    const QImage translucent = TranslucentPicture();
    // The expected picture is painted from the ARGB32 original and not from this converted copy,
    // so each format is held to the original's colours.
    const QImage picture = translucent.convertToFormat(GetParam().Format);
    EXPECT_TRUE(ReadsLike(picture, PaintedOver(translucent, GetParam().Background), GetParam().Background));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, TransparencyTest,
    testing::Values(AlphaCase{"Argb32OverWhite", QImage::Format_ARGB32, test::kWhiteBackground},
                    AlphaCase{"PremultipliedOverWhite", QImage::Format_ARGB32_Premultiplied, test::kWhiteBackground},
                    AlphaCase{"Rgba8888OverWhite", QImage::Format_RGBA8888, test::kWhiteBackground},
                    AlphaCase{"Rgba64OverWhite", QImage::Format_RGBA64, test::kWhiteBackground},
                    AlphaCase{"Argb32OverBlack", QImage::Format_ARGB32, QColor(0, 0, 0)},
                    AlphaCase{"PremultipliedOverBlack", QImage::Format_ARGB32_Premultiplied, QColor(0, 0, 0)}),
    test::CaseName);

TEST(PictureReaderTest, TheBoxBackgroundIsWhite)
{
    // The fill leaves all four channels at 0. A reader that ignored alpha would return black here,
    // so white can come only from the background.
    QImage clear(1, 1, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    EXPECT_TRUE(
        SameColor("fully transparent pixel", 0xffffff, PictureReader(clear, test::kWhiteBackground).ReadPixel(0, 0)));
}

TEST(PictureReaderTest, FractionalPointReadsThePixelItLiesIn)
{
    const QImage picture = ReferencePicture();
    const PictureReader reader(picture, test::kWhiteBackground);
    // The fraction is cut off, not rounded: rounding would turn (1.7, 2.2) into pixel (2, 2), and
    // (4.99, 3.99) into (5, 4), which lies outside the picture.
    EXPECT_TRUE(SameColor("(1.7, 2.2)", PixelOf(picture, 1, 2), reader.ReadPixel(1.7f, 2.2f)));
    EXPECT_TRUE(SameColor("(4.99, 3.99)", PixelOf(picture, 4, 3), reader.ReadPixel(4.99f, 3.99f)));
    EXPECT_EQ(reader.InnerWidth(), 5.0f);
    EXPECT_EQ(reader.InnerHeight(), 4.0f);
}

struct OutsideCase {
    const char *Name;
    float X, Y;
};

class OutsideReadTest : public testing::TestWithParam<OutsideCase> { };

TEST_P(OutsideReadTest, ReadsMinusOne)
{
    const QImage picture = ReferencePicture(); // 5 x 4
    const PictureReader reader(picture, test::kWhiteBackground);
    // A packed colour of three bytes is never negative, so -1 can't be confused with one.
    EXPECT_EQ(reader.ReadPixel(GetParam().X, GetParam().Y), -1);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Valid points run from 0 up to but not including 5 across and 4 down. At -0.25 a plain cast to
// int would give 0, a pixel inside. 1e30 and infinity don't fit an int, so the range has to be
// tested before any cast. NaN fails every ordered comparison, so it gets past a test that only
// asks whether the point is too small or too large.
INSTANTIATE_TEST_SUITE_P(Points, OutsideReadTest,
                         testing::Values(OutsideCase{"LeftOfPicture", -1, 0}, OutsideCase{"AbovePicture", 0, -1},
                                         OutsideCase{"JustLeftOfPicture", -0.25f, 0}, OutsideCase{"RightEdge", 5, 0},
                                         OutsideCase{"BottomEdge", 0, 4}, OutsideCase{"FarRight", 1e30f, 0},
                                         OutsideCase{"FarBelow", 0, 1e30f}, OutsideCase{"FarLeft", -1e30f, 0},
                                         OutsideCase{"NotANumber", kNaN, 0}, OutsideCase{"Infinite", 0, kInf}),
                         test::CaseName);

TEST(PictureReaderTest, PictureWithoutPixelsReadsMinusOneEverywhere)
{
    // A default QImage is null and measures 0 by 0, so even the point (0, 0) is outside it.
    const QImage none;
    const PictureReader reader(none, test::kWhiteBackground);
    EXPECT_EQ(reader.InnerWidth(), 0.0f);
    EXPECT_EQ(reader.ReadPixel(0, 0), -1);
}

} // namespace
} // namespace veldrake
