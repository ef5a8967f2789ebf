// The shaded view of the in-world shape, drawn offscreen into an image: that
// it shows the shape, shades it by the light, shows the nearest face in
// every pixel, draws the wire on request and follows the mouse.

#include "inworld/sculpt_mesh.h"
#include "inworld/shaded_view.h"
#include "inworld_test_support.h"

#include "support/image_checks.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPointF>
#include <QRgb>
#include <QSize>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace veldrake::test {
namespace {

using test::PrintTo;

const QSize kViewSize(180, 180);

ShadedView FromAbove(double yaw = 0.0)
{
    ShadedView view;
    view.YawDegrees = yaw;
    view.PitchDegrees = 90.0;
    return view;
}

bool IsBackground(QRgb pixel)
{
    return (pixel & 0xffffff) == (kShadedBackground & 0xffffff);
}

int CountPixels(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff))
                ++count;
    return count;
}

// The mean grey of the shape's pixels in the columns [from, to), and how
// many there are.
struct Brightness {
    double mean = 0;
    int pixels = 0;
};
Brightness ShapeBrightness(const QImage &image, int from, int to)
{
    Brightness b;
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = from; x < to; ++x)
            if (const QRgb p = image.pixel(x, y); !IsBackground(p)) {
                sum += qGray(p);
                ++b.pixels;
            }
    if (b.pixels > 0)
        b.mean = sum / b.pixels;
    return b;
}

// A roof with its ridge along Y: the left half rises towards the middle, its
// faces turned towards -X, the right half falls, its faces turned to +X.
QImage RoofMap()
{
    return RegularGridMap64([](int x, int) { return 255 - 2 * std::abs(4 * x - 126); });
}

const SculptMesh &HillMesh()
{
    static const SculptMesh mesh = BuiltMesh(VeldrakeTexture(HillPicture(), 64), SculptOptions{});
    return mesh;
}

TEST(ShadedView, DrawsTheShapeInShadesOnTheBackground)
{
    const QImage image = RenderShaded(HillMesh(), ShadedView{}, kViewSize);
    ASSERT_EQ(image.size(), kViewSize);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    int shape = 0;
    std::set<QRgb> shades;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb p = image.pixel(x, y); !IsBackground(p)) {
                ++shape;
                shades.insert(p);
            }
    EXPECT_GT(shape, image.width() * image.height() / 8) << "pixels of the shape";
    EXPECT_LT(shape, image.width() * image.height()) << "the shape fits inside the view";
    EXPECT_GT(shades.size(), 20u) << "a hill's slopes take many shades";
    EXPECT_TRUE(IsBackground(image.pixel(0, 0))) << "the corner stays background";
    EXPECT_EQ(CountPixels(image, kShadedWire), 0) << "no wire unless asked for";
}

TEST(ShadedView, AnEmptySizeGivesANullImageAndAnEmptyMeshOnlyBackground)
{
    EXPECT_TRUE(RenderShaded(HillMesh(), ShadedView{}, QSize(0, 100)).isNull());
    const QImage empty = RenderShaded(SculptMesh{}, ShadedView{}, kViewSize);
    ASSERT_EQ(empty.size(), kViewSize);
    EXPECT_EQ(CountPixels(empty, kShadedBackground), kViewSize.width() * kViewSize.height());
}

// The light comes from over the viewer's left shoulder: seen from above, the
// roof's slope turned left is brighter than the one turned away to the
// right. Turned half round, the same slope lies on the right, turned away,
// and is the darker one.
TEST(ShadedView, TheSlopeTurnedToTheLightIsBrighter)
{
    const SculptMesh roof = BuiltMesh(RoofMap(), SculptOptions{});
    const int middle = kViewSize.width() / 2;
    for (const double yaw : {0.0, 180.0}) {
        SCOPED_TRACE("yaw " + std::to_string(yaw));
        const QImage image = RenderShaded(roof, FromAbove(yaw), kViewSize);
        const Brightness left = ShapeBrightness(image, 0, middle - 2);
        const Brightness right = ShapeBrightness(image, middle + 2, kViewSize.width());
        ASSERT_GT(left.pixels, 1000);
        ASSERT_GT(right.pixels, 1000);
        EXPECT_GT(left.mean, right.mean + 20) << "left " << left.mean << ", right " << right.mean;
    }
}

