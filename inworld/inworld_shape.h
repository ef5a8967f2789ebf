#pragma once
// The in-world shape with the figures a builder weighs before uploading: how
// many points the world builds, whether they are exact, whether the world
// will refuse the shape, and how far its relief departs from the texture.

#include "inworld/sculpt_map.h"
#include "inworld/sculpt_mesh.h"
#include "model/result.h"

#include <QImage>
#include <QString>

#include <cstdint>

namespace veldrake {

// How far the in-world surface departs from the map's own heights.
//
// Every pixel of the map as given (not as the world reads it, so a lossy map
// is measured against its full grid) stands for a point in prim units: its
// red and green place it in the X / Y plane (X negated on a mirrored map,
// like the mesh) and its blue is its height, channel / 255 - 0.5 each. The
// in-world surface's height at that place is found on the in-world triangles:
// the triangle whose projection onto the X / Y plane holds the place, edges
// included, with Z interpolated linearly across it. Where several triangles
// hold the place (a shape that folds over itself, or seams that overlap) the
// one nearest the pixel's height is taken, since that is the surface the
// pixel belongs to. Triangles whose projection has no area cover nothing.
// A pixel that no triangle holds is not measured but counted in Outside.
//
// For a map that VELDRAKE makes the places form a regular grid that the
// mesh covers edge to edge, so every pixel is measured, and a pixel the world
// samples departs by nothing.
struct ReliefDeparture {
    double Largest = 0; // largest |texture height - surface height|, prim units
    double Mean = 0;    // mean of the same over the measured pixels; 0 when none is
    int Measured = 0;   // pixels that lie on the in-world surface
    int Outside = 0;    // pixels that do not
};

struct InWorldShape {
    SculptMesh Mesh;
    ReliefDeparture Departure;
};

// The mesh of `map` with `options` and its departure from the map, or the
// reason BuildSculptMesh gives for having none.
[[nodiscard]] Result<InWorldShape> BuildInWorldShape(const QImage &map, const SculptOptions &options);

// The departure of `mesh` from `map`, the map it was built from.
[[nodiscard]] ReliefDeparture MeasureDeparture(const SculptMapPixels &map, const SculptMesh &mesh);

// What a measurement of the departure cost, for holding it to bounds that a
// map cannot be made to defeat: the work must follow the pixels and the
// triangles, not the values the pixels hold.
struct DepartureWork {
    // Places under a triangle tested against it, whether a pixel holds the
    // place or not.
    std::int64_t PlacesTried = 0;
    // Comparisons of a surface height found at a place with the height of
    // a blue, and gaps taken between the two.
    std::int64_t HeightComparisons = 0;
};

// MeasureDeparture, telling in `work` what it cost.
[[nodiscard]] ReliefDeparture MeasureDeparture(const SculptMapPixels &map, const SculptMesh &mesh, DepartureWork &work);

// One sentence for a map over 128 x 128 pixels: the world stores it lossy and
// reads it at 128 x 128, while 64 x 64 gives the same 33 x 33 points
// losslessly. The batch command and the window both say it in these words.
// The sentences here are in the program's language: English, or the
// window's translation where one is installed.
[[nodiscard]] QString LossyUploadAdvice();

// What uploading the map gives: LossyUploadAdvice() for a lossy map,
// otherwise that the world builds exactly these points.
[[nodiscard]] QString UploadAdvice(const SculptMesh &mesh);

// A warning sentence when the world will draw a placeholder sphere instead
// of the shape; empty when it builds the shape.
[[nodiscard]] QString PlaceholderWarning(const SculptMesh &mesh);

// The status line of the in-world view: level, point and triangle counts,
// exact or approximate, the height departure, the upload advice and any
// placeholder warning. For example "Level 3: 33 x 33 = 1089 points, 2048
// triangles, exact. Height departure from the texture: largest 0.0627, mean
// 0.0041 prim units. The world stores this map losslessly and builds exactly
// these points."
[[nodiscard]] QString ShapeStatusLine(const InWorldShape &shape);

} // namespace veldrake
