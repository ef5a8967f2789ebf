#pragma once
// The in-world shape as a Wavefront OBJ file, for a modelling program or a
// viewer that shows what the world will build: points, the texture
// coordinates the world lays a texture on them with, smooth normals and the
// triangles, so that the picture can be laid on the shape without unwrapping
// it first.

#include "inworld/inworld_shape.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

namespace veldrake {

// Which way is up in the file. The world's Z is up; many modelling programs
// take Y as up and turn a Z-up file on its back.
enum class UpAxis {
    Z, // points as the world places them
    Y, // each point (x, y, z) written as (x, z, -y)
};

struct ObjLayout {
    QString ObjectName; // the "o" line; empty gives "sculpt"
    UpAxis Up = UpAxis::Z;
};

// The texture coordinate the world gives point (s, t) of `mesh`: u runs
// along the map's columns and v up its rows, 0 to 1 from the map's bottom
// left corner, as an OBJ reader lays an image. The profile is read
// backwards when exactly one of mirror and inside out is set, and u with it,
// so that the texture lies on the points as the map's pixels do.
[[nodiscard]] std::array<double, 2> WorldTextureCoordinate(const SculptMesh &mesh, int s, int t);

// One unit normal per point, in the points' order: the sum of the normals of
// the triangles around the point, each as long as its triangle is large and
// turned the way its corners run counter-clockwise. Points that lie at the
// same place, the two sides of a stitched seam or the row of points of a
// pole, share their triangles, so that the surface shades without a crease
// where the world joins it. A point whose triangles have no area takes +Z.
[[nodiscard]] std::vector<std::array<double, 3>> PointNormals(const SculptMesh &mesh);

// An object name from a map's file name: the name without its folder and
// last ending, white space and control characters turned into "_"; "sculpt"
// when nothing is left.
[[nodiscard]] QString ObjObjectName(const QString &mapPath);

// The OBJ text of `shape`: first comment lines ("# ...") naming `source`
// (the map's file or a description of it), which way is up and the units,
// and giving the level, stitching, flags and every figure of the shape; then
// the "o" line; then one "v x y z" line per point, in prim units with six
// decimals, s = 0..S outer and t = 0..T inner; one "vt u v" line and one
// "vn x y z" line per point in the same order; then one "f a/a/a b/b/b
// c/c/c" line per triangle, 1-based, counter-clockwise seen from outside,
// each corner naming its point's own coordinate and normal. With Y up the
// points and normals are turned, and nothing else. Numbers are written with
// a '.' whatever the locale; lines end in "\n". Line breaks in `source`
// become spaces so that it stays one comment line.
[[nodiscard]] QByteArray ObjText(const InWorldShape &shape, const QString &source, const ObjLayout &layout = {});

} // namespace veldrake
