#include "wireframe.h"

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

ScreenPoint Draw3D(const ModelState &state, PreviewCanvas &canvas)
{
    // The back colour is set before the clear, so that the relief stands on
    // black even on a surface whose back colour someone else had changed.
    // The lines are given their colour one by one.
    canvas.SetBackColor(kPreviewBackground);
    canvas.Clear();

    // The centre is taken from the surface as it is now.
    const ScreenPoint center = PreviewCenter(canvas.InnerWidth(), canvas.InnerHeight());

    // One raster for the whole mesh: nothing else reaches the image while
    // the segments are drawn.
    const LineRaster raster = canvas.Raster();
    const QRgb green = ToQRgb(kPreviewLines);
    if (MeshDrawer::Handles(state)) {
        canvas.Drawer().Draw(state, center, raster, green);
        return center;
    }
    ForEachPlacedSegment(state, center,
                         // An init-capture: clang and GCC disagree on whether
                         // a constant needs capturing.
                         [&raster, colour = green](ScreenPoint from, ScreenPoint to) {
                             raster.Line(from.X, from.Y, to.X, to.Y, colour);
                         });
    return center;
}

} // namespace veldrake
