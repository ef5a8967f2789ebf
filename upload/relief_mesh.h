#pragma once
// The upload mesh in metres, as it goes into a COLLADA file: the relief's
// triangles with their normals and texture coordinates, closed into a solid
// when the builder asks for a base, and the physics box over the shape.

#include "upload/greedy_triangulation.h"
#include "upload/height_field.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace veldrake {

struct Vec3 {
    float X = 0;
    float Y = 0;
    float Z = 0;
    friend bool operator==(const Vec3 &, const Vec3 &) = default;
};

struct TexCoord {
    float U = 0;
    float V = 0;
    friend bool operator==(const TexCoord &, const TexCoord &) = default;
};

// Triangles index positions and, separately, normals, as COLLADA keeps them:
// a corner of the base shares its position with the relief, so every edge of
// a solid joins exactly two triangles, but has the wall's own normal.
struct ReliefMesh {
    std::vector<Vec3> Positions;
    std::vector<TexCoord> TexCoords; // one for each position
    std::vector<Vec3> Normals;       // of unit length
    // Counter-clockwise seen from outside the shape.
    std::vector<std::array<std::uint32_t, 3>> Triangles;
    std::vector<std::array<std::uint32_t, 3>> TriangleNormals; // one for each triangle

    // The corners the uploader makes of it: distinct pairs of a position and
    // a normal (its texture coordinates go with the position).
    [[nodiscard]] std::size_t Vertices() const;
};

struct MeshBox {
    Vec3 Min;
    Vec3 Max;
    friend bool operator==(const MeshBox &, const MeshBox &) = default;
};

[[nodiscard]] MeshBox BoundsOf(const ReliefMesh &mesh);

// The triangles a base adds below a relief whose outline has `outlineEdges`
// edges: a wall of two for each edge, and a bottom of two for the four
// corners' outline, one for each edge otherwise.
[[nodiscard]] std::size_t BaseTriangles(std::size_t outlineEdges);

// The edges on the field's border of a triangulation of the whole field.
[[nodiscard]] std::size_t OutlineEdges(const FieldMesh &mesh, FieldSize field);

// The relief of `mesh` over `field` in metres: point (i, j) at PointX,
// PointY and its height times the depth; normals shared between the
// triangles of the relief, weighted by their area; texture coordinates
// u = (x + width/2) / width, v = (y + height/2) / height, so the face texture
// lies on the relief as the picture was drawn. With `base` > 0 the outline
// is walled down to z = -base and closed by a flat bottom, whose corners
// take the texture coordinates of the points above them.
[[nodiscard]] ReliefMesh BuildReliefMesh(const HeightField &field, const FieldMesh &mesh, const ReliefSize &size,
                                         double base);

// The physics shape: a box over `bounds`, 12 triangles facing out. A box of a
// flat relief would have no inside, so it is at least kMinPhysicsThickness of
// its longest side thick, upwards from the bottom.
inline constexpr double kMinPhysicsThickness = 0.01;
[[nodiscard]] ReliefMesh BuildPhysicsBox(const MeshBox &bounds);

} // namespace veldrake