// Seen from below, a map VELDRAKE makes shows its inside, in the back
// colour; built inside out, the same map shows its inside from above.
TEST(ShadedView, TheInsideShowsInTheBackColour)
{
    const auto reddish = [](const QImage &image) {
        const QRgb centre = image.pixel(image.width() / 2, image.height() / 2);
        return qRed(centre) > 2 * qGreen(centre) && qRed(centre) > 2 * qBlue(centre);
    };
    SculptOptions insideOut;
    insideOut.InsideOut = true;
    const QImage texture = VeldrakeTexture(HillPicture(), 64);
    ShadedView below = FromAbove();
    below.PitchDegrees = -90.0;
    EXPECT_FALSE(reddish(RenderShaded(HillMesh(), FromAbove(), kViewSize)));
    EXPECT_TRUE(reddish(RenderShaded(HillMesh(), below, kViewSize)));
    EXPECT_TRUE(reddish(RenderShaded(BuiltMesh(texture, insideOut), FromAbove(), kViewSize)));
}

// Two triangles one above the other, the nearer listed first: painted back
// to front, the nearer one (turned away, so in the back colour) covers the
// farther one wherever both lie.
TEST(ShadedView, NearerFacesCoverFartherOnes)
{
    SculptMesh mesh;
    mesh.Points = {{-0.2f, -0.2f, 0.4f},  {0.2f, -0.2f, 0.4f},  {0.0f, 0.2f, 0.4f},
                   {-0.5f, -0.5f, -0.4f}, {0.5f, -0.5f, -0.4f}, {0.0f, 0.5f, -0.4f}};
    mesh.Triangles = {{0, 2, 1}, {3, 4, 5}};
    const QImage image = RenderShaded(mesh, FromAbove(), kViewSize);
    const QRgb centre = image.pixel(kViewSize.width() / 2, kViewSize.height() / 2);
    const QRgb farOnly = image.pixel(kViewSize.width() / 2, kViewSize.height() / 2 + 35);
    EXPECT_GT(qRed(centre), 2 * qGreen(centre)) << "the near face's back colour";
    EXPECT_FALSE(IsBackground(farOnly));
    EXPECT_LT(qRed(farOnly), 2 * qGreen(farOnly)) << "the far face's front colour";
}

// The wire only adds lines: every pixel is either the wire or what the view
// without it shows there.
TEST(ShadedView, TheWireAddsLinesAndChangesNothingElse)
{
    ShadedView plainView;
    ShadedView wireView;
    wireView.Wire = true;
    const QImage plain = RenderShaded(HillMesh(), plainView, kViewSize);
    const QImage wired = RenderShaded(HillMesh(), wireView, kViewSize);
    const int wire = CountPixels(wired, kShadedWire);
    EXPECT_GT(wire, 500) << "wire pixels";
    int otherwiseChanged = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if ((wired.pixel(x, y) & 0xffffff) != (kShadedWire & 0xffffff) && wired.pixel(x, y) != plain.pixel(x, y))
                ++otherwiseChanged;
    EXPECT_EQ(otherwiseChanged, 0);
}

