#pragma once
// The one thing the generator takes from QPainter: how much of each pixel a
// shape covers. Every colour is then mixed from those coverages in integers,
// so the output comes out the same byte for byte on every run and on every
// processor, whichever of Qt's vectorised blending and conversion routines it
// picks.

#include <QPainterPath>

#include <cstdint>
#include <vector>

namespace veldrake::assets {

// How much of each pixel of a width x height grid the shape covers, 0..255,
// row by row, as QPainter's antialiasing measures it. Opaque white filled onto
// a clear image leaves exactly the coverage in the alpha channel: every blend
// routine Qt may choose reduces to it there, on any processor.
[[nodiscard]] std::vector<int> CoverageOf(const QPainterPath &shape, int width, int height);

// a / b rounded to the nearest integer, halves up; a >= 0, b > 0.
[[nodiscard]] constexpr std::int64_t DivideRounded(std::int64_t a, std::int64_t b)
{
    return (2 * a + b) / (2 * b);
}

} // namespace veldrake::assets
