// The redraw's quick paths held to the plain ones: the projection in lanes
// against Projector, the threads' bands against one raster, the whole
// drawer against the plain redraw, failures included.

#include "model/arith16.h"
#include "model/model_state.h"
#include "pixel_checks.h"
#include "preview/column_projection.h"
#include "preview/generation.h"
#include "preview/line_raster.h"
#include "preview/mesh_drawer.h"
#include "preview/projection.h"
#include "preview/wireframe.h"
#include "support/named_cases.h"
#include "support/relief_checks.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSize>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace veldrake::test {
namespace {

using test::PrintTo;

struct SliderView {
    Int16 yaw, pitch;
};

// The start view, the benchmark's view, low views and one from straight
// above, and one from below the relief.
const std::vector<SliderView> kViews{{270, 86}, {300, 55}, {0, 45},   {45, 30},
                                     {180, 10}, {270, 0},  {315, 90}, {120, -40}};

// Reliefs with what makes the mesh hard to draw: smooth slopes, cliffs, grain
// of a few levels, and heights sampling never stores.
enum class Relief { Slopes, Grain, Flat, Wild };

void Fill(ModelState &state, Relief relief)
{
    std::mt19937 random(77);
    std::uniform_int_distribution<int> grain(-6, 6), wild(-700, 900);
    const int n = state.Model.LastIndex;
    for (int x = 0; x <= n; ++x)
        for (int y = 0; y <= n; ++y) {
            int h = 0;
            switch (relief) {
            case Relief::Slopes:
                h = (x * 7 + y * 3 + (x * y) % 23) % 256;
                break;
            case Relief::Grain:
                h = std::clamp((x + y) / 2 + ((x - 90) * (x - 90) + (y - 60) * (y - 60) < 900 ? 80 : 0) + grain(random),
                               0, 255);
                break;
            case Relief::Flat:
                h = 127;
                break;
            case Relief::Wild:
                h = wild(random);
                break;
            }
            state.Model.HeightGrid(x, y) = static_cast<Int16>(h);
        }
}

std::unique_ptr<ModelState> Relief256(Relief relief, SliderView view, const GeneratePreset &preset = kPreset256)
{
    auto state = std::make_unique<ModelState>();
    BeginGenerate(*state, preset.LastIndex);
    state->View.MeshSpacing = preset.MeshSpacing;
    Fill(*state, relief);
    state->View.Yaw = PositionToAngle(view.yaw);
    state->View.Pitch = PositionToAngle(view.pitch);
    return state;
}

// The centre of `image` as a preview surface.
ScreenPoint CentreOf(const QImage &image)
{
    return PreviewCenter(static_cast<float>(image.width()), static_cast<float>(image.height()));
}

// The plain redraw: every segment in drawing order through one raster of the
// whole surface. Returns the failure it stopped with, or an empty text.
std::string PlainRedraw(const ModelState &state, QImage &image)
{
    image.fill(kBlack);
    const LineRaster raster(reinterpret_cast<QRgb *>(image.bits()), image.bytesPerLine() / 4, image.width(),
                            image.height());
    try {
        ForEachPlacedSegment(state, CentreOf(image), [&raster](ScreenPoint from, ScreenPoint to) {
            raster.Line(from.X, from.Y, to.X, to.Y, kGreen);
        });
    } catch (const RuntimeFailure &failure) {
        return failure.what();
    }
    return {};
}

std::string QuickRedraw(MeshDrawer &drawer, const ModelState &state, QImage &image)
{
    image.fill(kBlack);
    const LineRaster raster(reinterpret_cast<QRgb *>(image.bits()), image.bytesPerLine() / 4, image.width(),
                            image.height());
    try {
        drawer.Draw(state, CentreOf(image), raster, kGreen);
    } catch (const RuntimeFailure &failure) {
        return failure.what();
    }
    return {};
}

// --- The projection in lanes -------------------------------------------------

// The terms of column x of `state`, as the drawer hands them over.
struct ColumnFixture {
    ColumnFixture(const ModelState &state, int x) : project(state.View)
    {
        const int n = state.Model.LastIndex;
        const double s = state.View.MeshSpacing, k = static_cast<double>(n * state.View.MeshSpacing) / 256,
                     half = n / 2.0 * s;
        column = project.OfX(x * s - half);
        for (int y = 1; y <= n - 1; ++y) {
            const Projector::Terms row = project.OfY(y * s - half);
            const Projector::Terms z = project.OfZ(-static_cast<double>(state.Model.HeightGrid(x, y)) * k + 127 * k);
            rowDepth.push_back(row.Depth), rowAcross.push_back(row.Across), rowUp.push_back(row.Up);
            heightDepth.push_back(z.Depth), heightUp.push_back(z.Up);
        }
        terms = {column.Depth,       column.Across,    column.Up,
                 rowDepth.data(),    rowAcross.data(), rowUp.data(),
                 heightDepth.data(), heightUp.data(),  static_cast<double>(state.View.ViewDistance)};
    }

