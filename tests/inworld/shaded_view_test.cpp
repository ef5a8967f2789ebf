// The shaded view of the in-world shape, drawn offscreen into an image: that
// it shows the shape, shades it by the light, paints the nearer faces over
// the farther ones, draws the wire on request and follows the mouse.

#include "inworld/sculpt_mesh.h"
#include "inworld/shaded_view.h"
#include "inworld_test_support.h"

#include "support/image_checks.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPointF>
#include <QRgb>
#include <QSize>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

namespace veldrake::test {
namespace {

const QSize kViewSize(180, 180);

ShadedView FromAbove(double yaw = 0.0)
{
    ShadedView view;
    view.YawDegrees = yaw;
    view.PitchDegrees = 90.0;
    return view;
}

bool IsBackground(QRgb pixel) { return (pixel & 0xffffff) == (kShadedBackground & 0xffffff); }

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
    mesh.Points = {{-0.2f, -0.2f, 0.4f}, {0.2f, -0.2f, 0.4f}, {0.0f, 0.2f, 0.4f},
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
    const ShadedView turned = Dragged(start, QPointF(40, 0));
    const ShadedView tipped = Dragged(start, QPointF(0, -40));
    const ShadedView zoomed = Wheeled(start, 240);
    for (const ShadedView &view : {turned, tipped, zoomed})
        EXPECT_FALSE(SamePixels(before, RenderShaded(HillMesh(), view, kViewSize)))
            << "yaw " << view.YawDegrees << ", pitch " << view.PitchDegrees << ", zoom " << view.Zoom;
    EXPECT_TRUE(SamePixels(before, RenderShaded(HillMesh(), start, kViewSize))) << "the same view twice";
    // Zoomed in, the shape covers more of the view.
    EXPECT_GT(ShapeBrightness(RenderShaded(HillMesh(), zoomed, kViewSize), 0, kViewSize.width()).pixels,
              ShapeBrightness(before, 0, kViewSize.width()).pixels);
}

struct DragCase {
    const char *name;
    ShadedView start;
    QPointF drag;
    double yaw;
    double pitch;
};

class DraggedTest : public testing::TestWithParam<DragCase> {};

TEST_P(DraggedTest, TurnsWithinItsRange)
{
    const DragCase &c = GetParam();
    const ShadedView view = Dragged(c.start, c.drag);
    EXPECT_NEAR(view.YawDegrees, c.yaw, 1e-9);
    EXPECT_NEAR(view.PitchDegrees, c.pitch, 1e-9);
    EXPECT_GE(view.YawDegrees, 0.0);
    EXPECT_LT(view.YawDegrees, 360.0);
    EXPECT_EQ(view.Zoom, c.start.Zoom);
    EXPECT_EQ(view.Wire, c.start.Wire);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, DraggedTest,
    testing::Values(DragCase{"RightTurnsRight", {10, 0, 1, false}, {20, 0}, 0, 0},
                    DragCase{"LeftTurnsBack", {10, 0, 1, false}, {-30, 0}, 25, 0},
                    DragCase{"LeftPastAFullTurnWraps", {350, 0, 1, false}, {-40, 0}, 10, 0},
                    DragCase{"RightPastZeroWraps", {5, 0, 1, false}, {30, 0}, 350, 0},
                    DragCase{"DownLiftsTheEye", {0, 10, 1, false}, {0, 40}, 0, 30},
                    DragCase{"StopsStraightAbove", {0, 80, 1, false}, {0, 400}, 0, 90},
                    DragCase{"StopsStraightBelow", {0, -80, 2, true}, {0, -400}, 0, -90}),
    [](const testing::TestParamInfo<DragCase> &info) { return std::string(info.param.name); });

TEST(ShadedViewWheel, ZoomsByStepsWithinItsRange)
{
    const ShadedView start;
    EXPECT_NEAR(Wheeled(start, 120).Zoom, kZoomPerWheelStep, 1e-12);
    EXPECT_NEAR(Wheeled(start, -240).Zoom, 1.0 / (kZoomPerWheelStep * kZoomPerWheelStep), 1e-12);
    EXPECT_NEAR(Wheeled(Wheeled(start, 120), -120).Zoom, 1.0, 1e-12);
    EXPECT_EQ(Wheeled(start, 120 * 100).Zoom, kMaxZoom);
    EXPECT_EQ(Wheeled(start, -120 * 100).Zoom, kMinZoom);
    EXPECT_EQ(Wheeled(start, 120).YawDegrees, start.YawDegrees);
}

} // namespace
} // namespace veldrake::test