TEST(ShadedView, TurningAndZoomingChangeThePicture)
{
    const ShadedView start;
    const QImage before = RenderShaded(HillMesh(), start, kViewSize);
    const ShadedView turned = TurnedByDrag(start, QPointF(40, 0));
    const ShadedView tipped = TurnedByDrag(start, QPointF(0, -40));
    const ShadedView zoomed = ZoomedByWheel(start, 240);
    for (const ShadedView &view : {turned, tipped, zoomed})
        EXPECT_FALSE(SamePixels(before, RenderShaded(HillMesh(), view, kViewSize)))
            << "yaw " << view.YawDegrees << ", pitch " << view.PitchDegrees << ", zoom " << view.Zoom;
    EXPECT_TRUE(SamePixels(before, RenderShaded(HillMesh(), start, kViewSize))) << "the same view twice";
    // Zoomed in, the shape covers more of the view.
    EXPECT_GT(ShapeBrightness(RenderShaded(HillMesh(), zoomed, kViewSize), 0, kViewSize.width()).pixels,
              ShapeBrightness(before, 0, kViewSize.width()).pixels);
}

struct DragCase {
    const char *Name;
    ShadedView Start;
    QPointF Drag;
    double Yaw;
    double Pitch;
};

class TurnedByDragTest : public testing::TestWithParam<DragCase> { };

TEST_P(TurnedByDragTest, TurnsWithinItsRange)
{
    const DragCase &c = GetParam();
    const ShadedView view = TurnedByDrag(c.Start, c.Drag);
    EXPECT_NEAR(view.YawDegrees, c.Yaw, 1e-9);
    EXPECT_NEAR(view.PitchDegrees, c.Pitch, 1e-9);
    EXPECT_GE(view.YawDegrees, 0.0);
    EXPECT_LT(view.YawDegrees, 360.0);
    EXPECT_EQ(view.Zoom, c.Start.Zoom);
    EXPECT_EQ(view.Wire, c.Start.Wire);
}

INSTANTIATE_TEST_SUITE_P(Drags, TurnedByDragTest,
                         testing::Values(DragCase{"RightTurnsRight", {10, 0, 1, false}, {20, 0}, 0, 0},
                                         DragCase{"LeftTurnsBack", {10, 0, 1, false}, {-30, 0}, 25, 0},
                                         DragCase{"LeftPastAFullTurnWraps", {350, 0, 1, false}, {-40, 0}, 10, 0},
                                         DragCase{"RightPastZeroWraps", {5, 0, 1, false}, {30, 0}, 350, 0},
                                         DragCase{"DownLiftsTheEye", {0, 10, 1, false}, {0, 40}, 0, 30},
                                         DragCase{"StopsStraightAbove", {0, 80, 1, false}, {0, 400}, 0, 90},
                                         DragCase{"StopsStraightBelow", {0, -80, 2, true}, {0, -400}, 0, -90}),
                         test::CaseName);

TEST(ShadedViewWheel, ZoomsByStepsWithinItsRange)
{
    const ShadedView start;
    EXPECT_NEAR(ZoomedByWheel(start, 120).Zoom, kZoomPerWheelStep, 1e-12);
    EXPECT_NEAR(ZoomedByWheel(start, -240).Zoom, 1.0 / (kZoomPerWheelStep * kZoomPerWheelStep), 1e-12);
    EXPECT_NEAR(ZoomedByWheel(ZoomedByWheel(start, 120), -120).Zoom, 1.0, 1e-12);
    EXPECT_EQ(ZoomedByWheel(start, 120 * 100).Zoom, kMaxZoom);
    EXPECT_EQ(ZoomedByWheel(start, -120 * 100).Zoom, kMinZoom);
    EXPECT_EQ(ZoomedByWheel(start, 120).YawDegrees, start.YawDegrees);
}

// ---------------------------------------------------------------------------
// Hidden faces, held to a brute-force reading of the view: every pixel
// centre projected, every triangle tried, the nearest one kept.

struct ScreenCorner {
    double x, y, depth;
};