    // The plain projection of point i, or its failure.
    [[nodiscard]] std::string Expected(std::size_t i) const
    {
        try {
            const ScreenPoint p = project.Combine(column, {rowDepth[i], rowAcross[i], rowUp[i]},
                                                  {heightDepth[i], 0.0, heightUp[i]});
            return std::to_string(p.X) + "," + std::to_string(p.Y);
        } catch (const RuntimeFailure &failure) {
            return failure.what();
        }
    }

    Projector project;
    Projector::Terms column{};
    std::vector<double> rowDepth, rowAcross, rowUp, heightDepth, heightUp;
    ColumnTerms terms{};
};

class EachProjectionPath : public ::testing::TestWithParam<ColumnProjectionPath> { };

// Every point of whole columns and of columns cut short at every length
// around the lanes' widths lands where Projector puts it, to the bit.
TEST_P(EachProjectionPath, ProjectsEveryPointLikeTheProjector)
{
    const ColumnProjectionPath path = GetParam();
    for (const Relief relief : {Relief::Slopes, Relief::Grain, Relief::Wild})
        for (const SliderView view : kViews) {
            const auto state = Relief256(relief, view);
            for (const int x : {1, 2, 77, 128, 254}) {
                const ColumnFixture fixture(*state, x);
                for (const int count : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 251, 253, 254}) {
                    std::vector<std::int32_t> px(static_cast<std::size_t>(count) + 1, -99999), py(px);
                    ASSERT_EQ(path.Project(fixture.terms, count, px.data(), py.data()), count)
                        << "column " << x << " view " << view.yaw << "_" << view.pitch;
                    for (int i = 0; i < count; ++i)
                        ASSERT_EQ(std::to_string(px[static_cast<std::size_t>(i)]) + ","
                                      + std::to_string(py[static_cast<std::size_t>(i)]),
                                  fixture.Expected(static_cast<std::size_t>(i)))
                            << "point " << i << " of column " << x << " view " << view.yaw << "_" << view.pitch;
                    EXPECT_EQ(px[static_cast<std::size_t>(count)], -99999) << "written past the column";
                }
            }
        }
}

// A failing point in any lane stops the path at or before it, with every
// point before the stop right: a depth of 0, a depth that is no number, and
// offsets beyond 16 bits either way.
TEST_P(EachProjectionPath, StopsAtOrBeforeAFailingPoint)
{
    const ColumnProjectionPath path = GetParam();
    const auto state = Relief256(Relief::Slopes, {300, 55});
    for (int failing = 0; failing < 11; ++failing)
        for (const int kind : {0, 1, 2, 3}) {
            ColumnFixture fixture(*state, 100);
            const auto at = static_cast<std::size_t>(failing);
            if (kind == 0) {
                fixture.rowDepth[at] = fixture.column.Depth; // the depth becomes exactly 0
                fixture.heightDepth[at] = 5000;
            } else if (kind == 1)
                fixture.heightDepth[at] = std::numeric_limits<double>::quiet_NaN();
            else
                fixture.heightUp[at] = kind == 2 ? 1e9 : -1e9;
            ASSERT_NE(fixture.Expected(at).find_first_not_of("-0123456789,"), std::string::npos)
                << "point " << failing << " should fail";
            std::vector<std::int32_t> px(20), py(20);
            const int done = path.Project(fixture.terms, 16, px.data(), py.data());
            EXPECT_LE(done, failing) << "kind " << kind;
            for (int i = 0; i < done; ++i)
                ASSERT_EQ(std::to_string(px[static_cast<std::size_t>(i)]) + ","
                              + std::to_string(py[static_cast<std::size_t>(i)]),
                          fixture.Expected(static_cast<std::size_t>(i)));
        }
}

