#include "sculpt_texture.h"

namespace veldrake {

ColorValue TexturePixel(const ModelState &state, int x, int y)
{
    const Int16 N = state.LastIndex;
    if (N == 0)
        Fail(kDivisionByZero);
    // 256 / N, not 255 / N: the last column and the top row reach 256 and are
    // limited to 255 by the packing.
    const double f = 256.0 / N;
    const Int16 blue = state.HeightGrid(x, y);
    const Int16 green = Round16(static_cast<double>(Sub16(N, Int16(y))) * f);
    const Int16 red = Round16(static_cast<double>(x) * f);
    return PackColor(red, green, blue);
}

void DrawTexture(const ModelState &state, QImage &texture)
{
    if (texture.format() != QImage::Format_RGB32)
        texture.convertTo(QImage::Format_RGB32);
    const int N = state.LastIndex;
    const int width = texture.width();
    const int height = texture.height();
    uchar *const bits = texture.bits();
    const qsizetype stride = texture.bytesPerLine();
    for (int x = 0; x <= N; ++x) {
        for (int y = 0; y <= N; ++y) {
            const ColorValue color = TexturePixel(state, x, y);
            if (x < width && y < height)
                reinterpret_cast<QRgb *>(bits + y * stride)[x] = ToQRgb(color);
        }
    }
}

QImage MakeTexture(const ModelState &state)
{
    const int side = Add16(state.LastIndex, 1);
    QImage texture(side, side, QImage::Format_RGB32);
    texture.fill(Qt::black);
    DrawTexture(state, texture);
    return texture;
}

} // namespace veldrake
