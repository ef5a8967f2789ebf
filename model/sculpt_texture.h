#pragma once
// The sculpt texture: one pixel per grid point, red = position across,
// green = position up, blue = height. The virtual world rebuilds the shape
// from these bytes, so every pixel is exact.

#include "model_state.h"

#include <QImage>

namespace veldrake {

// Colour of texture pixel (x, y) for the grid in `state`: red x * (256 / N),
// green (N - y) * (256 / N), both rounded halves to even and limited to 255,
// blue the height.
[[nodiscard]] ColorValue TexturePixel(const ModelState &state, int x, int y);

// Sets every pixel of the (N + 1) x (N + 1) texture area of `texture` exactly
// once, row by row; nothing else is drawn. Pixels that fall outside a
// smaller image are dropped, as a picture box drops them. An image of another
// format is converted to Format_RGB32 first.
void DrawTexture(const ModelState &state, QImage &texture);

// A fresh (N + 1) x (N + 1) texture of the grid in `state`.
[[nodiscard]] QImage MakeTexture(const ModelState &state);

} // namespace veldrake