INSTANTIATE_TEST_SUITE_P(MeshDrawer, EachProjectionPath,
                         ::testing::ValuesIn(ColumnProjectionPaths().begin(), ColumnProjectionPaths().end()),
                         test::CaseName);

// --- Bands --------------------------------------------------------------------

// Split into bands, every line lights in each band only that band's columns,
// and the bands together light what one raster of the whole surface lights.
TEST(LineRasterBand, BandsTogetherLightWhatTheWholeSurfaceLights)
{
    constexpr int kWidth = 61, kHeight = 23;
    std::mt19937 random(4242);
    std::uniform_int_distribution<int> end(-40, 100), cut(0, kWidth);
    for (int n = 0; n < 3000; ++n) {
        const Int16 x1 = static_cast<Int16>(end(random)), y1 = static_cast<Int16>(end(random) / 3);
        const Int16 x2 = static_cast<Int16>(n % 3 == 0 ? x1 + end(random) % 9 : end(random));
        const Int16 y2 = static_cast<Int16>(n % 3 == 0 ? y1 + end(random) % 9 : end(random) / 3);
        std::vector<QRgb> whole(kWidth * kHeight, kBlack), banded(whole);
        LineRaster(whole.data(), kWidth, kWidth, kHeight).Line(x1, y1, x2, y2, kGreen);
        std::vector<int> cuts{0, cut(random), cut(random), cut(random), kWidth};
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t b = 0; b + 1 < cuts.size(); ++b) {
            std::vector<QRgb> alone(kWidth * kHeight, kBlack);
            LineRaster(alone.data(), kWidth, kWidth, kHeight).Band(cuts[b], cuts[b + 1]).Line(x1, y1, x2, y2, kGreen);
            for (int i = 0; i < kWidth * kHeight; ++i)
                if (alone[static_cast<std::size_t>(i)] == kGreen) {
                    ASSERT_TRUE(i % kWidth >= cuts[b] && i % kWidth < cuts[b + 1])
                        << "band " << cuts[b] << ".." << cuts[b + 1] << " lit column " << i % kWidth;
                    banded[static_cast<std::size_t>(i)] = kGreen;
                }
        }
        ASSERT_EQ(banded, whole) << "line (" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2 << ")";
    }
}

// --- The whole drawer -----------------------------------------------------------

struct DrawerCase {
    std::string Name;
    int Shares;
    QSize Surface;
};

class QuickRedrawOf : public ::testing::TestWithParam<DrawerCase> { };

// Every view and relief, with every projection path: the pixels of the plain
// redraw.
TEST_P(QuickRedrawOf, PaintsWhatThePlainRedrawPaints)
{
    const DrawerCase &c = GetParam();
    QImage plain(c.Surface, QImage::Format_RGB32), quick(plain);
    for (const ColumnProjectionPath &path : ColumnProjectionPaths()) {
        MeshDrawer drawer(c.Shares, path.Project);
        ASSERT_EQ(drawer.Shares(), c.Shares);
        for (const Relief relief : {Relief::Slopes, Relief::Grain, Relief::Wild})
            for (const SliderView view : kViews) {
                const auto state = Relief256(relief, view);
                ASSERT_EQ(PlainRedraw(*state, plain), "");
                ASSERT_EQ(QuickRedraw(drawer, *state, quick), "");
                ASSERT_TRUE(SamePixels(plain, quick)) << path.Name << " view " << view.yaw << "_" << view.pitch;
            }
    }
}