// The view's projection as its header describes it: orthographic, the eye
// circling the centre, 1.8 prim units across the shorter side at zoom 1.
std::vector<ScreenCorner> Projected(const SculptMesh &mesh, const ShadedView &view, QSize size)
{
    const double yaw = view.YawDegrees * 3.14159265358979323846 / 180.0;
    const double pitch = view.PitchDegrees * 3.14159265358979323846 / 180.0;
    const double eye[3] = {std::sin(yaw) * std::cos(pitch), -std::cos(yaw) * std::cos(pitch), std::sin(pitch)};
    const double right[3] = {std::cos(yaw), std::sin(yaw), 0.0};
    const double up[3] = {eye[1] * right[2] - eye[2] * right[1], eye[2] * right[0] - eye[0] * right[2],
                          eye[0] * right[1] - eye[1] * right[0]};
    const double scale = view.Zoom * std::min(size.width(), size.height()) / 1.8;
    std::vector<ScreenCorner> corners;
    for (const MeshPoint &p : mesh.Points) {
        const auto along = [&p](const double(&axis)[3]) { return p.X * axis[0] + p.Y * axis[1] + p.Z * axis[2]; };
        corners.push_back(
            {size.width() / 2.0 + scale * along(right), size.height() / 2.0 - scale * along(up), along(eye)});
    }
    return corners;
}

// What the reference finds at one pixel centre: the nearest triangle
// covering it, or none, and whether the answer is clear: the centre not
// within a hair of any edge, and no other face within a hair of the same
// depth there.
struct NearestFace {
    int triangle = -1;
    bool clear = true;
    int covering = 0;             // how many faces cover the centre
    bool buriedBySorting = false; // a face with a nearer sum of corners covers it too
};

NearestFace NearestAt(const SculptMesh &mesh, const std::vector<ScreenCorner> &corners, double px, double py)
{
    constexpr double kEdgeHair = 0.02;  // pixels
    constexpr double kDepthHair = 1e-4; // prim units
    NearestFace found;
    double nearest = -1e300, second = -1e300;
    double nearestSum = 0, bestSumOfOthers = -1e300;
    for (std::size_t i = 0; i < mesh.Triangles.size(); ++i) {
        const MeshTriangle &t = mesh.Triangles[i];
        const MeshPoint &a3 = mesh.Points[t.A], &b3 = mesh.Points[t.B], &c3 = mesh.Points[t.C];
        const double ux = b3.X - a3.X, uy = b3.Y - a3.Y, uz = b3.Z - a3.Z;
        const double vx = c3.X - a3.X, vy = c3.Y - a3.Y, vz = c3.Z - a3.Z;
        const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        if (!(std::sqrt(nx * nx + ny * ny + nz * nz) > 1e-12))
            continue; // the view skips faces with no area
        const ScreenCorner &a = corners[t.A], &b = corners[t.B], &c = corners[t.C];
        const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (area == 0.0)
            continue;
        // Signed distances of the centre from the three edges, in pixels,
        // positive inside.
        const auto side = [&](const ScreenCorner &p, const ScreenCorner &q) {
            const double cross = (q.x - p.x) * (py - p.y) - (q.y - p.y) * (px - p.x);
            return (area > 0 ? cross : -cross) / std::hypot(q.x - p.x, q.y - p.y);
        };
        const double da = side(a, b), db = side(b, c), dc = side(c, a);
        if (std::abs(da) < kEdgeHair || std::abs(db) < kEdgeHair || std::abs(dc) < kEdgeHair)
            found.clear = false;
        if (da < 0 || db < 0 || dc < 0)
            continue;
        const double wb = ((c.x - a.x) * (py - a.y) - (c.y - a.y) * (px - a.x)) / -area;
        const double wc = ((b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x)) / area;
        const double depth = a.depth + wb * (b.depth - a.depth) + wc * (c.depth - a.depth);
        const double sum = a.depth + b.depth + c.depth;
        ++found.covering;
        if (depth > nearest) {
            second = nearest;
            bestSumOfOthers = std::max(bestSumOfOthers, nearestSum);
            if (found.triangle < 0)
                bestSumOfOthers = -1e300;
            nearest = depth;
            nearestSum = sum;
            found.triangle = static_cast<int>(i);
        } else {
            second = std::max(second, depth);
            bestSumOfOthers = std::max(bestSumOfOthers, sum);
        }
    }
    if (found.triangle >= 0 && nearest - second < kDepthHair)
        found.clear = false;
    found.buriedBySorting = found.covering > 1 && bestSumOfOthers > nearestSum;
    return found;
}

