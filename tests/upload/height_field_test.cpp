// The height field of the upload mesh: its size from the picture and the
// grid asked for, the area averages of the texture's own grey level, the
// zero ring, inversion and transparency, the metric placement and the 16-bit
// PGM.

#include "support/named_cases.h"
#include "upload/height_field.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veldrake::test {
namespace {

using test::PrintTo;

const QColor kWhite(255, 255, 255);

HeightField Sample(const QImage &picture, std::optional<int> grid = std::nullopt, bool invert = false)
{
    const Result<FieldSize> size = FieldSizeFor(picture.size(), grid);
    EXPECT_TRUE(size.ok()) << size.error().toStdString();
    return SampleHeightField(picture, kWhite, size.value(), invert);
}

QImage Filled(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// ---------------------------------------------------------------------------
// Size

struct SizeCase {
    const char *Name;
    QSize Picture;
    std::optional<int> Grid;
    FieldSize Expected;
};

class FieldSizeTest : public testing::TestWithParam<SizeCase> { };

TEST_P(FieldSizeTest, FollowsTheLongSideAndKeepsTheAspect)
{
    const SizeCase &c = GetParam();
    const Result<FieldSize> size = FieldSizeFor(c.Picture, c.Grid);
    ASSERT_TRUE(size.ok()) << size.error().toStdString();
    EXPECT_EQ(size->Columns, c.Expected.Columns);
    EXPECT_EQ(size->Rows, c.Expected.Rows);
}

INSTANTIATE_TEST_SUITE_P(Pictures, FieldSizeTest,
                         testing::Values(SizeCase{"one_point_per_pixel", {400, 300}, std::nullopt, {400, 300}},
                                         SizeCase{"portrait", {300, 400}, std::nullopt, {300, 400}},
                                         SizeCase{"photograph_capped_at_1025", {4000, 3000}, std::nullopt, {1025, 769}},
                                         SizeCase{"exactly_1025", {1025, 683}, std::nullopt, {1025, 683}},
                                         SizeCase{"grid_asked_for", {400, 300}, 33, {33, 25}},
                                         SizeCase{"grid_finer_than_the_picture", {20, 10}, 41, {41, 21}},
                                         SizeCase{"tiny_picture_gets_an_inner_point", {2, 1}, std::nullopt, {3, 3}},
                                         SizeCase{"sliver_keeps_three_rows", {1000, 2}, std::nullopt, {1000, 3}}),
                         test::CaseName);

TEST(FieldSizeRefusalTest, RefusesGridsOutsideTheirRangeAndEmptyPictures)
{
    EXPECT_FALSE(FieldSizeFor({100, 100}, kMinFieldPoints - 1).ok());
    EXPECT_FALSE(FieldSizeFor({100, 100}, kMaxFieldPoints + 1).ok());
    EXPECT_TRUE(FieldSizeFor({100, 100}, kMaxFieldPoints).ok());
    EXPECT_FALSE(FieldSizeFor({0, 0}, std::nullopt).ok());
    const Result<FieldSize> refused = FieldSizeFor({100, 100}, 2);
    EXPECT_TRUE(refused.error().contains(QStringLiteral("not 2"))) << refused.error().toStdString();
}

// ---------------------------------------------------------------------------
// Sampling

// The grey level the texture uses, worked out by hand from its weights
// (G x 0.59 + R x 0.30, + B x 0.11, halves to even): a pure colour shows a
// fault in the weights or the rounding at once.
struct GreyCase {
    const char *Name;
    QRgb Colour;
    int Grey;
};

class FieldGreyTest : public testing::TestWithParam<GreyCase> { };

TEST_P(FieldGreyTest, IsTheTexturesGreyLevel)
{
    const HeightField field = Sample(Filled(5, 5, GetParam().Colour));
    EXPECT_FLOAT_EQ(field.At(2, 2), static_cast<float>(GetParam().Grey / 255.0));
}

INSTANTIATE_TEST_SUITE_P(Colours, FieldGreyTest,
                         testing::Values(GreyCase{"red_76_5_halves_to_even", qRgb(255, 0, 0), 76},
                                         GreyCase{"green", qRgb(0, 255, 0), 150}, GreyCase{"blue", qRgb(0, 0, 255), 28},
                                         GreyCase{"white", qRgb(255, 255, 255), 255},
                                         GreyCase{"black", qRgb(0, 0, 0), 0}),
                         test::CaseName);

TEST(FieldSamplingTest, RingIsZeroWhateverThePictureShowsThere)
{
    const HeightField field = Sample(Filled(12, 9, qRgb(255, 255, 255)));
    for (int j = 0; j < field.Rows; ++j)
        for (int i = 0; i < field.Columns; ++i) {
            const bool ring = i == 0 || j == 0 || i == field.Columns - 1 || j == field.Rows - 1;
            EXPECT_FLOAT_EQ(field.At(i, j), ring ? 0.0f : 1.0f) << "point " << i << ", " << j;
        }
}

TEST(FieldSamplingTest, InvertMakesDarkHighAndLeavesTheRingAtZero)
{
    const HeightField field = Sample(Filled(6, 6, qRgb(0, 0, 0)), std::nullopt, true);
    EXPECT_FLOAT_EQ(field.At(2, 3), 1.0f);
    EXPECT_FLOAT_EQ(field.At(0, 3), 0.0f);
    const HeightField grey = Sample(Filled(6, 6, qRgb(0, 255, 0)), std::nullopt, true);
    EXPECT_FLOAT_EQ(grey.At(3, 3), static_cast<float>(1.0 - 150 / 255.0));
}

TEST(FieldSamplingTest, TransparencyIsSeenOverTheBackgroundAsTheTextureSeesIt)
{
    QImage picture(5, 5, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 0, 0));
    picture.setPixel(2, 2, qRgba(0, 0, 0, 128)); // half black over white
    const HeightField field = Sample(picture);
    // (0 x 128 + 255 x 127 + 127) / 255 = 127 in every channel.
    EXPECT_FLOAT_EQ(field.At(2, 2), static_cast<float>(127 / 255.0));
    EXPECT_FLOAT_EQ(field.At(1, 1), 1.0f); // fully transparent: the white background
}

// With one point per pixel every inner point is its own pixel: a picture
// whose pixels all differ in colour shows any point read from another pixel,
// and any colour whose grey level comes out wrongly. It is large enough to
// be sampled in several bands.
TEST(FieldSamplingTest, OnePointPerPixelIsThatPixelsGreyAcrossBands)
{
    const int width = 1000, height = 700;
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y) % 256, (x + y * 3) % 256, (x * y) % 256));
    const HeightField field = Sample(picture);
    ASSERT_EQ(field.Columns, width);
    ASSERT_EQ(field.Rows, height);
    int wrong = 0;
    for (int y = 1; y < height - 1; ++y)
        for (int x = 1; x < width - 1; ++x) {
            const QRgb p = picture.pixel(x, y);
            const Int16 grey = GreyLevel({static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
                                          static_cast<std::uint8_t>(qBlue(p))});
            if (field.At(x, y) != static_cast<float>(grey / 255.0) && ++wrong <= 5)
                ADD_FAILURE() << "point " << x << ", " << y << ": expected " << grey / 255.0 << " but got "
                              << field.At(x, y);
        }
    EXPECT_EQ(wrong, 0);
}