// A point that cannot be projected, or whose end leaves 16 bits, stops the
// redraw there, whichever thread's columns hold it: the same failure and the
// same pixels as the plain redraw, mid-column and at a column's first row.
TEST_P(QuickRedrawOf, FailsWhereThePlainRedrawFails)
{
    const DrawerCase &c = GetParam();
    QImage plain(c.Surface, QImage::Format_RGB32), quick(plain);
    for (const ColumnProjectionPath &path : ColumnProjectionPaths()) {
        MeshDrawer drawer(c.Shares, path.Project);
        // At 256 on the threads, at 64 on the calling thread alone.
        for (const auto &[preset, x, y] : std::vector<std::tuple<GeneratePreset, int, int>>{{kPreset256, 5, 10},
                                                                                            {kPreset256, 1, 1},
                                                                                            {kPreset256, 128, 1},
                                                                                            {kPreset256, 200, 133},
                                                                                            {kPreset256, 254, 254},
                                                                                            {kPreset64, 5, 10},
                                                                                            {kPreset64, 40, 17}}) {
            const auto state = Relief256(Relief::Flat, {0, 0}, preset);
            state->Model.HeightGrid(x, y) = -32768;    // lifted so far that its image leaves 16 bits
            state->Model.HeightGrid(x + 1, y) = 30000; // and one after it that would fail too
            ASSERT_EQ(PlainRedraw(*state, plain), kOverflow);
            ASSERT_EQ(QuickRedraw(drawer, *state, quick), kOverflow);
            ASSERT_TRUE(SamePixels(plain, quick)) << path.Name << " failing at (" << x << ", " << y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    MeshDrawer, QuickRedrawOf,
    ::testing::Values(DrawerCase{"OneThread", 1, kPreviewSurfaceSize}, DrawerCase{"TwoThreads", 2, kPreviewSurfaceSize},
                      DrawerCase{"ThreeThreads", 3, kPreviewSurfaceSize},
                      DrawerCase{"FourThreads", 4, kPreviewSurfaceSize},
                      // More bands than a small surface has columns for, the mesh beyond its edges.
                      DrawerCase{"SevenThreadsSmallSurface", 7, QSize(37, 29)},
                      DrawerCase{"FourThreadsThreeColumns", 4, QSize(3, 2)},
                      DrawerCase{"FourThreadsNoArea", 4, QSize(0, 0)}),
    test::CaseName);

// The failures that come before any point: the spacing product and the
// centre's halves, and the end sums beyond 16 bits on a huge surface.
TEST(MeshDrawer, FailsBeforeAnyPointWhereThePlainRedrawFails)
{
    MeshDrawer drawer(4);
    for (const auto &[size, spacing] : std::vector<std::pair<QSize, Int16>>{{kPreviewSurfaceSize, 521},
                                                                            {QSize(65000, 2), 10},
                                                                            {QSize(70000, 2), 6}}) {
        const auto state = Relief256(Relief::Flat, {270, 86}, kPreset64);
        state->View.MeshSpacing = spacing;
        QImage plain(size, QImage::Format_RGB32), quick(size, QImage::Format_RGB32);
        ASSERT_EQ(PlainRedraw(*state, plain), kOverflow);
        ASSERT_EQ(QuickRedraw(drawer, *state, quick), kOverflow);
        EXPECT_TRUE(SamePixels(plain, quick)) << size.width() << " x " << size.height();
    }
}

// The preview canvas draws with the quick drawer; the sizes of the three
// buttons and the grids a nested redraw meets all come out as the plain way.
TEST(MeshDrawer, Draw3DMatchesThePlainRedrawAtEverySize)
{
    PreviewCanvas canvas(kPreviewSurfaceSize);
    QImage plain(kPreviewSurfaceSize, QImage::Format_RGB32);
    for (const GeneratePreset preset :
         {kPreset64, kPreset128, kPreset256, GeneratePreset{255, 6}, GeneratePreset{2, 4}})
        for (const SliderView view : {SliderView{270, 86}, SliderView{45, 30}}) {
            const auto state = Relief256(Relief::Grain, view, preset);
            ASSERT_EQ(PlainRedraw(*state, plain), "");
            EXPECT_EQ(Draw3D(*state, canvas), CentreOf(plain));
            EXPECT_TRUE(SamePixels(plain, canvas.Image())) << preset.LastIndex << " x " << preset.MeshSpacing;
        }
}

} // namespace
} // namespace veldrake::test
