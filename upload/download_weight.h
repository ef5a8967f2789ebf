#pragma once
// What the world will charge for streaming the mesh, estimated the way its
// viewer estimates a model's download weight before upload: from the size of
// each level as it will be sent, weighed by how much of the region sees it at
// that level. The world decides in the end; its physics and server weights
// are computed on its side.

#include "upload/relief_mesh.h"

#include <array>

namespace veldrake {

// The bytes of one level as uploaded: its corners (distinct pairs of a
// position and a normal, in the order the triangles first reach them) with
// positions quantised to 16 bits per axis over the level's box, normals to 16
// bits per component over -1..1, texture coordinates to 16 bits over the
// range the level uses, then the triangles as 16-bit corner numbers, all
// little-endian, in that order, compressed with zlib at level 9; counted as
// the zlib stream, header and checksum included.
[[nodiscard]] int EstimateLevelBytes(const ReliefMesh &level);

// The viewer's constants.
inline constexpr double kMetadataDiscount = 384;  // bytes of each level that are not its triangles
inline constexpr double kMinimumLevelBytes = 16;  // what a level weighs at least, after the discount
inline constexpr double kBytesPerTriangle = 16;   // bytes that count as one triangle
inline constexpr double kMaxArea = 102944;        // square metres: a circle that holds a region
inline constexpr double kTriangleBudget = 250000; // triangles in view that a region's budget holds
inline constexpr double kDownloadWeightScale = 15000;

// Half the diagonal of `bounds`, in metres: the radius the viewer uses for
// the distances at which it changes levels.
[[nodiscard]] double ShapeRadius(const MeshBox &bounds);

// The triangles a level of `bytes` counts for: max(bytes - 384, 16) / 16.
[[nodiscard]] double LevelTriangles(double bytes);

// How much each level, high to lowest, weighs in the download weight of a
// shape of `radius` metres: the share of the region's area it is seen in.
// The levels change at distances r / 0.24 (high to medium), r / 0.06
// (medium to low) and r / 0.03 (low to lowest), each at most 512 m; the
// high level has its disc, each other level its ring out to the next, the
// lowest out to kMaxArea, every area at least 1 square metre and at most
// kMaxArea. The four add up to 1.
[[nodiscard]] std::array<double, 4> LevelWeights(double radius);

// The download weight of a shape of `radius` metres whose levels, high to
// lowest, take `bytes` each; a level of 0 bytes is missing and takes the next
// higher one's. Each level's LevelTriangles, weighed by its LevelWeights, set
// against the triangle budget: sum / 250,000 x 15,000.
[[nodiscard]] double DownloadWeight(const std::array<int, 4> &bytes, double radius);

} // namespace veldrake