// The colours whose weighted sum 59 g + 30 r + 11 b hundredths lies exactly
// on a half are where the texture's floating-point arithmetic alone decides
// which way the grey level rounds; each of them, in the 32-bit layouts read
// where they lie and in a layout read through the picture reader, is the
// texture's own grey level.
TEST(FieldSamplingTest, ColoursOnAHalfRoundAsTheTextureRoundsThem)
{
    std::vector<QRgb> colours;
    for (int r = 0; r < 256; ++r)
        for (int g = 0; g < 256; ++g)
            for (int b = 0; b < 256; ++b)
                if ((59 * g + 30 * r + 11 * b) % 100 == 50)
                    colours.push_back(qRgb(r, g, b));
    const int width = 1000;
    const int height = static_cast<int>(colours.size() / (width - 2)) + 3;
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 0));
    for (std::size_t k = 0; k < colours.size(); ++k)
        picture.setPixel(1 + static_cast<int>(k % (width - 2)), 1 + static_cast<int>(k / (width - 2)), colours[k]);
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888}) {
        const QImage converted = picture.convertToFormat(format);
        const HeightField field = Sample(converted);
        int wrong = 0;
        for (std::size_t k = 0; k < colours.size(); ++k) {
            const int x = 1 + static_cast<int>(k % (width - 2)), y = 1 + static_cast<int>(k / (width - 2));
            const QRgb p = colours[k];
            const Int16 grey = GreyLevel({static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
                                          static_cast<std::uint8_t>(qBlue(p))});
            if (field.At(x, y) != static_cast<float>(grey / 255.0) && ++wrong <= 5)
                ADD_FAILURE() << "format " << format << ", colour " << std::hex << p << std::dec << ": expected "
                              << grey / 255.0 << " but got " << field.At(x, y);
        }
        EXPECT_EQ(wrong, 0) << "format " << format;
    }
}

