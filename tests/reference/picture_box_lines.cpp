#include "picture_box_lines.h"

#include "model/arith16.h"
#include "preview/line_raster.h"

#include <QRgb>

#include <cmath>
#include <cstdint>

namespace veldrake::reference {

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

void PictureBoxLine(QImage &surface, float x1, float y1, float x2, float y2, ColorValue color)
{
    Int16 ax, ay, bx, by;
    if (!(WholePixel(x1, ax) && WholePixel(y1, ay) && WholePixel(x2, bx) && WholePixel(y2, by)))
        return;
    // Format_RGB32 rows are whole pixels wide.
    const LineRaster raster(reinterpret_cast<QRgb *>(surface.bits()), surface.bytesPerLine() / 4, surface.width(),
                            surface.height());
    raster.Line(ax, ay, bx, by, ToQRgb(color));
}

} // namespace veldrake::reference
