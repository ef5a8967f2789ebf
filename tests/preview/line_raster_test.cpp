// The fast line routine against the plain one, pixel for pixel, and the
// promise that it never writes beside the surface; and the picture box's
// line operation, which takes its ends in single-precision pixels.

#include "model/arith16.h"
#include "pixel_checks.h"
#include "preview/line_raster.h"
#include "preview/wireframe.h"
#include "reference/picture_box_lines.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace veldrake::test {
namespace {

using test::PrintTo;

constexpr QRgb kBack = 0xff102030u;
constexpr QRgb kInk = 0xff00ff00u;
constexpr QRgb kGuard = 0xdeadbeefu;

// A surface inside a wider buffer whose margins must stay untouched: a write
// to the left or right of a row, or above or below the surface, shows there.
class GuardedSurface {
public:
    static constexpr int kMargin = 16;

    explicit GuardedSurface(int width, int height)
        : width_(width), height_(height), stride_(width + 2 * kMargin),
          buffer_(static_cast<std::size_t>(stride_) * (height + 2 * kMargin), kGuard)
    {
        Clear();
    }

    void Clear()
    {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                buffer_[Offset(x, y)] = kBack;
    }

    [[nodiscard]] LineRaster Raster() { return LineRaster(&buffer_[Offset(0, 0)], stride_, width_, height_); }

    [[nodiscard]] PlainSurface Inside() const
    {
        PlainSurface surface(width_, height_, 0);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                surface.pixels[static_cast<std::size_t>(y) * width_ + x] = buffer_[Offset(x, y)];
        return surface;
    }

    [[nodiscard]] ::testing::AssertionResult MarginsUntouched() const
    {
        for (int y = -kMargin; y < height_ + kMargin; ++y)
            for (int x = -kMargin; x < width_ + kMargin; ++x) {
                const bool inside = x >= 0 && x < width_ && y >= 0 && y < height_;
                if (!inside && buffer_[Offset(x, y)] != kGuard)
                    return ::testing::AssertionFailure()
                        << "at (" << x << ", " << y << ") beside the surface expected nothing written but got a pixel";
            }
        return ::testing::AssertionSuccess();
    }

private:
    [[nodiscard]] std::size_t Offset(int x, int y) const
    {
        return static_cast<std::size_t>(y + kMargin) * stride_ + static_cast<std::size_t>(x + kMargin);
    }

