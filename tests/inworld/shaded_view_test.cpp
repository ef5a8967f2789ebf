// The shaded view of the in-world shape, drawn offscreen into an image: that
// it shows the shape, shades it by the light, shows the nearest face in
// every pixel, draws the wire on request and follows the mouse.

#include "inworld/picture_coordinates.h"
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
#include <cstdint>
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

// ---------------------------------------------------------------------------
// The view on several threads, held to the view on one: every pixel the
// same whatever bands the rows fall into and whichever thread draws them.

struct ThreadsCase {
    const char *Name;
    int Shares;
    QSize Size;
    ShadedView View;
};

class ShadedRendererTest : public testing::TestWithParam<ThreadsCase> {
protected:
    static const SculptMesh &SampleMesh()
    {
        static const SculptMesh mesh = [] {
            const QImage sample(QStringLiteral(":/assets/sample.png"));
            EXPECT_FALSE(sample.isNull()) << "the built-in sample";
            return BuiltMesh(VeldrakeTexture(sample, 128), SculptOptions{});
        }();
        return mesh;
    }
};

TEST_P(ShadedRendererTest, DrawsWhatOneThreadDraws)
{
    const ThreadsCase &c = GetParam();
    ShadedRenderer renderer(c.Shares);
    ASSERT_EQ(renderer.Shares(), c.Shares);
    // The few faces of level 0 come last: a mesh too small for the threads
    // after the big ones must find nothing of theirs left over.
    static const SculptMesh farOff = [] {
        SculptOptions level0;
        level0.Level = 0;
        return BuiltMesh(VeldrakeTexture(HillPicture(), 64), level0);
    }();
    for (const SculptMesh *mesh : {&HillMesh(), &SampleMesh(), &farOff})
        for (const bool wire : {false, true}) {
            // A few steps of a drag, each a picture drawn over the last in
            // the same renderer's rooms: lines cross the bands' edges
            // everywhere.
            ShadedView view = c.View;
            view.Wire = wire;
            for (int step = 0; step < 6; ++step, view = TurnedByDrag(view, QPointF(7, 3)))
                EXPECT_TRUE(SamePixels(RenderShaded(*mesh, view, c.Size), renderer.Render(*mesh, view, c.Size)))
                    << (mesh == &HillMesh()   ? "hill"
                            : mesh == &farOff ? "hill at level 0"
                                              : "sample")
                    << (wire ? " with the wire" : "") << ", step " << step;
        }
}

ShadedView Zoomed(ShadedView view, double zoom)
{
    view.Zoom = zoom;
    return view;
}

INSTANTIATE_TEST_SUITE_P(Threads, ShadedRendererTest,
                         testing::Values(
                             // The window's view and a drag step's, bands of the most rows.
                             ThreadsCase{"FourAtTheWindowsSize", 4, QSize(618, 488), ShadedView{}},
                             // Few rows: the least bands, the shape split across many of them.
                             ThreadsCase{"FourOnFewRows", 4, QSize(320, 130), Looking(-30.0, 25.0)},
                             // A last band shorter than the others, and more threads than bands.
                             ThreadsCase{"SevenOnAnOddHeight", 7, QSize(211, 97), Looking(200.0, 35.0)},
                             ThreadsCase{"ThreeOnAColumn", 3, QSize(9, 300), FromAbove(45.0)},
                             // Zoomed in past the view's edges: lines cut to the image.
                             ThreadsCase{"TwoZoomedPastTheEdges", 2, QSize(300, 200), Zoomed(Looking(70.0, 20.0), 3.0)},
                             ThreadsCase{"FourOnOnePixel", 4, QSize(1, 1), ShadedView{}}),
                         test::CaseName);

// With a picture laid on the shape, as the in-world window lays the
// builder's picture on the sculpt: every pixel of every band the one
// thread's, whichever share drew the band and however the rows fall into
// bands, with the wire and without.
class PicturedRendererTest : public ShadedRendererTest { };

