#pragma once
// The preview's segments as a picture box's line operation takes them, ends
// in single-precision pixels, and that line operation drawn on an image: the
// plain way the benchmarks draw the mesh through a general painter, and the
// tests read a redraw segment by segment.

#include "model/model_state.h"
#include "preview/wireframe.h"

#include <QImage>

namespace veldrake::reference {

// Hands every segment of the mesh of `state`, on a surface of this inner
// size, to `line(x1, y1, x2, y2)` in drawing order, as ForEachPlacedSegment
// places them around PreviewCenter; returns that centre once every segment
// is handed over.
template <typename LineFn>
ScreenPoint ForEachSegment(const ModelState &state, float innerWidth, float innerHeight, LineFn &&line)
{
    const ScreenPoint center = PreviewCenter(innerWidth, innerHeight);
    ForEachPlacedSegment(state, center, [&line](ScreenPoint from, ScreenPoint to) {
        line(static_cast<float>(from.X), static_cast<float>(from.Y), static_cast<float>(to.X),
             static_cast<float>(to.Y));
    });
    return center;
}

// A straight line on `surface` (Format_RGB32) between two absolute pixel
// positions, in `color`. Each end is rounded to its pixel, an exact half away
// from zero, and the pixels lit are then those of LineRaster. A line with an
// end whose pixel lies beyond 16 bits, or that is no number, draws nothing.
void PictureBoxLine(QImage &surface, float x1, float y1, float x2, float y2, ColorValue color);

} // namespace veldrake::reference
