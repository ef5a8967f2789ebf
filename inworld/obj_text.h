#pragma once
// The in-world shape as a Wavefront OBJ file, for a modelling program or a
// viewer that shows what the world will build.

#include "inworld/inworld_shape.h"

#include <QByteArray>
#include <QString>

namespace veldrake {

// The OBJ text of `shape`: first comment lines ("# ...") naming `source`
// (the map's file or a description of it) and giving the level, stitching,
// flags and every figure of the shape; then one "v x y z" line per point, in
// prim units with six decimals, s = 0..S outer and t = 0..T inner; then one
// "f a b c" line per triangle, 1-based, counter-clockwise seen from outside.
// Numbers are written with a '.' whatever the locale; lines end in "\n".
// Line breaks in `source` become spaces so that it stays one comment line.
[[nodiscard]] QByteArray ObjText(const InWorldShape &shape, const QString &source);

} // namespace veldrake
