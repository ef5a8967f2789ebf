#include "sculpt_texture.h"

#include <algorithm>
#include <array>

namespace veldrake {

namespace {

// One position channel: `steps` grid steps times 256 / N, rounded halves to
// even. 256 / N, not 255 / N: the last column and the top row reach 256 and
// are limited to 255 by the packing.
[[nodiscard]] Int16 PositionChannel(Int16 N, Int16 steps)
{
    if (N == 0)
        Fail(kDivisionByZero);
    const double f = 256.0 / N;
    return Round16(static_cast<double>(steps) * f);
}

} // namespace

ColorValue TexturePixel(const ModelState &state, int x, int y)
{
    const Int16 N = state.Model.LastIndex;
    const Int16 blue = state.Model.HeightGrid(x, y);
    const Int16 green = PositionChannel(N, Sub16(N, Int16(y)));
    const Int16 red = PositionChannel(N, Int16(x));
    return PackColor(red, green, blue);
}

void DrawTexture(const ModelState &state, QImage &texture)
{
    if (texture.format() != QImage::Format_RGB32)
        texture.convertTo(QImage::Format_RGB32);
    const Int16 N = state.Model.LastIndex;
    if (N < 0)
        return;
    if (N == 0)
        Fail(kDivisionByZero);
    if (N >= HeightArray::kSide)
        Fail(kSubscriptOutOfRange);

    // Red depends on the column alone and green on the row alone: each is
    // worked out once.
    std::array<Int16, HeightArray::kSide> red{};
    std::array<Int16, HeightArray::kSide> green{};
    for (int i = 0; i <= N; ++i) {
        red[i] = PositionChannel(N, Int16(i));
        green[i] = PositionChannel(N, Sub16(N, Int16(i)));
    }

    // Row by row, the order in which both the grid and the image lie in
    // memory; each pixel is still set exactly once.
    const int width = std::min<int>(texture.width(), N + 1);
    const int height = std::min<int>(texture.height(), N + 1);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(texture.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = ToQRgb(PackColor(red[x], green[y], state.Model.HeightGrid(x, y)));
    }
}

QImage MakeTexture(const ModelState &state)
{
    const int side = Add16(state.Model.LastIndex, 1);
    QImage texture(side, side, QImage::Format_RGB32);
    texture.fill(Qt::black);
    DrawTexture(state, texture);
    return texture;
}

} // namespace veldrake
