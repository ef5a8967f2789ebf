// The sculpt texture: red carries the column, green the row counted from the
// bottom, blue the height. These bytes are what the virtual world rebuilds
// the shape from, so each is checked exactly.

#include "model/height_sampling.h"
#include "model/model_state.h"
#include "model/sculpt_texture.h"
#include "model_test_support.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <string>

namespace veldrake {
namespace {

using test::FailsWith;
using test::FilledPicture;
using test::GreyPicture;
using test::PixelOf;
using test::PrintTo;
using test::SameColor;
using test::SampleAt;

// A ColorValue has red in its lowest byte, then green, then blue, the reverse of a QRgb, so qRed
// and qBlue would return each other's channel. In 0x010203 red is 3, green 2 and blue 1.
int Red(ColorValue c)
{
    return c & 0xff;
}
int Green(ColorValue c)
{
    return (c >> 8) & 0xff;
}
int Blue(ColorValue c)
{
    return (c >> 16) & 0xff;
}

class TextureCornersTest : public testing::TestWithParam<Int16> { };

TEST_P(TextureCornersTest, CornersSpanTheFullRangeWithBlueZeroOnTheRing)
{
    // N is the last index, not the count: columns and rows run from 0 to N, which makes the image
    // N + 1 pixels wide and high.
    const int N = GetParam();
    ModelState state;
    SampleAt(state, FilledPicture(30, 30, QColor(200, 200, 200)), GetParam());
    const QImage texture = MakeTexture(state);
    ASSERT_EQ(texture.width(), N + 1);
    ASSERT_EQ(texture.height(), N + 1);

    // Row 0 is N rows above the bottom, so its green is N * 256 / N = 256, limited to 255, while
    // the bottom row has green 0. The same product gives the last column its red of 255.
    EXPECT_TRUE(SameColor("top left", PackColor(0, 255, 0), PixelOf(texture, 0, 0)));
    EXPECT_TRUE(SameColor("top right", PackColor(255, 255, 0), PixelOf(texture, N, 0)));
    EXPECT_TRUE(SameColor("bottom left", PackColor(0, 0, 0), PixelOf(texture, 0, N)));
    EXPECT_TRUE(SameColor("bottom right", PackColor(255, 0, 0), PixelOf(texture, N, N)));
    // With a picture of one grey, 200 at (1, 1) next to 0 in the corner shows that the ring is one
    // pixel wide here.
    EXPECT_EQ(Blue(PixelOf(texture, 1, 1)), 200) << "first inner pixel";
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextureCornersTest, testing::Values(Int16{63}, Int16{127}, Int16{255}),
                         [](const testing::TestParamInfo<Int16> &info) { return "N" + std::to_string(info.param); });

struct StepCase {
    const char *Name;
    Int16 LastIndex;
    bool Column; // a column's red, or else a row's green
    int Index;
    int Expected;
};

class TextureStepTest : public testing::TestWithParam<StepCase> { };

// The factor is 256 / N, rounded halves to even and limited to 255; a
// column's red is the same in every row and a row's green in every column.
TEST_P(TextureStepTest, ChannelOfTheWholeColumnOrRow)
{
    const StepCase &c = GetParam();
    ModelState state;
    // No picture is sampled, since red and green depend on LastIndex alone.
    state.Model.LastIndex = c.LastIndex;
    const QImage texture = MakeTexture(state);
    // The index under test stays fixed while i walks the other axis, so the whole column or row is
    // checked.
    for (int i = 0; i <= c.LastIndex; ++i) {
        const int x = c.Column ? c.Index : i;
        const int y = c.Column ? i : c.Index;
        const ColorValue pixel = PixelOf(texture, x, y);
        ASSERT_EQ(c.Column ? Red(pixel) : Green(pixel), c.Expected)
            << (c.Column ? "red" : "green") << " of pixel (" << x << ", " << y << ")";
    }
}

// For N = 63, column 8 gives 8 * 256 / 63 = 32.51, so 33, where a factor of 255 / 63 would give
// 32. Row 8 is 55 from the bottom: 55 * 256 / 63 = 223.49, so 223. For N = 255, column 127 gives
// 127.498 and column 128 gives 128.502, which round to 127 and 129.
INSTANTIATE_TEST_SUITE_P(
    Steps, TextureStepTest,
    testing::Values(StepCase{"N63Column8IsNot32", 63, true, 8, 33}, StepCase{"N63Column62", 63, true, 62, 252},
                    StepCase{"N63LastColumnLimited", 63, true, 63, 255}, StepCase{"N63Row0Limited", 63, false, 0, 255},
                    StepCase{"N63Row8", 63, false, 8, 223}, StepCase{"N127Column31", 127, true, 31, 62},
                    StepCase{"N127Column32", 127, true, 32, 65}, StepCase{"N255Column127", 255, true, 127, 127},
                    StepCase{"N255Column128SkipsTo129", 255, true, 128, 129},
                    StepCase{"N255Column254", 255, true, 254, 255}, StepCase{"N255Column255", 255, true, 255, 255},
                    StepCase{"N255Row0", 255, false, 0, 255}, StepCase{"N255Row1", 255, false, 1, 255},
                    StepCase{"N255Row255", 255, false, 255, 0}),
    test::CaseName);

struct StepSizes {
    const char *Name;
    Int16 LastIndex;
    int Small, Large; // the usual steps between neighbouring columns
    int LastStep;     // the step into the last column
};

class TextureStepSizeTest : public testing::TestWithParam<StepSizes> { };

TEST_P(TextureStepSizeTest, RedGrowsInRegularStepsAndGreenMirrorsIt)
{
    const StepSizes &c = GetParam();
    const int N = c.LastIndex;
    ModelState state;
    state.Model.LastIndex = c.LastIndex;
    const QImage texture = MakeTexture(state);
    for (int x = 1; x <= N; ++x) {
        // The red of two neighbours is compared, so the walk starts at column 1.
        const int step = Red(PixelOf(texture, x, 0)) - Red(PixelOf(texture, x - 1, 0));
        if (x == N)
            EXPECT_EQ(step, c.LastStep) << "step into the last column";
        else
            EXPECT_TRUE(step == c.Small || step == c.Large) << "step into column " << x << " is " << step;
    }
    // Row y counts from the bottom: its green is the red of column N - y.
    for (int y = 0; y <= N; ++y)
        ASSERT_EQ(Green(PixelOf(texture, 0, y)), Red(PixelOf(texture, N - y, 0))) << "row " << y;
}

// For N = 63 the factor is about 4.06, so rounding makes steps of 4 and now and then 5. Column 62
// has 252 and the last is limited to 255, a step of 3. For N = 255 column 254 already rounds to
// 255, so the last step is 0.
INSTANTIATE_TEST_SUITE_P(Sizes, TextureStepSizeTest,
                         testing::Values(StepSizes{"N63", 63, 4, 5, 3}, StepSizes{"N127", 127, 2, 3, 1},
                                         StepSizes{"N255", 255, 1, 2, 0}),
                         test::CaseName);

TEST(SculptTextureTest, NoColumnHasRed128AtTheLargestSize)
{
    ModelState state;
    state.Model.LastIndex = 255;
    // The 256 columns don't get 256 different reds: 128 is skipped, and 255 occurs twice, in
    // columns 254 and 255.
    for (int x = 0; x <= 255; ++x)
        EXPECT_NE(Red(TexturePixel(state, x, 0)), 128) << "column " << x;
}

class TextureBlueTest : public testing::TestWithParam<bool> { };

TEST_P(TextureBlueTest, BlueIsTheHeightOfEveryCell)
{
    ModelState state;
    // The grey changes along both axes, and the picture is neither square nor the size of the
    // grid, so swapped or shifted cells would show.
    SampleAt(state, GreyPicture(333, 222, [](int x, int y) { return (3 * x + 5 * y) % 256; }), 127, GetParam());
    const QImage texture = MakeTexture(state);
    // Blue is compared with the cell of the same x and y. Unlike green, it isn't counted from the
    // bottom.
    for (int x = 0; x <= 127; ++x)
        for (int y = 0; y <= 127; ++y)
            ASSERT_EQ(Blue(PixelOf(texture, x, y)), state.Model.HeightGrid(x, y)) << "pixel (" << x << ", " << y << ")";
}

INSTANTIATE_TEST_SUITE_P(Modes, TextureBlueTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "Inverted" : "Plain"; });

TEST(SculptTextureTest, UniformGreyGivesThatBlueInsideARingOfZero)
{
    for (const bool invert : {false, true}) {
        ModelState state;
        SampleAt(state, FilledPicture(64, 48, QColor(90, 90, 90)), 63, invert);
        const QImage texture = MakeTexture(state);
        for (int x = 0; x <= 63; ++x) {
            for (int y = 0; y <= 63; ++y) {
                // Inverting turns 90 into 255 - 90 = 165 inside, but the ring stays 0 and doesn't
                // become 255.
                const bool ring = x == 0 || y == 0 || x == 63 || y == 63;
                ASSERT_EQ(Blue(PixelOf(texture, x, y)),
                          ring         ? 0
                              : invert ? 165
                                       : 90)
                    << (invert ? "inverted" : "plain") << ", pixel (" << x << ", " << y << ")";
            }
        }
    }
}

TEST(SculptTextureTest, SmallTextureAfterALargeOneIsTheSameAsWithoutIt)
{
    const QImage picture = GreyPicture(50, 40, [](int x, int y) { return (x * y) % 256; });
    ModelState reused, fresh;
    // The white picture at size 255 leaves heights of 255 in column 63 and row 63, which are inner
    // cells there. At size 63 they belong to the ring and must be 0, so heights left over from the
    // first run would show.
    SampleAt(reused, FilledPicture(20, 20, Qt::white), 255);
    SampleAt(reused, picture, 63);
    SampleAt(fresh, picture, 63);
    const QImage texture = MakeTexture(reused);
    const QImage expected = MakeTexture(fresh);
    ASSERT_EQ(texture.size(), QSize(64, 64));
    for (int x = 0; x <= 63; ++x)
        for (int y = 0; y <= 63; ++y)
            ASSERT_TRUE(SameColor("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")",
                                  PixelOf(expected, x, y), PixelOf(texture, x, y)));
}

TEST(SculptTextureTest, DrawingIntoASmallerSurfaceKeepsToIt)
{
    ModelState state;
    SampleAt(state, FilledPicture(20, 20, QColor(70, 70, 70)), 63);
    // The full texture is 64 by 64, far larger than this surface. It must be cut off and not
    // scaled down: pixel (x, y) of the surface is pixel (x, y) of the texture.
    QImage surface(10, 5, QImage::Format_ARGB32);
    surface.fill(Qt::transparent);
    DrawTexture(state, surface);
    ASSERT_EQ(surface.size(), QSize(10, 5));
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 5; ++y)
            ASSERT_TRUE(SameColor("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")",
                                  TexturePixel(state, x, y), PixelOf(surface, x, y)));
}

TEST(SculptTextureTest, GridOfNoSizeFailsAsDivisionByZero)
{
    const ModelState state; // LastIndex 0, as before the first generation
    // The factor 256 / N has no value for N = 0, and asking for a pixel must then fail with this
    // message and return no colour. Callers need a LastIndex above 0 first.
    EXPECT_TRUE(FailsWith([&] { (void)TexturePixel(state, 0, 0); }, "Division by zero"));
}

} // namespace
} // namespace veldrake