TEST_P(PicturedRendererTest, LaysThePictureAsOneThreadDoes)
{
    const ThreadsCase &c = GetParam();
    ShadedRenderer renderer(c.Shares);
    ASSERT_EQ(renderer.Shares(), c.Shares);
    const QImage sample(QStringLiteral(":/assets/sample.png"));
    ASSERT_FALSE(sample.isNull()) << "the built-in sample";
    const std::vector<PictureCoordinate> onSample = SculptPictureCoordinates(SampleMesh());
    const std::vector<PictureCoordinate> onHill = SculptPictureCoordinates(HillMesh());
    const struct {
        const char *Name;
        const SculptMesh &Mesh;
        SurfacePicture Laid;
    } scenes[] = {{"sample", SampleMesh(), {sample, onSample}}, {"hill", HillMesh(), {HillPicture(), onHill}}};
    for (const auto &scene : scenes)
        for (const bool wire : {false, true}) {
            ShadedView view = c.View;
            view.Wire = wire;
            for (int step = 0; step < 4; ++step, view = TurnedByDrag(view, QPointF(11, -4))) {
                const QImage alone = RenderShaded(scene.Mesh, view, c.Size, scene.Laid);
                // The picture really lies on the shape, or the threads
                // would have nothing of it to lose.
                ASSERT_FALSE(alone == RenderShaded(scene.Mesh, view, c.Size))
                    << scene.Name << (wire ? " with the wire" : "") << ", step " << step;
                EXPECT_TRUE(SamePixels(alone, renderer.Render(scene.Mesh, view, c.Size, scene.Laid)))
                    << scene.Name << (wire ? " with the wire" : "") << ", step " << step;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Threads, PicturedRendererTest,
                         testing::Values(
                             // One share, its rooms drawn over from step to step and scene to scene.
                             ThreadsCase{"OneAtTheWindowsSize", 1, QSize(618, 488), ShadedView{}},
                             ThreadsCase{"TwoZoomedPastTheEdges", 2, QSize(300, 200), Zoomed(Looking(70.0, 20.0), 3.0)},
                             ThreadsCase{"ThreeOnAnOddHeight", 3, QSize(211, 97), Looking(200.0, 35.0)},
                             // The least rows to a band: many bands, each face split across several.
                             ThreadsCase{"EightAtTheWindowsSize", 8, QSize(618, 488), FromAbove(30.0)}),
                         test::CaseName);

// ---------------------------------------------------------------------------
// The wire, held to a brute-force reading of it: every edge of every face a
// one-pixel line from the pixel of its first corner to that of its second,
// a pixel at every step along its longer axis; a pixel of it is drawn where
// the nearest face there (as the reference above finds it) is none, has
// both of the edge's corners, or is no nearer than the line by more than a
// hair. Pixels where that is not clear are passed over.

// The pixels of a line from (x0, y0) to (x1, y1), one at every step along
// the longer axis, the shorter following the nearest pixel to the line,
// with its depth there.
struct LinePixel {
    int x, y;
    double depth;
};

std::vector<LinePixel> LinePixels(const ScreenCorner &p, const ScreenCorner &q)
{
    int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
    const int endX = static_cast<int>(std::floor(q.x)), endY = static_cast<int>(std::floor(q.y));
    const int dx = std::abs(endX - x), dy = -std::abs(endY - y);
    const int steps = std::max(dx, -dy);
    std::vector<LinePixel> pixels;
    int error = dx + dy;
    for (int step = 0;; ++step) {
        pixels.push_back({x, y, steps == 0 ? p.depth : p.depth + (q.depth - p.depth) * step / steps});
        if (step == steps)
            return pixels;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += x < endX ? 1 : -1;
        }
        if (twice <= dx) {
            error += dx;
            y += y < endY ? 1 : -1;
        }
    }
}

// The depth of triangle `t` at a point inside it, on the screen.
double DepthAt(const SculptMesh &mesh, const std::vector<ScreenCorner> &corners, int t, double px, double py)
{
    const MeshTriangle &tri = mesh.Triangles[static_cast<std::size_t>(t)];
    const ScreenCorner &a = corners[tri.A], &b = corners[tri.B], &c = corners[tri.C];
    const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    const double wb = ((c.x - a.x) * (py - a.y) - (c.y - a.y) * (px - a.x)) / -area;
    const double wc = ((b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x)) / area;
    return a.depth + wb * (b.depth - a.depth) + wc * (c.depth - a.depth);
}

struct WireCheck {
    int checked = 0;
    int wrong = 0;
    int hiddenPixels = 0; // pixels of lines the reference finds hidden
    std::string firstWrong;
};

WireCheck CheckWireAgainstReference(const SculptMesh &mesh, const ShadedView &view, QSize size, int shares)
{
    ShadedRenderer renderer(shares);
    ShadedView wired = view;
    wired.Wire = true;
    const QImage image = renderer.Render(mesh, wired, size);
    const std::vector<ScreenCorner> corners = Projected(mesh, view, size);

    // For every pixel on a line: whether some line is seen there, and
    // whether some line's verdict there is not clear.
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(size.width() * size.height()), 0);
    std::vector<std::uint8_t> unclear(seen.size(), 0), onLine(seen.size(), 0);
    std::vector<NearestFace> nearest(seen.size());
    std::vector<std::uint8_t> known(seen.size(), 0);
    constexpr double kDepthHair = 1e-4;
    for (const MeshTriangle &t : mesh.Triangles) {
        const MeshPoint &a3 = mesh.Points[t.A], &b3 = mesh.Points[t.B], &c3 = mesh.Points[t.C];
        const double ux = b3.X - a3.X, uy = b3.Y - a3.Y, uz = b3.Z - a3.Z;
        const double vx = c3.X - a3.X, vy = c3.Y - a3.Y, vz = c3.Z - a3.Z;
        const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        if (!(std::sqrt(nx * nx + ny * ny + nz * nz) > 1e-12))
            continue; // not drawn, nor its outline
        for (const auto &[from, to] : {std::pair{t.A, t.B}, std::pair{t.B, t.C}, std::pair{t.C, t.A}}) {
            for (const LinePixel &pixel : LinePixels(corners[from], corners[to])) {
                if (pixel.x < 0 || pixel.y < 0 || pixel.x >= size.width() || pixel.y >= size.height())
                    continue;
                const auto at = static_cast<std::size_t>(pixel.y * size.width() + pixel.x);
                onLine[at] = 1;
                if (!known[at]) {
                    nearest[at] = NearestAt(mesh, corners, pixel.x + 0.5, pixel.y + 0.5);
                    known[at] = 1;
                }
                const NearestFace &n = nearest[at];
                if (!n.clear) {
                    unclear[at] = 1;
                    continue;
                }
                bool borders = n.triangle < 0;
                if (!borders) {
                    const MeshTriangle &s = mesh.Triangles[static_cast<std::size_t>(n.triangle)];
                    const auto corner = [&s](std::uint32_t point) {
                        return s.A == point || s.B == point || s.C == point;
                    };
                    borders = corner(from) && corner(to);
                }
                if (borders) {
                    seen[at] = 1;
                    continue;
                }
                const double shown = DepthAt(mesh, corners, n.triangle, pixel.x + 0.5, pixel.y + 0.5);
                if (std::abs(pixel.depth - shown) < kDepthHair)
                    unclear[at] = 1;
                else if (pixel.depth > shown)
                    seen[at] = 1;
            }
        }
    }

    WireCheck check;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const auto at = static_cast<std::size_t>(y * size.width() + x);
            const bool wire = (image.pixel(x, y) & 0xffffff) == (kShadedWire & 0xffffff);
            if (!onLine[at]) {
                ++check.checked;
                if (wire && check.wrong++ == 0)
                    check.firstWrong = "wire off every line at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                continue;
            }
            if (!seen[at] && unclear[at])
                continue;
            ++check.checked;
            if (!seen[at])
                ++check.hiddenPixels;
            if (wire != (seen[at] != 0) && check.wrong++ == 0)
                check.firstWrong = std::string(wire ? "wire drawn" : "no wire") + " at (" + std::to_string(x) + ", "
                    + std::to_string(y) + ")";
        }
    return check;
}

