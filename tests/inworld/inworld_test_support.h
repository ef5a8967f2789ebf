#pragma once
// Maps for the in-world tests: real VELDRAKE textures made from pictures the
// way the window makes them, and small maps drawn channel by channel, whose
// shape can be worked out by hand.

#include "inworld/sculpt_mesh.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRgb>

#include <functional>
#include <string>

namespace veldrake::test {

// A smooth round hill, light in the middle and dark at the edges.
[[nodiscard]] QImage HillPicture();

// The sculpt texture of `picture` at `side` (64, 128 or 256) pixels, made by
// the whole generation pipeline as the window's Generate button makes it: red across, green up, blue the grey level,
// with a ring of zero height.
[[nodiscard]] QImage VeldrakeTexture(const QImage &picture, int side);

// A map whose pixel (x, row), row counted from the top, is `colour(x, row)`.
[[nodiscard]] QImage DrawnMap(int width, int height, const std::function<QRgb(int, int)> &colour);

// A 64 x 64 map of a regular grid: red 4 x column, green 4 x (63 - row), so
// that neighbouring places lie 4 channel steps apart, and blue from `blue`.
[[nodiscard]] QImage RegularGridMap64(const std::function<int(int, int)> &blue);

// A 64 x 64 map whose every sampled point at level 3 jumps between three far
// corners of the box, in turn along both directions, so that all three
// corners of every triangle differ: 2048 triangles of side sqrt(2), a
// surface of about 1774 square prim units, far too large for the world.
[[nodiscard]] QImage ThreeCornerZigzagMap();

// The coordinate a channel value stands for: value / 255 - 0.5.
[[nodiscard]] inline double Coordinate(int channel)
{
    return static_cast<double>(static_cast<float>(channel) / 255.0f - 0.5f);
}

[[nodiscard]] std::string Describe(const SculptOptions &options);

// A mesh or a failed test naming the map and the reason.
[[nodiscard]] SculptMesh BuiltMesh(const QImage &map, const SculptOptions &options);

} // namespace veldrake::test
