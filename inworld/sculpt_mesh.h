#pragma once
// The grid of points the world's viewer builds from a sculpt map, and its
// triangles. The viewer never reads every pixel: it picks at most 33 x 33 of
// them (fewer at lower levels of detail), and only from a map of at most
// 128 x 128 pixels, so what a builder pays to upload can look quite unlike
// the full texture. Everything here follows the viewer's own arithmetic,
// single precision where it uses single precision, so that the points come
// out exactly as the world places them.

#include "inworld/sculpt_map.h"
#include "model/result.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace veldrake {

// How the edges of the grid meet.
enum class Stitching {
    Plane,    // no edge meets another
    Cylinder, // the left and right edges meet
    Torus,    // left meets right and bottom meets top
    Sphere,   // left meets right; the bottom and top rows each close to a pole
};

// "plane", "cylinder", "torus", "sphere".
[[nodiscard]] QString StitchingName(Stitching stitching);

// The stitching of that name, any case, or nothing for another word.
[[nodiscard]] std::optional<Stitching> StitchingFromName(const QString &name);

inline constexpr int kMinLevelOfDetail = 0;
inline constexpr int kMaxLevelOfDetail = 3;

// Sides of the viewer's grid at a level of detail: 6, 8, 16 and 32 at levels
// 0 to 3. Level 3 is the one seen from close by; farther away the viewer
// drops to a lower level. A level outside 0..3 gives 0.
[[nodiscard]] int SidesAtLevel(int level);

struct SculptOptions {
    int Level = kMaxLevelOfDetail;
    Stitching Stitch = Stitching::Plane;
    bool Mirror = false;    // mirrored: X negated and the profile read backwards
    bool InsideOut = false; // the profile read backwards, turning the faces inwards
};

// A point in the prim's own units: the prim is a 1 x 1 x 1 box centred on the
// origin, which the world scales by the prim's size.
struct MeshPoint {
    float X = 0;
    float Y = 0;
    float Z = 0;
    friend bool operator==(const MeshPoint &, const MeshPoint &) = default;
};

// Three indices into the points, counter-clockwise seen from outside the
// shape: a map that VELDRAKE makes, with none of the flags, faces +Z.
struct MeshTriangle {
    std::uint32_t A = 0;
    std::uint32_t B = 0;
    std::uint32_t C = 0;
    friend bool operator==(const MeshTriangle &, const MeshTriangle &) = default;
};

// Total triangle area, in square prim units, below which or above which the
// world does not build the shape at levels 2 and 3 and draws a placeholder
// sphere instead.
inline constexpr double kPlaceholderBelowArea = 0.002;
inline constexpr double kPlaceholderAboveArea = 384.0;

enum class Placeholder {
    None,
    AlmostFlat, // total area below kPlaceholderBelowArea
    TooLarge,   // total area above kPlaceholderAboveArea
};

// The in-world grid: S cells along the path, up the map's height, and T
// cells along the profile, across its width.
struct SculptMesh {
    SculptOptions Options;
    QSize SourceSize;         // the map as given
    QSize ReadSize;           // the map as the world reads it: halved when stored lossy
    bool Approximate = false; // the map is stored lossy, so the points can only be approximated
    int S = 0;
    int T = 0;
    // (S + 1) x (T + 1) points: point (s, t) at index s x (T + 1) + t, so s
    // is the outer and t the inner order.
    std::vector<MeshPoint> Points;
    // Two per cell, cell by cell in the order of the points: for the cell
    // whose lowest corner is (s, t), first (s, t), (s, t + 1), (s + 1, t + 1),
    // then (s, t), (s + 1, t + 1), (s + 1, t). Triangles whose corners
    // coincide, as they do at the poles of a sphere, are kept: the world
    // counts them too.
    std::vector<MeshTriangle> Triangles;
    double SurfaceArea = 0;                           // sum of the triangles' areas, in square prim units
    Placeholder PlaceholderShape = Placeholder::None; // only ever set at levels 2 and 3

    [[nodiscard]] int PathPoints() const { return S + 1; }    // along the map's height
    [[nodiscard]] int ProfilePoints() const { return T + 1; } // along the map's width
    [[nodiscard]] std::size_t PointIndex(int s, int t) const
    {
        return static_cast<std::size_t>(s) * static_cast<std::size_t>(T + 1) + static_cast<std::size_t>(t);
    }
    [[nodiscard]] const MeshPoint &At(int s, int t) const { return Points[PointIndex(s, t)]; }
};

// The world's grid size for a map as read: at most sides x sides points'
// worth of cells, shared out by the map's aspect ratio, at least 4 cells
// along the profile. Nothing for a map too small for a single cell.
struct GridCells {
    int S = 0;
    int T = 0;
};
[[nodiscard]] std::optional<GridCells> WorldGridCells(QSize readSize, int level);

// The pixel of a map as read that point (s, t) takes its colour from:
// `x` across from the left, `row` counted from the TOP of the picture (the
// world counts from the bottom), after the stitching has brought the edges
// back onto the map. On a sphere the bottom and top poles are the middle
// pixel of the bottom and of the top row: a builder paints the poles in the
// picture's first and last rows, so the top pole is not wrapped round to the
// bottom row.
struct MapPixel {
    int X = 0;
    int Row = 0;
};
[[nodiscard]] MapPixel SampledPixel(QSize readSize, const GridCells &cells, const SculptOptions &options, int s, int t);

// The colour of a pixel as a point in prim units: red is X, green Y and
// blue Z, each channel / 255 - 0.5 in single precision; X negated on a
// mirrored map.
[[nodiscard]] MeshPoint PositionOfColour(QRgb colour, bool mirror);

// The shape the world builds from `map` with `options`, or the reason there
// is none: an empty map ("the sculpt map is empty"), a level outside 0..3,
// or a map too small to give the world's smallest grid (fewer than 16
// pixels). The reason is a phrase in the program's language, to follow
// "cannot make the mesh of 'NAME': ".
[[nodiscard]] Result<SculptMesh> BuildSculptMesh(const QImage &map, const SculptOptions &options);
[[nodiscard]] Result<SculptMesh> BuildSculptMesh(const SculptMapPixels &map, const SculptOptions &options);

} // namespace veldrake