// Scenes where the wire's own paths part: an edge two faces share, seen
// from the front of one and the back of the other; a fin of three faces
// on one edge; a face whose edge a nearer face hides; and faces split by
// the bands of rows.
struct WireCase {
    const char *Name;
    std::vector<MeshPoint> Points;
    std::vector<MeshTriangle> Triangles;
    ShadedView View;
    QSize Size;
    int Shares;
    bool SomeHidden; // the scene hides a part of some line
};

class WireReferenceTest : public testing::TestWithParam<WireCase> { };

TEST_P(WireReferenceTest, DrawsTheLinesThatCanBeSeenAndNoOthers)
{
    const WireCase &c = GetParam();
    SculptMesh mesh;
    mesh.Points = c.Points;
    mesh.Triangles = c.Triangles;
    const WireCheck check = CheckWireAgainstReference(mesh, c.View, c.Size, c.Shares);
    EXPECT_GT(check.checked, c.Size.width() * c.Size.height() * 9 / 10);
    if (c.SomeHidden) {
        EXPECT_GT(check.hiddenPixels, 10) << "pixels of hidden lines";
    }
    EXPECT_EQ(check.wrong, 0) << check.firstWrong;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, WireReferenceTest,
    testing::Values(
        // A fold: two faces on one edge, one turned to the eye and one
        // away, the one behind the other's edge showing past it.
        WireCase{"FoldSeenFromBothSides",
                 {{-0.6f, -0.4f, 0.0f}, {0.6f, -0.4f, 0.0f}, {0.0f, 0.5f, 0.3f}, {0.1f, 0.4f, -0.5f}},
                 {{0, 1, 2}, {1, 0, 3}},
                 Looking(10.0, 35.0),
                 kViewSize,
                 1,
                 false},
        // The same fold drawn on four threads, in bands of rows the faces
        // reach across.
        WireCase{"FoldAcrossBands",
                 {{-0.6f, -0.4f, 0.0f}, {0.6f, -0.4f, 0.0f}, {0.0f, 0.5f, 0.3f}, {0.1f, 0.4f, -0.5f}},
                 {{0, 1, 2}, {1, 0, 3}},
                 Looking(10.0, 35.0),
                 QSize(180, 130),
                 4,
                 false},
        // Three faces on one edge, a fin standing on a floor's ridge.
        WireCase{
            "FinOfThreeFaces",
            {{-0.5f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, {0.0f, -0.6f, -0.1f}, {0.0f, 0.6f, -0.1f}, {0.0f, 0.1f, 0.6f}},
            {{0, 1, 3}, {1, 0, 2}, {0, 1, 4}},
            Looking(-25.0, 40.0),
            kViewSize,
            2,
            false},
        // A small face above a wide one: the wide one's edges pass under it.
        WireCase{"EdgesUnderANearerFace",
                 {{-0.2f, -0.2f, 0.4f},
                  {0.2f, -0.2f, 0.4f},
                  {0.0f, 0.2f, 0.4f},
                  {-0.5f, -0.1f, -0.4f},
                  {0.5f, -0.1f, -0.4f},
                  {0.0f, 0.5f, -0.4f},
                  {0.0f, -0.5f, -0.4f}},
                 {{0, 2, 1}, {3, 4, 5}, {3, 6, 4}},
                 FromAbove(),
                 kViewSize,
                 4,
                 true}),
    test::CaseName);

// The hill at the window's view and low from the side, on one thread and
// on four: from the side its slopes hide lines behind them.
TEST(WireReference, TheHillsWireIsTheLinesThatCanBeSeen)
{
    for (const int shares : {1, 4}) {
        int hidden = 0;
        for (const ShadedView &view : {ShadedView{}, Looking(70.0, 15.0)}) {
            const WireCheck check = CheckWireAgainstReference(HillMesh(), view, kViewSize, shares);
            // The lines' own pixels lie on the faces' borders, where the
            // nearest face is often not clear.
            EXPECT_GT(check.checked, kViewSize.width() * kViewSize.height() * 8 / 10);
            EXPECT_EQ(check.wrong, 0) << check.firstWrong << " (" << shares << " threads, yaw " << view.YawDegrees
                                      << ")";
            hidden += check.hiddenPixels;
        }
        EXPECT_GT(hidden, 50) << "pixels of hidden lines";
    }
}

} // namespace
} // namespace veldrake::test
