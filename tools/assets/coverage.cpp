/*
 * Fills a shape in white on a clear image and returns the alpha of each pixel, with (x, y) at
 * index y * width + x.
 */
#include "tools/assets/coverage.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QtGlobal>

#include <cstddef>

namespace veldrake::assets {

std::vector<int> CoverageOf(const QPainterPath &shape, int width, int height)
{
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, which would otherwise show up as coverage.
    canvas.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape, Qt::white);
    }
    std::vector<int> coverage;
    coverage.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            coverage.push_back(qAlpha(row[x]));
        }
    }
    return coverage;
}

} // namespace veldrake::assets