    int width_, height_, stride_;
    std::vector<QRgb> buffer_;
};

struct Ends {
    std::int64_t x1, y1, x2, y2;
};

// A test end as the 16-bit pixel the raster takes; every end the tests make
// lies within 16 bits.
Int16 Pixel(std::int64_t v)
{
    EXPECT_TRUE(v >= INT16_MIN && v <= INT16_MAX) << "a test end of " << v << " beyond 16 bits";
    return static_cast<Int16>(v);
}

void DrawFast(GuardedSurface &fast, const Ends &e)
{
    fast.Raster().Line(Pixel(e.x1), Pixel(e.y1), Pixel(e.x2), Pixel(e.y2), kInk);
}

std::string Describe(const Ends &e)
{
    return "line (" + std::to_string(e.x1) + ", " + std::to_string(e.y1) + ") to (" + std::to_string(e.x2) + ", "
        + std::to_string(e.y2) + ")";
}

// Draws one line both ways on fresh surfaces and compares them.
::testing::AssertionResult DrawsLikeTheReference(GuardedSurface &fast, int width, int height, const Ends &e)
{
    fast.Clear();
    DrawFast(fast, e);
    PlainSurface expected(width, height, kBack);
    ReferenceLine(expected, e.x1, e.y1, e.x2, e.y2, kInk);
    if (auto same = SamePixels(ToImage(expected), ToImage(fast.Inside())); !same)
        return same << " for the " << Describe(e);
    if (auto kept = fast.MarginsUntouched(); !kept)
        return kept << " for the " << Describe(e);
    return ::testing::AssertionSuccess();
}

// A few lines worked out by hand, so that the reference itself is pinned.
TEST(LineRaster, LightsTheHandCountedPixels)
{
    struct Case {
        Ends ends;
        std::vector<std::pair<int, int>> pixels;
    };
    const std::vector<Case> cases{
        {{0, 0, 4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}}, // halves go away from the first end
        {{4, 2, 0, 0}, {{4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
        {{2, 3, 2, 3}, {{2, 3}}}, // zero length: one pixel
        {{1, 5, 1, 1}, {{1, 5}, {1, 4}, {1, 3}, {1, 2}, {1, 1}}},
        {{0, 0, 3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {{5, 0, 4, 6}, {{5, 0}, {5, 1}, {5, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}}},
        {{-2, 1, 2, 1}, {{0, 1}, {1, 1}, {2, 1}}}, // starts off the surface
    };
    constexpr int kSide = 8;
    GuardedSurface fast(kSide, kSide);
    for (const Case &c : cases) {
        PlainSurface expected(kSide, kSide, kBack);
        for (const auto &[x, y] : c.pixels)
            expected.pixels[static_cast<std::size_t>(y) * kSide + x] = kInk;
        PlainSurface reference(kSide, kSide, kBack);
        ReferenceLine(reference, c.ends.x1, c.ends.y1, c.ends.x2, c.ends.y2, kInk);
        EXPECT_TRUE(SamePixels(ToImage(expected), ToImage(reference))) << "reference, " << Describe(c.ends);
        fast.Clear();
        DrawFast(fast, c.ends);
        EXPECT_TRUE(SamePixels(ToImage(expected), ToImage(fast.Inside()))) << "fast, " << Describe(c.ends);
    }
}

// Every course of up to ten pixels each way, from the middle, the corners
// and the edges of the surface and from just beside it: the short segments
// that make up most of the mesh, drawn wholly on the surface or clipped.
TEST(LineRaster, LightsEveryShortCourseLikeTheReference)
{
    constexpr int kWidth = 23, kHeight = 19;
    GuardedSurface fast(kWidth, kHeight);
    const std::vector<std::pair<std::int64_t, std::int64_t>> starts{{11, 9}, {0, 0},  {22, 0},  {0, 18},  {22, 18},
                                                                    {5, 0},  {0, 7},  {22, 11}, {13, 18}, {-1, 4},
                                                                    {23, 9}, {8, -2}, {3, 20}};
    for (const auto &[x, y] : starts)
        for (std::int64_t ey = -10; ey <= 10; ++ey)
            for (std::int64_t ex = -10; ex <= 10; ++ex)
                ASSERT_TRUE(DrawsLikeTheReference(fast, kWidth, kHeight, {x, y, x + ex, y + ey}));
}

// Long runs wholly on a surface far wider than the preview, past the
// lengths for which the quick walk takes its step from a table, up to the
// longest run a 16-bit surface holds: every pixel from x 0 to x 32767.
TEST(LineRaster, LightsLongRunsOnAWideSurfaceLikeTheReference)
{
    constexpr int kWidth = 32768, kHeight = 3;
    GuardedSurface fast(kWidth, kHeight);
    std::mt19937 random(9001);
    std::uniform_int_distribution<std::int64_t> row(0, kHeight - 1);
    std::uniform_int_distribution<std::int64_t> start(0, 2999), end(30000, kWidth - 1), middle(1000, 29000);
    for (int n = 0; n < 40; ++n) {
        const std::int64_t y1 = row(random), y2 = row(random);
        const std::int64_t x1 = start(random);
        const std::int64_t x2 = n % 2 == 0 ? end(random) : x1 + middle(random);
        ASSERT_TRUE(
            DrawsLikeTheReference(fast, kWidth, kHeight, n % 4 < 2 ? Ends{x1, y1, x2, y2} : Ends{x2, y2, x1, y1}))
            << "line " << n;
    }
    for (const Ends &e : {Ends{0, 0, 32767, 2}, Ends{32767, 2, 0, 0}, Ends{0, 1, 32767, 1}, Ends{32767, 0, 0, 1}})
        ASSERT_TRUE(DrawsLikeTheReference(fast, kWidth, kHeight, e));
}

// Families of random lines: where the ends lie decides which part of the
// clipping is exercised.
struct Family {
    std::string Name;
    int Width, Height;
    std::int64_t Reach; // ends lie up to this far beyond the surface's edges
    int Lines;
    bool BothOutsideOneSide; // both ends beyond the same edge
};

class RandomLines : public ::testing::TestWithParam<Family> { };

TEST_P(RandomLines, LightTheReferencePixelsAndNothingBeside)
{
    const Family &f = GetParam();
    std::mt19937_64 random(std::hash<std::string>{}(f.Name) ^ 0x5eedu);
    std::uniform_int_distribution<std::int64_t> x(-f.Reach, f.Width - 1 + f.Reach);
    std::uniform_int_distribution<std::int64_t> y(-f.Reach, f.Height - 1 + f.Reach);
    std::uniform_int_distribution<int> side(0, 3);
    GuardedSurface fast(f.Width, f.Height);
    for (int n = 0; n < f.Lines; ++n) {
        Ends e{x(random), y(random), x(random), y(random)};
        if (f.BothOutsideOneSide) {
            switch (side(random)) {
            case 0:
                e.x1 = -1 - std::llabs(e.x1) % f.Reach, e.x2 = -1 - std::llabs(e.x2) % f.Reach;
                break;
            case 1:
                e.x1 = f.Width + std::llabs(e.x1) % f.Reach, e.x2 = f.Width + std::llabs(e.x2) % f.Reach;
                break;
            case 2:
                e.y1 = -1 - std::llabs(e.y1) % f.Reach, e.y2 = -1 - std::llabs(e.y2) % f.Reach;
                break;
            default:
                e.y1 = f.Height + std::llabs(e.y1) % f.Reach, e.y2 = f.Height + std::llabs(e.y2) % f.Reach;
                break;
            }
        }
        ASSERT_TRUE(DrawsLikeTheReference(fast, f.Width, f.Height, e)) << "line " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(
    LineRaster, RandomLines,
    ::testing::Values(Family{"OnTheSurface", 61, 37, 0, 3000, false}, Family{"AcrossTheEdges", 61, 37, 40, 6000, false},
                      Family{"JustBeyondTheEdges", 23, 19, 3, 6000, false},
                      Family{"FarOffTheSurface", 61, 37, 30000, 1500, false},
                      Family{"EntirelyBesideOneEdge", 61, 37, 50, 3000, true},
                      Family{"OnePixelWide", 1, 29, 10, 2000, false}, Family{"OnePixelHigh", 29, 1, 10, 2000, false},
                      Family{"PreviewSize", 533, 477, 300, 400, false}, Family{"WideSurface", 3000, 24, 0, 300, false}),
    test::CaseName);

// Every direction a line can take: the eight octants, the four axes and
// the four diagonals, drawn from anywhere on and around the surface.
struct Direction {
    std::string Name;
    int Sx, Sy; // signs of the steps
    int Shape;  // -1: steeper than diagonal, 0: diagonal, 1: flatter; 2: along x, 3: along y
};

class LinesOfEveryDirection : public ::testing::TestWithParam<Direction> { };

TEST_P(LinesOfEveryDirection, LightTheReferencePixels)
{
    const Direction &d = GetParam();
    constexpr int kWidth = 47, kHeight = 31;
    std::mt19937 random(static_cast<unsigned>(std::hash<std::string>{}(d.Name)));
    std::uniform_int_distribution<std::int64_t> start(-30, 76);
    std::uniform_int_distribution<std::int64_t> length(1, 90);
    GuardedSurface fast(kWidth, kHeight);
    for (int n = 0; n < 1500; ++n) {
        const std::int64_t major = length(random);
        const std::int64_t minor = major > 1 ? std::uniform_int_distribution<std::int64_t>(1, major - 1)(random) : 0;
        std::int64_t dx = 0, dy = 0;
        switch (d.Shape) {
        case -1:
            dx = minor, dy = major;
            break;
        case 0:
            dx = dy = major;
            break;
        case 1:
            dx = major, dy = minor;
            break;
        case 2:
            dx = major;
            break;
        default:
            dy = major;
            break;
        }
        const std::int64_t x1 = start(random), y1 = start(random) - 20;
        const Ends e{x1, y1, x1 + d.Sx * dx, y1 + d.Sy * dy};
        ASSERT_TRUE(DrawsLikeTheReference(fast, kWidth, kHeight, e)) << "line " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(LineRaster, LinesOfEveryDirection,
                         ::testing::Values(Direction{"FlatRightDown", 1, 1, 1}, Direction{"SteepRightDown", 1, 1, -1},
                                           Direction{"SteepLeftDown", -1, 1, -1}, Direction{"FlatLeftDown", -1, 1, 1},
                                           Direction{"FlatLeftUp", -1, -1, 1}, Direction{"SteepLeftUp", -1, -1, -1},
                                           Direction{"SteepRightUp", 1, -1, -1}, Direction{"FlatRightUp", 1, -1, 1},
                                           Direction{"Right", 1, 1, 2}, Direction{"Left", -1, 1, 2},
                                           Direction{"Down", 1, 1, 3}, Direction{"Up", 1, -1, 3},
                                           Direction{"DiagonalRightDown", 1, 1, 0},
                                           Direction{"DiagonalLeftDown", -1, 1, 0},
                                           Direction{"DiagonalLeftUp", -1, -1, 0},
                                           Direction{"DiagonalRightUp", 1, -1, 0}),
                         test::CaseName);

// A line stretched by whole steps of its own direction lights the same
// pixels where the two overlap: so a line whose ends lie near the far edges
// of the 16-bit range must light on the surface what a short line of the
// same course lights there.
TEST(LineRaster, FarEndsLightWhatTheNearPartLights)
{
    constexpr int kWidth = 53, kHeight = 41;
    std::mt19937 random(4242);
    std::uniform_int_distribution<std::int64_t> step(-9, 9);
    std::uniform_int_distribution<std::int64_t> anchor(-5, 58);
    GuardedSurface fast(kWidth, kHeight);
    for (int n = 0; n < 2000; ++n) {
        std::int64_t p = step(random), q = step(random);
        if (p == 0 && q == 0)
            continue;
        const std::int64_t g = std::gcd(p, q);
        p /= g, q /= g;
        const std::int64_t ax = anchor(random), ay = anchor(random);
        // Far enough on either side that the near line starts and ends off
        // the surface; the far line reaches out to within a few steps of the
        // 16-bit edges, or to within a thousand.
        const std::int64_t nearSteps = 200;
        const std::int64_t reach = (INT16_MAX - 58) / std::max(std::llabs(p), std::llabs(q));
        const std::int64_t shortOf = n % 2 == 0 ? 1000 : 1;
        const std::int64_t farBack = reach - std::uniform_int_distribution<std::int64_t>(0, shortOf)(random);
        const std::int64_t farOn = reach - std::uniform_int_distribution<std::int64_t>(0, shortOf)(random);
        fast.Clear();
        DrawFast(fast, {ax - farBack * p, ay - farBack * q, ax + farOn * p, ay + farOn * q});
        PlainSurface expected(kWidth, kHeight, kBack);
        const Ends nearPart{ax - nearSteps * p, ay - nearSteps * q, ax + nearSteps * p, ay + nearSteps * q};
        ReferenceLine(expected, nearPart.x1, nearPart.y1, nearPart.x2, nearPart.y2, kInk);
        ASSERT_TRUE(SamePixels(ToImage(expected), ToImage(fast.Inside())))
            << "course of " << Describe(nearPart) << " from " << farBack << " steps back";
        ASSERT_TRUE(fast.MarginsUntouched());
    }
}

TEST(LineRaster, ALongLineThroughTheSurfaceMatchesTheReference)
{
    // The kind of segment a wild view gives: 60000 pixels long, a few hundred
    // of them on the surface.
    GuardedSurface fast(533, 477);
    EXPECT_TRUE(DrawsLikeTheReference(fast, 533, 477, {-30000, 5, 30000, 400}));
    EXPECT_TRUE(DrawsLikeTheReference(fast, 533, 477, {30000, 400, -30000, 5}));
    EXPECT_TRUE(DrawsLikeTheReference(fast, 533, 477, {266, -32768, 267, 32767}));
    // The longest courses 16-bit ends allow, corner to corner and edge to
    // edge of the range.
    EXPECT_TRUE(DrawsLikeTheReference(fast, 533, 477, {-32768, -32768, 32767, 32767}));
    EXPECT_TRUE(DrawsLikeTheReference(fast, 533, 477, {32767, -32768, -32768, 32767}));
    EXPECT_TRUE(DrawsLikeTheReference(fast, 533, 477, {-32768, 7, 32767, 300}));
    EXPECT_TRUE(DrawsLikeTheReference(fast, 533, 477, {32767, 470, -32768, 0}));
}

// The picture box's line operation takes its ends as single-precision
// pixels: fractions round to the nearest pixel, halves away from zero; ends
// that are no number, or whose pixels lie beyond 16 bits, draw nothing.
QImage BlackSurface(int width, int height)
{
    QImage surface(width, height, QImage::Format_RGB32);
    surface.fill(kBlack);
    return surface;
}

TEST(PictureBoxLine, RoundsFractionalEndsLikeTheReference)
{
    constexpr int kWidth = 37, kHeight = 29;
    std::mt19937 random(777);
    std::uniform_int_distribution<int> quarter(-80, 4 * kWidth + 80);
    QImage surface = BlackSurface(kWidth, kHeight);
    for (int n = 0; n < 3000; ++n) {
        const float x1 = quarter(random) / 4.0f, y1 = quarter(random) / 4.0f - 8;
        const float x2 = quarter(random) / 4.0f, y2 = quarter(random) / 4.0f - 8;
        surface.fill(kBlack);
        reference::PictureBoxLine(surface, x1, y1, x2, y2, kPreviewLines);
        PlainSurface expected(kWidth, kHeight, kBlack);
        ReferenceLine(expected, x1, y1, x2, y2, kGreen);
        ASSERT_TRUE(SamePixels(ToImage(expected), surface))
            << "line (" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2 << ")";
    }
}

TEST(PictureBoxLine, WildEndsNeverReachBesideTheSurface)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kMax = std::numeric_limits<float>::max();
    QImage surface = BlackSurface(40, 30);
    const QImage black = surface.copy();

    for (const auto &[x1, y1, x2, y2] : std::vector<std::array<float, 4>>{{kNaN, 5, 10, 5},
                                                                          {5, 5, kInf, 5},
                                                                          {-kInf, -kInf, kInf, kInf},
                                                                          {10, kNaN, 10, 10}}) {
        surface.fill(kBlack);
        reference::PictureBoxLine(surface, x1, y1, x2, y2, kPreviewLines);
        EXPECT_TRUE(SamePixels(black, surface))
            << "line (" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2 << ") should draw nothing";
    }

    // From the edges of the 16-bit range, a horizontal, a vertical and a
    // diagonal course still light their whole row, column and diagonal; a
    // fraction that rounds back into the range keeps the line.
    PlainSurface expected(40, 30, kBlack);
    ReferenceLine(expected, std::int64_t{-1}, 7, 40, 7, kGreen);
    ReferenceLine(expected, std::int64_t{13}, -1, 13, 30, kGreen);
    ReferenceLine(expected, std::int64_t{-1}, -1, 30, 30, kGreen);
    surface.fill(kBlack);
    reference::PictureBoxLine(surface, -32768, 7, 32767, 7, kPreviewLines);
    reference::PictureBoxLine(surface, 13, -32768.4f, 13, 32767.4f, kPreviewLines);
    reference::PictureBoxLine(surface, -32768, -32768, 32767, 32767, kPreviewLines);
    EXPECT_TRUE(SamePixels(ToImage(expected), surface));

    // Entirely beside the surface, however long: nothing.
    surface.fill(kBlack);
    reference::PictureBoxLine(surface, -32768, -3, 32767, -3, kPreviewLines);
    reference::PictureBoxLine(surface, -32768, 32767, 32767, 32766, kPreviewLines);
    EXPECT_TRUE(SamePixels(black, surface));

    // An end whose pixel leaves 16 bits, by a rounded half or by far: the
    // line is not drawn, though it would cross the surface.
    for (const auto &[x1, y1, x2, y2] : std::vector<std::array<float, 4>>{{-32768.5f, 7, 20, 7},
                                                                          {20, 7, 32767.5f, 7},
                                                                          {13, -1e12f, 13, 3e20f},
                                                                          {-kMax, 7, kMax, 7}}) {
        surface.fill(kBlack);
        reference::PictureBoxLine(surface, x1, y1, x2, y2, kPreviewLines);
        EXPECT_TRUE(SamePixels(black, surface))
            << "line (" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2 << ") should draw nothing";
    }
}

} // namespace
} // namespace veldrake::test
