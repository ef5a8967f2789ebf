#include "height_sampling.h"

#include <cmath>

namespace veldrake {

RgbTriple SplitColor(const ColorValue &color)
{
    // Same cases as the colour's own definition: the quotient and remainder of
    // 32-bit integer division, each byte range-checked.
    const auto toByte = [](std::int32_t v) {
        if (v < 0 || v > 255)
            Fail(kOverflow);
        return static_cast<std::uint8_t>(v);
    };
    const std::int32_t c = color;
    if (c < 256)
        return {toByte(c), 0, 0};
    if (c < 65536)
        return {toByte(c % 256), toByte(c / 256), 0};
    const std::int32_t low = c % 65536;
    return {toByte(low % 256), toByte(low / 256), toByte(c / 65536)};
}

Int16 GreyLevel(const RgbTriple &rgb)
{
    double s = static_cast<double>(rgb.G) * 0.59 + static_cast<double>(rgb.R) * 0.30;
    s = s + static_cast<double>(rgb.B) * 0.11;
    return Round16(s);
}

PictureReader::PictureReader(const QImage &picture, QColor background)
    : picture_(picture), background_{background.red(), background.green(), background.blue()}
{
}

ColorValue PictureReader::Composite(QRgb argb) const
{
    const int a = qAlpha(argb);
    if (a == 255)
        return qRed(argb) + 256 * qGreen(argb) + 65536 * qBlue(argb);
    const auto mix = [a](int c, int bg) { return (c * a + bg * (255 - a) + 127) / 255; };
    return mix(qRed(argb), background_[0]) + 256 * mix(qGreen(argb), background_[1])
        + 65536 * mix(qBlue(argb), background_[2]);
}

ColorValue PictureReader::CompositePremultiplied(QRgb argb) const
{
    const int a = qAlpha(argb);
    if (a == 255)
        return qRed(argb) + 256 * qGreen(argb) + 65536 * qBlue(argb);
    // The channels already carry their alpha; only the background is weighed.
    const auto mix = [a](int c, int bg) { return c + (bg * (255 - a) + 127) / 255; };
    return mix(qRed(argb), background_[0]) + 256 * mix(qGreen(argb), background_[1])
        + 65536 * mix(qBlue(argb), background_[2]);
}

ColorValue PictureReader::ReadPixel(float x, float y) const
{
    // Compared as floats before any conversion: a point far outside the
    // picture has no int to stand for it.
    if (!(x >= 0.0f) || !(y >= 0.0f) || !(x < InnerWidth()) || !(y < InnerHeight()))
        return -1;
    const int px = static_cast<int>(std::floor(x));
    const int py = static_cast<int>(std::floor(y));
    if (px >= picture_.width() || py >= picture_.height())
        return -1;

    const uchar *line = picture_.constScanLine(py);
    switch (picture_.format()) {
    case QImage::Format_RGB32: {
        const QRgb p = reinterpret_cast<const QRgb *>(line)[px];
        return qRed(p) + 256 * qGreen(p) + 65536 * qBlue(p);
    }
    case QImage::Format_ARGB32:
        return Composite(reinterpret_cast<const QRgb *>(line)[px]);
    case QImage::Format_ARGB32_Premultiplied:
        return CompositePremultiplied(reinterpret_cast<const QRgb *>(line)[px]);
    case QImage::Format_Grayscale8: {
        const int v = line[px];
        return v + 256 * v + 65536 * v;
    }
    case QImage::Format_Indexed8: {
        // A broken file may point past its colour table: read that as nothing
        // painted, the way the box shows it.
        const int index = line[px];
        return Composite(index < picture_.colorCount() ? picture_.color(index) : QRgb{0});
    }
    case QImage::Format_RGB888: {
        const uchar *p = line + 3 * px;
        return p[0] + 256 * p[1] + 65536 * p[2];
    }
    default:
        // Rarer formats: one pixel converted on its own, still no copy.
        return Composite(picture_.pixelColor(px, py).rgba());
    }
}

void GenModel(ModelState &state, const PictureReader &picture)
{
    const float W = picture.InnerWidth();
    const float H = picture.InnerHeight();
    const Int16 N = state.LastIndex;
    const Int16 last = Sub16(N, 1);

    for (int x = 0; x <= N; ++x) {
        for (int y = 0; y <= N; ++y) {
            if (x == 0 || y == 0 || x == N || y == N) {
                state.HeightGrid(x, y) = 0;
                continue;
            }
            // The quotient is formed first; that order decides which pixel a
            // cell lands on where the exact ratio sits on a pixel boundary.
            const double row = std::floor(static_cast<double>(H) * (static_cast<double>(Sub16(Int16(y), 1)) / last));
            const double col = std::floor(static_cast<double>(W) * (static_cast<double>(Sub16(Int16(x), 1)) / last));
            const ColorValue color = picture.ReadPixel(static_cast<float>(col), static_cast<float>(row));
            const Int16 g = GreyLevel(SplitColor(color));
            state.HeightGrid(x, y) = state.InvertHeights ? Sub16(255, g) : g;
        }
    }
}

} // namespace veldrake
