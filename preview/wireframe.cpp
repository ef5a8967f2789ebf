#include "wireframe.h"

#include <cstdint>

namespace veldrake {

PreviewCanvas::PreviewCanvas(QSize innerSize)
    : image_(innerSize, QImage::Format_RGB32)
{
    Clear();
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

void PreviewCanvas::Line(float x1, float y1, float x2, float y2, ColorValue color)
{
    Raster().Line(x1, y1, x2, y2, ToQRgb(color));
}

void Draw3D(ModelState &state, PreviewCanvas &canvas)
{
    // The colours are set before the clear, so that the relief stands on
    // black even on a surface whose back colour someone else had changed.
    canvas.SetBackColor(kPreviewBackground);
    canvas.SetForeColor(kPreviewLines);
    canvas.Clear();

    // One raster for the whole mesh: nothing else reaches the image while
    // the segments are drawn.
    const LineRaster raster = canvas.Raster();
    const QRgb green = ToQRgb(kPreviewLines);
    ForEachPlacedSegment(state, canvas.InnerWidth(), canvas.InnerHeight(),
                         // An init-capture: clang and GCC disagree on whether
                         // a constant needs capturing.
                         [&raster, colour = green](ScreenPoint from, ScreenPoint to) {
                             raster.Line(std::int64_t{from.X}, std::int64_t{from.Y}, std::int64_t{to.X},
                                         std::int64_t{to.Y}, colour);
                         });
}

} // namespace veldrake