// The colour the view gives one face: the same mesh drawn with that face
// alone.
QRgb FaceColour(const SculptMesh &mesh, int triangle, const ShadedView &view, QSize size, int x, int y)
{
    SculptMesh alone = mesh;
    alone.Triangles = {mesh.Triangles[static_cast<std::size_t>(triangle)]};
    return RenderShaded(alone, view, size).pixel(x, y) & 0xffffff;
}

// Holds the pixels at (x, y) for every place of `places` to the reference;
// counts what it checked and where sorting whole faces would have drawn
// the wrong one.
struct PerPixelCheck {
    int checked = 0;
    int wrong = 0;
    int buriedBySorting = 0;
    std::string firstWrong;
};

PerPixelCheck CheckAgainstReference(const SculptMesh &mesh, const ShadedView &view, QSize size,
                                    const std::vector<std::pair<int, int>> &places)
{
    const QImage image = RenderShaded(mesh, view, size);
    const std::vector<ScreenCorner> corners = Projected(mesh, view, size);
    PerPixelCheck check;
    for (const auto &[x, y] : places) {
        const NearestFace nearest = NearestAt(mesh, corners, x + 0.5, y + 0.5);
        if (!nearest.clear)
            continue;
        const QRgb expected = nearest.triangle < 0 ? kShadedBackground & 0xffffff
                                                   : FaceColour(mesh, nearest.triangle, view, size, x, y);
        const QRgb shown = image.pixel(x, y) & 0xffffff;
        ++check.checked;
        if (nearest.buriedBySorting)
            ++check.buriedBySorting;
        if (shown != expected) {
            if (check.wrong++ == 0)
                check.firstWrong = "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") shows "
                    + std::to_string(shown) + ", the nearest face (" + std::to_string(nearest.triangle) + ") is "
                    + std::to_string(expected);
        }
    }
    return check;
}

std::vector<std::pair<int, int>> EveryPixel(QSize size)
{
    std::vector<std::pair<int, int>> places;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            places.emplace_back(x, y);
    return places;
}

// Small scenes where sorting faces by the sum of their corners' depths
// draws the farther face over the nearer one.
struct HiddenFaceCase {
    const char *Name;
    std::vector<MeshPoint> Points;
    std::vector<MeshTriangle> Triangles;
    ShadedView View;
};

ShadedView Looking(double yaw, double pitch)
{
    ShadedView view;
    view.YawDegrees = yaw;
    view.PitchDegrees = pitch;
    return view;
}

class HiddenFacesTest : public testing::TestWithParam<HiddenFaceCase> { };

TEST_P(HiddenFacesTest, EveryPixelShowsTheNearestFace)
{
    const HiddenFaceCase &c = GetParam();
    SculptMesh mesh;
    mesh.Points = c.Points;
    mesh.Triangles = c.Triangles;
    const PerPixelCheck check = CheckAgainstReference(mesh, c.View, kViewSize, EveryPixel(kViewSize));
    EXPECT_GT(check.checked, kViewSize.width() * kViewSize.height() * 9 / 10);
    EXPECT_GT(check.buriedBySorting, 100) << "pixels where the nearer face has the farther centre";
    EXPECT_EQ(check.wrong, 0) << check.firstWrong;
}

