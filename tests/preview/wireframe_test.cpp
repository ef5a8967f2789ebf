// The wireframe of the relief: which segments a redraw hands to the surface,
// in which order, and the picture that results.

#include "model/arith16.h"
#include "model/model_state.h"
#include "pixel_checks.h"
#include "preview/generation.h"
#include "preview/projection.h"
#include "preview/wireframe.h"
#include "reference/picture_box_lines.h"
#include "reference/plain_projection.h"
#include "support/named_cases.h"
#include "support/relief_checks.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSize>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace veldrake::test {
namespace {

using test::PrintTo;

struct Segment {
    ScreenPoint from, to;
};

// The segments of a redraw of `state` on a surface of `size`, in drawing
// order; `centre`, when given, receives the centre they were placed around.
std::vector<Segment> Segments(const ModelState &state, QSize size = kPreviewSurfaceSize, ScreenPoint *centre = nullptr)
{
    std::vector<Segment> segments;
    const ScreenPoint placed = reference::ForEachSegment(state, static_cast<float>(size.width()),
                                                         static_cast<float>(size.height()),
                                                         [&segments](float x1, float y1, float x2, float y2) {
                                                             segments.push_back(
                                                                 {{static_cast<Int16>(x1), static_cast<Int16>(y1)},
                                                                  {static_cast<Int16>(x2), static_cast<Int16>(y2)}});
                                                         });
    if (centre != nullptr)
        *centre = placed;
    return segments;
}

// The projected mesh of a redraw of `state` on the preview surface, point
// (x, y) at [x][y] as an offset from the centre, read back from the
// segments. Reading it checks the drawing order: each column starts with a
// segment of zero length, every segment along a column runs from the point
// before, and in every column but the first each point's segment along is
// followed by its segment across from the previous column.
class Mesh {
public:
    explicit Mesh(const ModelState &state)
        : n_(state.Model.LastIndex), points_(static_cast<std::size_t>(n_ + 1) * (n_ + 1))
    {
        ScreenPoint c;
        const std::vector<Segment> segments = Segments(state, kPreviewSurfaceSize, &c);
        const auto offset = [c](ScreenPoint p) {
            return ScreenPoint{static_cast<Int16>(p.X - c.X), static_cast<Int16>(p.Y - c.Y)};
        };
        std::size_t next = 0;
        for (int x = 1; x <= n_ - 1; ++x)
            for (int y = 1; y <= n_ - 1; ++y) {
                if (next >= segments.size()) {
                    ADD_FAILURE() << "expected a segment for point (" << x << ", " << y << ") but got only "
                                  << segments.size();
                    return;
                }
                const Segment along = segments[next++];
                At(x, y) = offset(along.to);
                const ScreenPoint start = y == 1 ? At(x, y) : At(x, y - 1);
                EXPECT_EQ(offset(along.from), start) << "segment along column " << x << " to row " << y;
                if (x == 1)
                    continue;
                const Segment across = segments.at(next++);
                EXPECT_EQ(offset(across.to), At(x, y)) << "segment across to (" << x << ", " << y << ")";
                EXPECT_EQ(offset(across.from), At(x - 1, y)) << "segment across to (" << x << ", " << y << ")";
            }
        EXPECT_EQ(next, segments.size()) << "segments beyond the mesh";
    }

    [[nodiscard]] ScreenPoint operator()(int x, int y) const { return points_[Index(x, y)]; }

private:
    [[nodiscard]] std::size_t Index(int x, int y) const { return static_cast<std::size_t>(x) * (n_ + 1) + y; }
    ScreenPoint &At(int x, int y) { return points_[Index(x, y)]; }

