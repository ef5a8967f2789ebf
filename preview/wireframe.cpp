#include "wireframe.h"

#include <cmath>
#include <cstdint>

namespace veldrake {

PreviewCanvas::PreviewCanvas(QSize innerSize) : image_(innerSize, QImage::Format_RGB32)
{
    Clear();
}

PreviewCanvas::~PreviewCanvas() = default;

MeshDrawer &PreviewCanvas::Drawer()
{
    if (!drawer_)
        drawer_ = std::make_unique<MeshDrawer>();
    return *drawer_;
}

void PreviewCanvas::Clear()
{
    image_.fill(ToQRgb(backColor_));
}

LineRaster PreviewCanvas::Raster()
{
    // Format_RGB32 rows are whole pixels wide.
    return LineRaster(reinterpret_cast<QRgb *>(image_.bits()), image_.bytesPerLine() / 4, image_.width(),
                      image_.height());
}

namespace {

// The pixel of a position, halves away from zero; false beyond 16 bits or for
// no number.
bool WholePixel(float position, Int16 &pixel)
{
    const double v = position; // exact, and the half added below is exact too
    const double whole = v >= 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5);
    if (!(whole >= INT16_MIN && whole <= INT16_MAX))
        return false;
    pixel = static_cast<Int16>(whole);
    return true;
}

} // namespace

void PreviewCanvas::Line(float x1, float y1, float x2, float y2, ColorValue color)
{
    Int16 ax, ay, bx, by;
    if (WholePixel(x1, ax) && WholePixel(y1, ay) && WholePixel(x2, bx) && WholePixel(y2, by))
        Raster().Line(ax, ay, bx, by, ToQRgb(color));
}

void Draw3D(ModelState &state, PreviewCanvas &canvas)
{
    // The back colour is set before the clear, so that the relief stands on
    // black even on a surface whose back colour someone else had changed.
    // The lines are given their colour one by one.
    canvas.SetBackColor(kPreviewBackground);
    canvas.Clear();

    // One raster for the whole mesh: nothing else reaches the image while
    // the segments are drawn.
    const LineRaster raster = canvas.Raster();
    const QRgb green = ToQRgb(kPreviewLines);
    if (MeshDrawer::Handles(state)) {
        canvas.Drawer().Draw(state, raster, canvas.InnerWidth(), canvas.InnerHeight(), green);
        return;
    }
    ForEachPlacedSegment(state, canvas.InnerWidth(), canvas.InnerHeight(),
                         // An init-capture: clang and GCC disagree on whether
                         // a constant needs capturing.
                         [&raster, colour = green](ScreenPoint from, ScreenPoint to) {
                             raster.Line(from.X, from.Y, to.X, to.Y, colour);
                         });
}

} // namespace veldrake
