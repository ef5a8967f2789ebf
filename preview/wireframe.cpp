#include "wireframe.h"

#include <algorithm>
#include <cstdlib>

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

void PreviewCanvas::Line(float x1, float y1, float x2, float y2, ColorValue color)
{
    // Plain reference rasteriser: step along the major axis, the minor
    // coordinate rounded with halves away from the start; every pixel is
    // tested against the surface.
    const long long ax = std::lround(x1), ay = std::lround(y1);
    const long long bx = std::lround(x2), by = std::lround(y2);
    const long long dx = std::llabs(bx - ax), dy = std::llabs(by - ay);
    const int sx = bx >= ax ? 1 : -1, sy = by >= ay ? 1 : -1;
    const QRgb rgb = ToQRgb(color);
    const int w = image_.width(), h = image_.height();
    const long long major = std::max(dx, dy);
    for (long long i = 0; i <= major; ++i) {
        long long px, py;
        if (dx >= dy) {
            px = ax + sx * i;
            py = ay + sy * (major == 0 ? 0 : (2 * i * dy + dx) / (2 * dx));
        } else {
            py = ay + sy * i;
            px = ax + sx * ((2 * i * dx + dy) / (2 * dy));
        }
        if (px >= 0 && px < w && py >= 0 && py < h)
            reinterpret_cast<QRgb *>(image_.scanLine(static_cast<int>(py)))[px] = rgb;
    }
}

void Draw3D(ModelState &state, PreviewCanvas &canvas)
{
    canvas.Clear();
    canvas.SetBackColor(kPreviewBackground);
    canvas.SetForeColor(kPreviewLines);
    ForEachSegment(state, canvas.InnerWidth(), canvas.InnerHeight(),
                   [&canvas](float x1, float y1, float x2, float y2) { canvas.Line(x1, y1, x2, y2, kPreviewLines); });
}

} // namespace veldrake
