#pragma once
// Plain surfaces for the preview tests and the plain line routine that the
// fast rasteriser is held to; pixels are compared with the shared SamePixels.

#include <gtest/gtest.h>

#include "model/model_state.h"
#include "support/image_checks.h"

#include <QImage>
#include <QRgb>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

namespace veldrake {

// Screen points in test messages as (X, Y).
inline std::ostream &operator<<(std::ostream &out, const ScreenPoint &p)
{
    return out << '(' << p.X << ", " << p.Y << ')';
}

} // namespace veldrake

namespace veldrake::test {

inline constexpr QRgb kBlack = 0xff000000u;
inline constexpr QRgb kGreen = 0xff00ff00u;

// A plain surface of 32-bit pixels, row after row.
struct PlainSurface {
    explicit PlainSurface(int w, int h, QRgb fill) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill)
    { }

    [[nodiscard]] QRgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width;
    int height;
    std::vector<QRgb> pixels;
};

// The line rule, pixel by pixel: one pixel at every whole position of the
// longer axis from the first end to the second, the other coordinate rounded
// with exact halves away from the first end; pixels off the surface skipped.
void ReferenceLine(PlainSurface &surface, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                   QRgb color);

// The same for ends in pixels, each rounded halves away from zero.
void ReferenceLine(PlainSurface &surface, float x1, float y1, float x2, float y2, QRgb color);

[[nodiscard]] PlainSurface FromImage(const QImage &image);
// The surface as an image, to be compared with SamePixels.
[[nodiscard]] QImage ToImage(const PlainSurface &surface);

// Success when every pixel is black or pure green and at least one is green.
[[nodiscard]] ::testing::AssertionResult GreenOnBlack(const QImage &image);

} // namespace veldrake::test