INSTANTIATE_TEST_SUITE_P(Scenes, HiddenFacesTest,
                         testing::Values(
                             // A long slope reaching high above the middle, and a small floor
                             // face above its low end: the slope's centre is the nearer, the
                             // floor face is on top where they overlap.
                             HiddenFaceCase{"LongSlopeOverASmallFace",
                                            {{-0.8f, -0.4f, 0.6f},
                                             {0.8f, 0.0f, -0.6f},
                                             {-0.8f, 0.4f, 0.6f},
                                             {0.3f, -0.15f, -0.1f},
                                             {0.7f, -0.15f, -0.1f},
                                             {0.5f, 0.15f, -0.1f}},
                                            {{0, 1, 2}, {3, 4, 5}},
                                            Looking(0.0, 90.0)},
                             // Two faces tilted opposite ways that pass through each other: which
                             // is nearer changes along the line where they meet.
                             HiddenFaceCase{"FacesCrossingEachOther",
                                            {{-0.6f, -0.5f, -0.3f},
                                             {0.6f, -0.5f, 0.3f},
                                             {0.0f, 0.6f, 0.0f},
                                             {-0.6f, -0.3f, 0.35f},
                                             {0.6f, 0.0f, -0.35f},
                                             {-0.4f, 0.5f, 0.3f}},
                                            {{0, 1, 2}, {3, 4, 5}},
                                            Looking(20.0, 70.0)},
                             // A tall, steep wall standing on a wide floor, seen low from the
                             // front: the floor behind the wall is hidden, the floor in front
                             // covers the wall's foot.
                             HiddenFaceCase{"SteepWallOnAFloor",
                                            {{-0.7f, -0.7f, -0.3f},
                                             {0.7f, -0.7f, -0.3f},
                                             {0.0f, 0.7f, -0.3f},
                                             {-0.6f, 0.1f, -0.45f},
                                             {0.6f, 0.15f, -0.45f},
                                             {0.0f, 0.12f, 0.45f}},
                                            {{0, 1, 2}, {3, 4, 5}},
                                            Looking(-10.0, 25.0)}),
                         test::CaseName);

// The built-in sample as a VELDRAKE texture, its lettering standing on a
// plateau in steep walls, turned to steep views: the relief is a height
// field seen from above, so its outside faces the eye wherever it shows, and
// no pixel may show the back colour. A few hundred pixels spread over the
// view are held to the reference as well.
struct SteepView {
    const char *Name;
    ShadedView View;
};

class SampleReliefTest : public testing::TestWithParam<SteepView> {
protected:
    static const SculptMesh &Mesh()
    {
        static const SculptMesh mesh = [] {
            const QImage sample(QStringLiteral(":/assets/sample.png"));
            EXPECT_FALSE(sample.isNull()) << "the built-in sample";
            return BuiltMesh(VeldrakeTexture(sample, 128), SculptOptions{});
        }();
        return mesh;
    }
};

TEST_P(SampleReliefTest, ShowsNoInsideAndTheNearestFaceEverywhere)
{
    const ShadedView &view = GetParam().View;
    const QSize size(320, 240);
    const QImage image = RenderShaded(Mesh(), view, size);
    int inside = 0, shape = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (IsBackground(p))
                continue;
            ++shape;
            if (qRed(p) > 2 * qGreen(p) && qRed(p) > 2 * qBlue(p))
                ++inside;
        }
    EXPECT_GT(shape, size.width() * size.height() / 5);
    EXPECT_EQ(inside, 0) << "pixels in the back colour";

    std::vector<std::pair<int, int>> places;
    for (int i = 0; i < 400; ++i) // a spread that is no grid: (i x 97) mod 320, (i x 61) mod 240
        places.emplace_back(i * 97 % size.width(), i * 61 % size.height());
    const PerPixelCheck check = CheckAgainstReference(Mesh(), view, size, places);
    EXPECT_GE(check.checked, 250);
    EXPECT_EQ(check.wrong, 0) << check.firstWrong;
}

INSTANTIATE_TEST_SUITE_P(Views, SampleReliefTest,
                         testing::Values(SteepView{"LowFromTheFrontLeft", Looking(-30.0, 25.0)},
                                         SteepView{"LowFromTheRight", Looking(70.0, 20.0)},
                                         SteepView{"FromBehind", Looking(200.0, 35.0)},
                                         SteepView{"HalfwayUp", Looking(-30.0, 50.0)}),
                         test::CaseName);

} // namespace
} // namespace veldrake::test
