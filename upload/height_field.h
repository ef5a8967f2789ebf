#pragma once
// The relief as a field of heights, sampled from the picture itself rather
// than from the 256-pixel sculpt texture: each point is the mean grey level
// of the pixels in its cell, so a photograph does not alias, with the sculpt
// texture's grey level, transparency and inversion. The outermost ring of
// points is at height zero, as in the texture's frame, so that the mesh and
// the sculpt have the same outline.

#include "model/height_sampling.h"
#include "model/result.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

#include <cstddef>
#include <optional>
#include <vector>

namespace veldrake {

// Points on the picture's long side when none are asked for: the long side in
// pixels, at most this many.
inline constexpr int kDefaultMaxFieldPoints = 1025;
// The coarsest and finest fields: three points leave one free of the ring, and
// beyond 4097 a field of a 3:2 photograph takes over 100 MB, far more than any
// upload can show.
inline constexpr int kMinFieldPoints = 3;
inline constexpr int kMaxFieldPoints = 4097;

struct FieldSize {
    int Columns = 0;
    int Rows = 0;
    friend bool operator==(const FieldSize &, const FieldSize &) = default;
};

// The field of a picture of `picture` pixels with `grid` points on its long
// side (by default the long side in pixels, at most kDefaultMaxFieldPoints,
// at least kMinFieldPoints) and the short side in proportion, rounded, at
// least kMinFieldPoints. Fails for an empty picture or a grid outside
// kMinFieldPoints..kMaxFieldPoints.
[[nodiscard]] Result<FieldSize> FieldSizeFor(QSize picture, std::optional<int> grid);

// Heights from 0 (the ring, and black unless inverted) to 1 (white), row by
// row from the top of the picture.
struct HeightField {
    int Columns = 0;
    int Rows = 0;
    std::vector<float> Heights;

    [[nodiscard]] float At(int column, int row) const
    {
        return Heights[static_cast<std::size_t>(row) * static_cast<std::size_t>(Columns)
                       + static_cast<std::size_t>(column)];
    }
};

// Samples `picture` into a field of `size`. Point (i, j) stands for the
// pixels whose centres lie nearer to it than to any other point when the
// points are spread from edge to edge of the picture, the first and last on
// its borders (the way the face texture lies on the mesh), so that with one
// point per pixel each point is its own pixel. Its height is the mean grey
// level of those pixels over 255, or 1 minus that when `invert`; a point
// finer than the pixels takes the pixel it lies on. Transparent parts are
// seen over `background`, as the sculpt texture sees them.
[[nodiscard]] HeightField SampleHeightField(const QImage &picture, QColor background, FieldSize size, bool invert);

// The field as a binary 16-bit PGM: "P5", the size, maxval 65535, then each
// height times 65535, rounded, two bytes, most significant first, rows from
// the top.
[[nodiscard]] QByteArray EncodeHeightFieldPgm(const HeightField &field);

// Where the field lies, in metres: width by height centred on the origin,
// in the picture's aspect ratio, heights 0 to Depth.
struct ReliefSize {
    double Width = 0;
    double Height = 0;
    double Depth = 0;
};

// The size of a relief of `picture` whose long side is `longSide` metres.
[[nodiscard]] ReliefSize ReliefSizeFor(QSize picture, double longSide, double depth);

// Point (i, j) of a field of `field` points, column i from the left and row j
// from the top, in metres: x = -Width/2 + i Width/(Columns-1),
// y = Height/2 - j Height/(Rows-1).
[[nodiscard]] double PointX(const ReliefSize &relief, FieldSize field, int column);
[[nodiscard]] double PointY(const ReliefSize &relief, FieldSize field, int row);

} // namespace veldrake
