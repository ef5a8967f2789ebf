/*
 * Holds an 8-bit grey image and mixes shapes into it in integers. Each Lay blends with whatever
 * earlier calls left in the pixels, so backgrounds go in first and later shapes end up on top.
 */
#include "tools/assets/grey_canvas.h"

#include "tools/assets/coverage.h"

#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace veldrake::assets {

GreyCanvas::GreyCanvas(int width, int height) : image_(width, height, QImage::Format_Grayscale8)
{
    // A new QImage holds uninitialised pixels, and Lay reads what lies under a shape.
    image_.fill(0);
}

void GreyCanvas::Set(int x, int y, int grey)
{
    image_.scanLine(y)[x] = static_cast<uchar>(std::clamp(grey, 0, 255));
}

void GreyCanvas::Lay(const QPainterPath &shape, int grey)
{
    const std::vector<int> coverage = CoverageOf(shape, image_.width(), image_.height());
    for (int y = 0; y < image_.height(); ++y) {
        uchar *row = image_.scanLine(y);
        for (int x = 0; x < image_.width(); ++x) {
            const int alpha = coverage[static_cast<std::size_t>(y * image_.width() + x)];
            if (alpha == 0) {
                continue;
            }
            // under + (grey - under) * alpha / 255, which is never a half.
            const int mixed = row[x] * (255 - alpha) + grey * alpha;
            // Grey 200 over 100 at alpha 51 gives (20400 + 10200) / 255 = 120.
            row[x] = static_cast<uchar>(DivideRounded(mixed, 255));
        }
    }
}

} // namespace veldrake::assets