    int n_;
    std::vector<ScreenPoint> points_;
};

// A relief with slopes, ridges and every height from 0 to 255; the ring of
// cells around the grid holds 0, as sampling leaves it.
void FillRelief(ModelState &state)
{
    const int n = state.Model.LastIndex;
    for (int x = 0; x <= n; ++x)
        for (int y = 0; y <= n; ++y) {
            const bool ring = x == 0 || y == 0 || x == n || y == n;
            state.Model.HeightGrid(x, y) = ring ? 0 : static_cast<Int16>((x * 7 + y * 3 + (x * y) % 23) % 256);
        }
}

void FillFlat(ModelState &state, Int16 height)
{
    for (int x = 1; x < state.Model.LastIndex; ++x)
        for (int y = 1; y < state.Model.LastIndex; ++y)
            state.Model.HeightGrid(x, y) = height;
}

// The state after a generate button, with the sliders where it leaves them.
std::unique_ptr<ModelState> Generated(const GeneratePreset &preset)
{
    auto state = std::make_unique<ModelState>();
    BeginGenerate(*state, preset.LastIndex);
    state->View.Yaw = PositionToAngle(270);
    state->View.Pitch = PositionToAngle(86);
    state->View.MeshSpacing = preset.MeshSpacing;
    return state;
}

// The state as start-up leaves it: no relief yet, spacing 0.
std::unique_ptr<ModelState> StartedUp()
{
    auto state = std::make_unique<ModelState>();
    state->Model.LastIndex = 63;
    state->View.ViewDistance = kStartViewDistance;
    state->View.Yaw = PositionToAngle(270);
    state->View.Pitch = PositionToAngle(86);
    return state;
}

// What the preview must show: the segments of the mesh drawn one by one with
// the plain line routine on black.
PlainSurface ReferencePicture(const ModelState &state, QSize size = kPreviewSurfaceSize)
{
    PlainSurface picture(size.width(), size.height(), kBlack);
    for (const Segment &s : Segments(state, size))
        ReferenceLine(picture, std::int64_t{s.from.X}, s.from.Y, s.to.X, s.to.Y, kGreen);
    return picture;
}

QImage Drawn(const ModelState &state, QSize size = kPreviewSurfaceSize)
{
    PreviewCanvas canvas(size);
    (void)Draw3D(state, canvas);
    return canvas.Image().copy();
}

struct SizeCase {
    std::string Name;
    GeneratePreset Preset;
    std::size_t Segments;
};

class EachSize : public ::testing::TestWithParam<SizeCase> { };

TEST_P(EachSize, DrawsTheWholeMeshInOrder)
{
    const SizeCase &c = GetParam();
    const auto state = Generated(c.Preset);

    // On a flat relief no two neighbours share a pixel: the segments of zero
    // length are exactly the first of each column.
    FillFlat(*state, 127);
    const std::vector<Segment> flat = Segments(*state);
    ASSERT_EQ(flat.size(), c.Segments);
    const std::size_t n = c.Preset.LastIndex;
    std::vector<std::size_t> zeroLength, columnStarts;
    for (std::size_t i = 0; i < flat.size(); ++i)
        if (flat[i].from == flat[i].to)
            zeroLength.push_back(i);
    for (std::size_t x = 1, start = 0; x <= n - 1; start += (x == 1 ? 1 : 2) * (n - 1), ++x)
        columnStarts.push_back(start);
    EXPECT_EQ(zeroLength, columnStarts);

    FillRelief(*state);
    ASSERT_EQ(Segments(*state).size(), c.Segments);
    // Every point lands where the plain projection puts it, heights that sampling
    // never stores included.
    state->Model.HeightGrid(17, 40) = -40;
    state->Model.HeightGrid(40, 17) = 300;
    const Mesh mesh(*state);
    const double half = static_cast<double>(c.Preset.LastIndex) / 2 * c.Preset.MeshSpacing;
    const double k = static_cast<double>(c.Preset.LastIndex * c.Preset.MeshSpacing) / 256;
    for (int x = 1; x <= static_cast<int>(n) - 1; ++x)
        for (int y = 1; y <= static_cast<int>(n) - 1; ++y) {
            const double h = state->Model.HeightGrid(x, y);
            const ScreenPoint expected = reference::ProjectPoint(state->View, x * c.Preset.MeshSpacing - half,
                                                                 y * c.Preset.MeshSpacing - half, -h * k + 127 * k);
            ASSERT_EQ(mesh(x, y), expected) << "point (" << x << ", " << y << ") of height " << h;
        }
}

TEST_P(EachSize, PaintsWhatThePlainLineRoutinePaints)
{
    const SizeCase &c = GetParam();
    const auto state = Generated(c.Preset);
    FillRelief(*state);
    state->View.Yaw = PositionToAngle(300);
    state->View.Pitch = PositionToAngle(35);
    const QImage drawn = Drawn(*state);
    EXPECT_TRUE(GreenOnBlack(drawn));
    EXPECT_TRUE(SamePixels(ToImage(ReferencePicture(*state)), drawn));
}

INSTANTIATE_TEST_SUITE_P(Wireframe, EachSize,
                         ::testing::Values(SizeCase{"Size64", kPreset64, 7626}, SizeCase{"Size128", kPreset128, 31626},
                                           SizeCase{"Size256", kPreset256, 128778}),
                         test::CaseName);

TEST(Wireframe, FlatReliefFromAboveKeepsItsCorners)
{
    const auto state = Generated(kPreset64);
    FillFlat(*state, 127);
    const Mesh mesh(*state);
    EXPECT_EQ(mesh(1, 1), (ScreenPoint{-183, -183}));
    EXPECT_EQ(mesh(1, 62), (ScreenPoint{-183, 182}));
    EXPECT_EQ(mesh(62, 1), (ScreenPoint{183, -183}));
    EXPECT_EQ(mesh(62, 62), (ScreenPoint{183, 182}));
}

TEST(Wireframe, FlatReliefSeenEdgeOnIsOneRow)
{
    const auto state = Generated(kPreset64);
    FillFlat(*state, 127);
    state->View.Yaw = PositionToAngle(0);
    state->View.Pitch = PositionToAngle(0);
    const Mesh mesh(*state);
    int left = 0, right = 0;
    for (int x = 1; x <= 62; ++x)
        for (int y = 1; y <= 62; ++y) {
            EXPECT_EQ(mesh(x, y).Y, 0) << "point (" << x << ", " << y << ")";
            left = std::min<int>(left, mesh(x, y).X);
            right = std::max<int>(right, mesh(x, y).X);
        }
    EXPECT_EQ(left, -190);
    EXPECT_EQ(right, 190);
}

// The ring of cells around the grid, and cells beyond N that a larger
// generation left behind, are never read.
TEST(Wireframe, HeightsOutsideTheInnerGridChangeNothing)
{
    const auto state = Generated(kPreset64);
    FillRelief(*state);
    state->View.Yaw = PositionToAngle(200);
    state->View.Pitch = PositionToAngle(40);
    const std::vector<Segment> before = Segments(*state);
    const QImage pictureBefore = Drawn(*state);

    for (int x = 0; x < HeightArray::kSide; ++x)
        for (int y = 0; y < HeightArray::kSide; ++y)
            if (x == 0 || y == 0 || x >= 63 || y >= 63)
                state->Model.HeightGrid(x, y) = static_cast<Int16>(x == 63 || y == 63 ? 255 : 200 + (x + y) % 50);
    const std::vector<Segment> after = Segments(*state);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        ASSERT_TRUE(after[i].from == before[i].from && after[i].to == before[i].to) << "segment " << i;
    EXPECT_TRUE(SamePixels(pictureBefore, Drawn(*state)));
}

struct CentreCase {
    std::string Name;
    QSize Size;
    ScreenPoint Centre;
};

class ViewCenterOf : public ::testing::TestWithParam<CentreCase> { };

// Before the first generate the spacing is 0: the whole mesh collapses onto
// the centre the redraw returns, one green pixel there when the surface has
// it.
TEST_P(ViewCenterOf, IsTheFlooredHalfAndHoldsTheCollapsedMesh)
{
    const CentreCase &c = GetParam();
    const auto state = StartedUp();
    state->Model.HeightGrid(10, 20) = 255; // a height does not lift a point when the spacing is 0
    PreviewCanvas canvas(c.Size);
    ScreenPoint centre{-1, -1};
    ASSERT_NO_THROW(centre = Draw3D(*state, canvas));
    EXPECT_EQ(centre, c.Centre);

    ScreenPoint placed{-1, -1};
    for (const Segment &s : Segments(*state, c.Size, &placed))
        ASSERT_TRUE(s.from == c.Centre && s.to == c.Centre)
            << "expected every end at " << c.Centre << " but got " << s.from << " to " << s.to;
    EXPECT_EQ(placed, c.Centre) << "the segments' own centre";
    PlainSurface expected(c.Size.width(), c.Size.height(), kBlack);
    if (c.Centre.X < c.Size.width() && c.Centre.Y < c.Size.height())
        expected.pixels[static_cast<std::size_t>(c.Centre.Y) * c.Size.width() + c.Centre.X] = kGreen;
    EXPECT_TRUE(SamePixels(ToImage(expected), canvas.Image()));
}

INSTANTIATE_TEST_SUITE_P(Wireframe, ViewCenterOf,
                         ::testing::Values(CentreCase{"PreviewArea", kPreviewSurfaceSize, {266, 238}},
                                           CentreCase{"EvenSides", QSize(534, 478), {267, 239}},
                                           CentreCase{"OnePixel", QSize(1, 1), {0, 0}},
                                           CentreCase{"ThreeByTwo", QSize(3, 2), {1, 1}},
                                           CentreCase{"NoArea", QSize(0, 0), {0, 0}}),
                         test::CaseName);

// A generate button moves the sliders before it sets the spacing and samples
// the picture, so a redraw runs with the new size but the old spacing and
// grid. It must draw that without fault, and the button's own last redraw
// must leave exactly the new relief.
struct NestedCase {
    std::string Name;
    GeneratePreset Before; // the previous relief, or spacing 0 for none
    GeneratePreset After;
};

class NestedRedraw : public ::testing::TestWithParam<NestedCase> { };

TEST_P(NestedRedraw, DrawsThePartlyUpdatedStateThenTheNewRelief)
{
    const NestedCase &c = GetParam();
    auto state = c.Before.MeshSpacing == 0 ? StartedUp() : Generated(c.Before);
    if (c.Before.MeshSpacing != 0)
        FillRelief(*state);
    PreviewCanvas canvas(kPreviewSurfaceSize);
    (void)Draw3D(*state, canvas);

    BeginGenerate(*state, c.After.LastIndex);
    state->View.Yaw = PositionToAngle(270);
    state->View.Pitch = PositionToAngle(86);
    ASSERT_NO_THROW((void)Draw3D(*state, canvas));
    EXPECT_TRUE(GreenOnBlack(canvas.Image()));
    EXPECT_TRUE(SamePixels(ToImage(ReferencePicture(*state)), canvas.Image()));

    state->View.MeshSpacing = c.After.MeshSpacing;
    FillRelief(*state);
    (void)Draw3D(*state, canvas);
    EXPECT_TRUE(SamePixels(Drawn(*state), canvas.Image()));
}

INSTANTIATE_TEST_SUITE_P(Wireframe, NestedRedraw,
                         ::testing::Values(NestedCase{"FirstGenerateAt256", {63, 0}, kPreset256},
                                           NestedCase{"From64To256", kPreset64, kPreset256},
                                           NestedCase{"From256To64", kPreset256, kPreset64},
                                           NestedCase{"From128To128", kPreset128, kPreset128}),
                         test::CaseName);

// Every redraw starts from a clear surface: drawing another view in between,
// or another back colour left by someone else, leaves no trace.
TEST(Wireframe, RedrawingTheSameStateGivesTheSamePicture)
{
    const auto state = Generated(kPreset128);
    FillRelief(*state);
    const QImage first = Drawn(*state);

    PreviewCanvas canvas(kPreviewSurfaceSize);
    canvas.SetBackColor(PackColor(200, 30, 30));
    canvas.Clear();
    (void)Draw3D(*state, canvas);
    EXPECT_TRUE(SamePixels(first, canvas.Image())) << "over a red surface";
    EXPECT_TRUE(GreenOnBlack(canvas.Image())) << "over a red surface";
    EXPECT_EQ(canvas.BackColor(), kPreviewBackground);

    const double yaw = state->View.Yaw;
    state->View.Yaw = PositionToAngle(45);
    (void)Draw3D(*state, canvas);
    const QImage turned = canvas.Image().copy();
    state->View.Yaw = yaw;
    (void)Draw3D(*state, canvas);
    EXPECT_TRUE(SamePixels(first, canvas.Image())) << "after another view";
    EXPECT_FALSE(SamePixels(first, turned)) << "the other view should look different";
}

// A copy of the preview taken by the window must keep the picture it was
// taken with when the preview is redrawn.
TEST(Wireframe, RedrawLeavesEarlierCopiesOfThePictureAlone)
{
    const auto state = Generated(kPreset64);
    FillRelief(*state);
    PreviewCanvas canvas(kPreviewSurfaceSize);
    (void)Draw3D(*state, canvas);
    const QImage shown = canvas.Image(); // shares the pixels until one side writes
    const QImage kept = shown.copy();
    state->View.Yaw = PositionToAngle(100);
    (void)Draw3D(*state, canvas);
    EXPECT_TRUE(SamePixels(kept, shown));
}

// A point that cannot be projected fails the redraw there: every segment
// before it is drawn, none after it.
TEST(Wireframe, AFailingPointStopsTheRedrawWhereItFails)
{
    const auto state = Generated(kPreset64);
    FillFlat(*state, 127);
    state->View.Yaw = 0.0;
    state->View.Pitch = 0.0;
    state->Model.HeightGrid(5, 10) = -32768; // lifted so far that its image leaves 16 bits

    std::vector<Segment> drawn;
    EXPECT_TRUE(FailsWith(
        [&] {
            reference::ForEachSegment(*state, 533, 477, [&drawn](float x1, float y1, float x2, float y2) {
                drawn.push_back({{static_cast<Int16>(x1), static_cast<Int16>(y1)},
                                 {static_cast<Int16>(x2), static_cast<Int16>(y2)}});
            });
        },
        kOverflow));
    // Column 1: 62 segments; columns 2 to 4: 124 each; column 5: rows 1 to 9,
    // two segments each.
    EXPECT_EQ(drawn.size(), 62u + 3 * 124 + 9 * 2);

    state->Model.HeightGrid(5, 10) = 127;
    const std::vector<Segment> whole = Segments(*state);
    ASSERT_GE(whole.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i)
        ASSERT_TRUE(drawn[i].from == whole[i].from && drawn[i].to == whole[i].to) << "segment " << i;
}

// The spacing product, the halves that make the centre and the sums that
// place the segment ends are 16-bit values; leaving the range is a failure,
// never a wrapped line across the preview.
struct OverflowCase {
    std::string Name;
    QSize Size;
    Int16 Spacing;
};

class SixteenBitOverflow : public ::testing::TestWithParam<OverflowCase> { };

TEST_P(SixteenBitOverflow, FailsTheRedraw)
{
    const OverflowCase &c = GetParam();
    const auto state = Generated(kPreset64);
    state->View.MeshSpacing = c.Spacing;
    FillFlat(*state, 127);
    PreviewCanvas canvas(c.Size);
    EXPECT_TRUE(FailsWith([&] { (void)Draw3D(*state, canvas); }, kOverflow));
}

INSTANTIATE_TEST_SUITE_P(Wireframe, SixteenBitOverflow,
                         ::testing::Values(OverflowCase{"SpacingProduct", kPreviewSurfaceSize, 521}, // 63 x 521 = 32823
                                           OverflowCase{"SegmentEndSum", QSize(65000, 2), 10},       // 32500 + 305
                                           OverflowCase{"CentreHalf", QSize(70000, 2), 6}),          // 35000
                         test::CaseName);

} // namespace
} // namespace veldrake::test
