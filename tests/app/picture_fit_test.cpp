// The picture to convert shown whole: the size it is shown at, the smooth
// scaling, and the box that shows it, without the window.

#include "app/picture_fit.h"
#include "app/picture_surface.h"
#include "model/height_sampling.h"
#include "preview/generation.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <QSize>
#include <QString>

#include <cstdlib>
#include <string>

namespace veldrake::test {
namespace {

using test::PrintTo;

// The room the window gives the picture: from its corner to the results
// area's outline.
constexpr QSize kWindowRoom(721, 513);

struct FitCase {
    const char *Name;
    QSize Picture;
    QSize Room;
    QSize Shown;
    double Scale;
};

class Fit : public testing::TestWithParam<FitCase> { };

TEST_P(Fit, ShowsThePictureAsItIsOrScaledEvenlyIntoTheRoom)
{
    const FitCase &c = GetParam();
    const ShownSize fit = FitPicture(c.Picture, c.Room);
    EXPECT_EQ(fit.Size, c.Shown) << "expected " << c.Shown.width() << " x " << c.Shown.height() << " but got "
                                 << fit.Size.width() << " x " << fit.Size.height();
    EXPECT_NEAR(fit.Scale, c.Scale, 1e-9);
    EXPECT_EQ(fit.Scaled(), c.Scale < 1);
    if (!c.Room.isEmpty()) {
        EXPECT_LE(fit.Size.width(), c.Room.width());
        EXPECT_LE(fit.Size.height(), c.Room.height());
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Fit,
                         testing::Values(
                             // The built-in sample, and anything up to the room, is shown pixel for pixel.
                             FitCase{"TheSampleAsItIs", {400, 300}, kWindowRoom, {400, 300}, 1.0},
                             FitCase{"ExactlyTheRoom", {721, 513}, kWindowRoom, {721, 513}, 1.0},
                             FitCase{"OnePixelTooWide", {722, 300}, kWindowRoom, {721, 300}, 721.0 / 722.0},
                             FitCase{"OnePixelTooHigh", {100, 514}, kWindowRoom, {100, 513}, 513.0 / 514.0},
                             // Aspect kept: the side that meets the room first sets the scale.
                             FitCase{"SmallPhotograph", {800, 600}, kWindowRoom, {684, 513}, 513.0 / 600.0},
                             FitCase{"LargePhotograph", {4000, 3000}, kWindowRoom, {684, 513}, 513.0 / 3000.0},
                             FitCase{"Panorama", {2000, 500}, kWindowRoom, {721, 180}, 721.0 / 2000.0},
                             FitCase{"Portrait", {3000, 4000}, kWindowRoom, {385, 513}, 513.0 / 4000.0},
                             // A strip never vanishes: each side keeps at least one pixel.
                             FitCase{"StripThinnerThanAPixel", {100000, 10}, kWindowRoom, {721, 1}, 721.0 / 100000.0},
                             FitCase{"TallStrip", {10, 5000}, kWindowRoom, {1, 513}, 513.0 / 5000.0},
                             // Without a room, as for the texture and the legend, nothing is scaled.
                             FitCase{"NoRoom", {4000, 3000}, {}, {4000, 3000}, 1.0},
                             FitCase{"NoPicture", {0, 0}, kWindowRoom, {0, 0}, 1.0}),
                         test::CaseName);

struct PercentCase {
    const char *Name;
    double Scale;
    QLocale::Language Language;
    const char *Text;
};

class Percent : public testing::TestWithParam<PercentCase> { };

// Rounded down, so that a picture shown even a little smaller never reads
// as shown at full size.
TEST_P(Percent, ReadsAsTheBuilderExpects)
{
    const PercentCase &c = GetParam();
    const QLocale before;
    QLocale::setDefault(QLocale(c.Language));
    const QString text = ScalePercent(c.Scale);
    QLocale::setDefault(before);
    EXPECT_EQ(text.toStdString(), c.Text);
}

INSTANTIATE_TEST_SUITE_P(Scales, Percent,
                         testing::Values(PercentCase{"Whole", 0.641, QLocale::English, "64"},
                                         PercentCase{"JustUnderFullSize", 721.0 / 722.0, QLocale::English, "99"},
                                         PercentCase{"NoFloatingPointSlip", 0.29, QLocale::English, "29"},
                                         PercentCase{"UnderTen", 0.0751, QLocale::English, "7.5"},
                                         PercentCase{"UnderOne", 0.00721, QLocale::English, "0.72"},
                                         PercentCase{"GermanDecimalComma", 0.0751, QLocale::German, "7,5"}),
                         test::CaseName);

// Black and white pixels in turn: a picked pixel would be black or white,
// a smooth blend of the two is grey.
QImage Checkerboard(int side)
{
    QImage board(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            board.setPixel(x, y, (x + y) % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return board;
}

TEST(ScaledForShowing, BlendsThePixelsEachShownPixelStandsFor)
{
    const QImage shown = ScaledForShowing(Checkerboard(64), QSize(16, 16), kPictureBoxBackground);
    ASSERT_EQ(shown.size(), QSize(16, 16));
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const int grey = qGreen(shown.pixel(x, y));
            ASSERT_TRUE(grey > 100 && grey < 155)
                << "expected a grey near 127 at " << x << ", " << y << " but got " << grey;
        }
}

TEST(ScaledForShowing, LaysATransparentPictureOnTheBackgroundAsSamplingDoes)
{
    QImage veil(200, 100, QImage::Format_ARGB32);
    veil.fill(qRgba(20, 60, 100, 128));
    const QImage shown = ScaledForShowing(veil, QSize(50, 25), kPictureBoxBackground);
    const QRgb sampled = ToQRgb(PictureReader(veil, kPictureBoxBackground).ReadPixel(0.0f, 0.0f));
    for (const QRgb pixel : {shown.pixel(0, 0), shown.pixel(25, 12), shown.pixel(49, 24)}) {
        const bool near = std::abs(qRed(pixel) - qRed(sampled)) <= 2 && std::abs(qGreen(pixel) - qGreen(sampled)) <= 2
            && std::abs(qBlue(pixel) - qBlue(sampled)) <= 2;
        EXPECT_TRUE(near) << "expected " << std::hex << sampled << " but got " << pixel;
    }
}

// The box takes the shown size and shows the blend; the picture it holds,
// which sampling reads, is the whole picture as it came.
TEST(PictureBoxWithRoom, ShowsALargePictureScaledAndKeepsItWhole)
{
    PictureBox box;
    box.SetBackColor(kPictureBoxBackground);
    box.SetAutoSize(true);
    box.SetRoom(QSize(100, 100));
    const QImage board = Checkerboard(400);
    box.SetPicture(board);
    EXPECT_EQ(box.size(), QSize(100, 100));
    EXPECT_EQ(box.Image(), board);
    EXPECT_DOUBLE_EQ(box.Shown().Scale, 0.25);

    const QImage grabbed = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(grabbed, ScaledForShowing(board, QSize(100, 100), kPictureBoxBackground));

    // One that fits is shown pixel for pixel, at its own size.
    const QImage small = Checkerboard(40);
    box.SetPicture(small);
    EXPECT_EQ(box.size(), QSize(40, 40));
    EXPECT_FALSE(box.Shown().Scaled());
    EXPECT_EQ(box.grab().toImage().convertToFormat(QImage::Format_RGB32), small);
}

} // namespace
} // namespace veldrake::test
