// The picture boxes show what the relief will be made of, and keep what is
// drawn on them.

#include "app/picture_surface.h"

#include "model/height_sampling.h"
#include "model/model_state.h"
#include "preview/generation.h"
#include "preview/wireframe.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace veldrake::test {
namespace {

// Renders the widget itself through grab, border included, so the tests compare what reaches the
// screen and not only the image the box holds. RGB32 drops any alpha, which lets pixels be
// compared directly with qRgb values.
QImage Shown(PictureBox &box)
{
    return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(PictureBox, ShowsATransparentPictureAsSamplingReadsIt)
{
    // Half-transparent greys over the white box: what the builder sees must
    // be the grey levels that become heights.
    QImage picture(32, 8, QImage::Format_ARGB32);
    // Red climbs with x from 0 to 248 and alpha with y from 0 to 252, so row 0 is fully
    // transparent and the last row almost opaque.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 8, 40, 200, y * 36));
    PictureBox box;
    box.SetBackColor(kPictureBoxBackground);
    box.SetAutoSize(true);
    box.SetPicture(picture);
    ASSERT_EQ(box.size(), QSize(32, 8));

    const QImage shown = Shown(box);
    const PictureReader reader(picture, kPictureBoxBackground);
    // The match must be exact, so painting and sampling have to round the blend the same way.
    // ASSERT stops at the first of the 256 pixels that differs.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(shown.pixel(x, y), ToQRgb(reader.ReadPixel(float(x), float(y)))) << x << ", " << y;
    // Fully transparent pixels show the box's background.
    EXPECT_EQ(shown.pixel(5, 0), qRgb(255, 255, 255));
}

TEST(PictureBox, AutoSizeFollowsThePictureAndBorder)
{
    PictureBox legend;
    legend.SetBorderWidth(kSunkenBorder);
    legend.SetAutoSize(true);
    QImage picture(40, 70, QImage::Format_Grayscale8);
    picture.fill(200);
    legend.SetPicture(picture);
    // The border adds 2 pixels on each side: 40 + 4 by 70 + 4. The picture then covers (2, 2) to
    // (41, 71), the two corners checked below.
    EXPECT_EQ(legend.size(), QSize(44, 74));
    const QImage shown = Shown(legend);
    EXPECT_EQ(shown.pixel(2, 2), qRgb(200, 200, 200));
    EXPECT_EQ(shown.pixel(41, 71), qRgb(200, 200, 200));
    EXPECT_NE(shown.pixel(0, 0), qRgb(200, 200, 200)); // the border

    // Without auto size, a 40 by 70 picture leaves the box at 100 by 100.
    PictureBox fixed;
    fixed.resize(100, 100);
    fixed.SetPicture(picture);
    EXPECT_EQ(fixed.size(), QSize(100, 100));
}

TEST(PictureBox, OuterSizeInTwipsResizesThePersistentImageKeepingItsDrawing)
{
    PictureBox box;
    box.SetBackColor(QColor(10, 20, 30));
    box.SetOuterHeightTwips(40 * kTwipsPerPixel);
    box.SetOuterWidthTwips(30 * kTwipsPerPixel);
    ASSERT_EQ(box.size(), QSize(30, 40));
    ASSERT_EQ(box.Image().size(), QSize(30, 40));
    // The far corner shows that the area gained by growing is filled with the back colour.
    EXPECT_EQ(box.Image().pixel(29, 39), qRgb(10, 20, 30));

    box.DrawOnImage([](QImage &image) { image.setPixel(3, 4, qRgb(1, 2, 3)); });
    EXPECT_EQ(Shown(box).pixel(3, 4), qRgb(1, 2, 3));

    // One side shrinks and the other grows. Pixel (3, 4) lies inside both sizes and must survive,
    // while (45, 5) lies in the strip added beyond the old width of 30.
    box.SetOuterHeightTwips(10 * kTwipsPerPixel);
    box.SetOuterWidthTwips(50 * kTwipsPerPixel);
    EXPECT_EQ(box.size(), QSize(50, 10));
    EXPECT_EQ(box.Image().size(), QSize(50, 10));
    EXPECT_EQ(box.Image().pixel(3, 4), qRgb(1, 2, 3));
    EXPECT_EQ(box.Image().pixel(45, 5), qRgb(10, 20, 30));
}

TEST(PreviewBox, ShowsTheCanvasInsideItsBorder)
{
    // A flat relief of 64 seen from the sliders' start: its corner points
    // (1, 1) and (62, 62) land 183 pixels up and left of the centre (266,
    // 238) and 183 right, 182 down.
    ModelState state;
    BeginGenerate(state, kPreset64.LastIndex);
    state.View.Yaw = PositionToAngle(270);
    state.View.Pitch = PositionToAngle(86);
    state.View.MeshSpacing = kPreset64.MeshSpacing;
    // Only the inner points 1 to 62 are set, which are the ones the relief's corners come from.
    for (int x = 1; x < kPreset64.LastIndex; ++x)
        for (int y = 1; y < kPreset64.LastIndex; ++y)
            state.Model.HeightGrid(x, y) = 127;

    PreviewBox box(kPreviewSurfaceSize);
    // The surface is 533 by 477, plus 2 pixels of border on each side.
    EXPECT_EQ(box.size(), QSize(537, 481));
    box.Redraw([&state](PreviewCanvas &canvas) { EXPECT_EQ(Draw3D(state, canvas), (ScreenPoint{266, 238})); });
    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(QRect(QPoint(2, 2), kPreviewSurfaceSize)), box.Canvas().Image());
    // Canvas points are moved by the border: 266 - 183 = 83 and 238 - 183 = 55 here, then 266 +
    // 183 = 449 and 238 + 182 = 420.
    EXPECT_EQ(shown.pixel(2 + 83, 2 + 55), qRgb(0, 255, 0));
    EXPECT_EQ(shown.pixel(2 + 449, 2 + 420), qRgb(0, 255, 0));
    EXPECT_NE(shown.pixel(0, 0), qRgb(0, 255, 0)) << "the border";
}

} // namespace
} // namespace veldrake::test