// A coarser field averages the pixels of each cell: pixel-fine stripes,
// which a single sample per point would alias to all black or all white,
// come out as their mean.
TEST(FieldSamplingTest, CoarseFieldAveragesTheCellsPixels)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            picture.setPixel(x, y, (x + y) % 2 == 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    // 9 points: the inner cells hold 2 x 2 pixels each, two of them white.
    const HeightField field = Sample(picture, 9);
    ASSERT_EQ(field.Columns, 9);
    for (int j = 1; j < 8; ++j)
        for (int i = 1; i < 8; ++i)
            EXPECT_FLOAT_EQ(field.At(i, j), 0.5f) << "point " << i << ", " << j;
}

// Each point stands for the pixels nearest to it with the points spread from
// edge to edge: a picture whose left half is white puts the step in the
// middle of the field, where the face texture puts it too.
TEST(FieldSamplingTest, CellsLieUnderTheirPoints)
{
    QImage picture(100, 60, QImage::Format_RGB32);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            picture.setPixel(x, y, x < 50 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    const HeightField field = Sample(picture, 11); // points at 0, 10, 20 ... 100 pixels
    for (int i = 1; i < 10; ++i) {
        // Point 5 stands at the step, its cell half white.
        const float expected = i < 5 ? 1.0f : i == 5 ? 0.5f : 0.0f;
        EXPECT_FLOAT_EQ(field.At(i, 3), expected) << "point " << i;
    }
}

TEST(FieldSamplingTest, PointFinerThanThePixelsTakesThePixelItLiesOn)
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 255, 255));
    picture.setPixel(1, 0, qRgb(0, 0, 0));
    picture.setPixel(0, 1, qRgb(0, 0, 0));
    picture.setPixel(1, 1, qRgb(255, 255, 255));
    const HeightField field = Sample(picture, 9);
    EXPECT_FLOAT_EQ(field.At(2, 2), 1.0f); // upper left pixel
    EXPECT_FLOAT_EQ(field.At(6, 2), 0.0f); // upper right
    EXPECT_FLOAT_EQ(field.At(2, 6), 0.0f); // lower left
    EXPECT_FLOAT_EQ(field.At(6, 6), 1.0f); // lower right
}

// ---------------------------------------------------------------------------
// Placement

TEST(ReliefPlacementTest, LongSideIsTheWidthAndPointsSpanItCentred)
{
    const ReliefSize landscape = ReliefSizeFor({400, 300}, 2.0, 0.1);
    EXPECT_DOUBLE_EQ(landscape.Width, 2.0);
    EXPECT_DOUBLE_EQ(landscape.Height, 1.5);
    const ReliefSize portrait = ReliefSizeFor({300, 400}, 2.0, 0.1);
    EXPECT_DOUBLE_EQ(portrait.Width, 1.5);
    EXPECT_DOUBLE_EQ(portrait.Height, 2.0);

    const FieldSize field{5, 4};
    EXPECT_DOUBLE_EQ(PointX(landscape, field, 0), -1.0);
    EXPECT_DOUBLE_EQ(PointX(landscape, field, 4), 1.0);
    EXPECT_DOUBLE_EQ(PointX(landscape, field, 1), -0.5);
    // Row 0 is the top of the picture: the high y.
    EXPECT_DOUBLE_EQ(PointY(landscape, field, 0), 0.75);
    EXPECT_DOUBLE_EQ(PointY(landscape, field, 3), -0.75);
    EXPECT_DOUBLE_EQ(PointY(landscape, field, 1), 0.25);
}

// ---------------------------------------------------------------------------
// PGM

TEST(HeightFieldPgmTest, HoldsEveryHeightInSixteenBitsMostSignificantFirstTopRowFirst)
{
    const HeightField field{3, 2, {0.0f, 0.5f, 1.0f, 0.25f, 0.0f, 1.0f}};
    const QByteArray pgm = EncodeHeightFieldPgm(field);
    const QByteArray header = QByteArrayLiteral("P5\n3 2\n65535\n");
    ASSERT_TRUE(pgm.startsWith(header)) << pgm.left(20).toStdString();
    ASSERT_EQ(pgm.size(), header.size() + 12);
    const auto sample = [&](int k) {
        const auto *p = reinterpret_cast<const unsigned char *>(pgm.constData() + header.size() + 2 * k);
        return p[0] * 256 + p[1];
    };
    EXPECT_EQ(sample(0), 0);
    EXPECT_EQ(sample(1), 32768); // 32767.5, rounded away from zero
    EXPECT_EQ(sample(2), 65535);
    EXPECT_EQ(sample(3), 16384); // 16383.75
    EXPECT_EQ(sample(5), 65535);
}

} // namespace
} // namespace veldrake::test
