/*
 * Turns the grid points and triangles of a triangulated field into indexed geometry in metres,
 * with positions, texture coordinates and normals in separate arrays tied together by index. The
 * relief comes first, so in its part of the arrays a point, its position and its normal share one
 * index. A base is appended after it: the border points are put in order round the outline, copied
 * downwards and joined by walls and a bottom. The bounds of a finished mesh can then be taken and
 * given to the box builder, which needs nothing else from the relief. Sums and cross products are
 * done in double and narrowed to float only when stored.
 */
#include "relief_mesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace veldrake {

namespace {

struct Vec3d {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

Vec3d Sub(const Vec3d &a, const Vec3d &b)
{
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}

Vec3d Cross(const Vec3d &a, const Vec3d &b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

Vec3 Unit(const Vec3d &v)
{
    const double length = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
    // A zero length, or one that is not a number, fails this test and gives straight up, so there
    // is no division by zero.
    if (!(length > 0))
        return {0, 0, 1};
    return {static_cast<float>(v.X / length), static_cast<float>(v.Y / length), static_cast<float>(v.Z / length)};
}

Vec3d Widen(const Vec3 &v)
{
    return {v.X, v.Y, v.Z};
}

// The points of a triangulation on the field's border, counter-clockwise
// seen from above: along the bottom row left to right, up the right column,
// along the top row right to left, down the left column.
std::vector<std::uint32_t> Outline(const FieldMesh &mesh, FieldSize field)
{
    const int right = field.Columns - 1;
    const int bottom = field.Rows - 1;
    // Position along the outline, from the bottom-left corner; -1 inside.
    const auto along = [&](const FieldPoint &p) -> long long {
        // Each corner passes two of the tests below, but both give the same number, so their order
        // does not matter. With 5 columns and 4 rows, w is 4 and h is 3: the corners are at 0, 4,
        // 7 and 11, and the point in column 0, row 2 is at 13.
        const long long w = right, h = bottom;
        if (p.Row == bottom)
            return p.Column;
        if (p.Column == right)
            return w + (bottom - p.Row);
        if (p.Row == 0)
            return w + h + (right - p.Column);
        if (p.Column == 0)
            return 2 * w + h + p.Row;
        return -1;
    };
    std::vector<std::pair<long long, std::uint32_t>> border;
    for (std::uint32_t i = 0; i < mesh.Points.size(); ++i)
        if (const long long a = along(mesh.Points[i]); a >= 0)
            border.emplace_back(a, i);
    // Mesh points come in no promised order round the border; sorting by position makes neighbours
    // in the list neighbours on the outline, which the walls rely on.
    std::sort(border.begin(), border.end());
    std::vector<std::uint32_t> outline;
    outline.reserve(border.size());
    for (const auto &[position, index] : border)
        outline.push_back(index);
    return outline;
}

} // namespace

std::size_t ReliefMesh::Vertices() const
{
    // Corners that share a position but not a normal count separately: a box has 8 positions and 6
    // normals, and its 36 triangle corners reduce to 24 pairs.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> corners;
    corners.reserve(3 * Triangles.size());
    for (std::size_t t = 0; t < Triangles.size(); ++t)
        for (int k = 0; k < 3; ++k)
            corners.emplace_back(Triangles[t][static_cast<std::size_t>(k)],
                                 TriangleNormals[t][static_cast<std::size_t>(k)]);
    std::sort(corners.begin(), corners.end());
    return static_cast<std::size_t>(std::unique(corners.begin(), corners.end()) - corners.begin());
}

MeshBox BoundsOf(const ReliefMesh &mesh)
{
    if (mesh.Positions.empty())
        return {};
    // Starting from a real point matters: a box started at zero would always take in the origin.
    MeshBox box{mesh.Positions.front(), mesh.Positions.front()};
    for (const Vec3 &p : mesh.Positions) {
        box.Min = {std::min(box.Min.X, p.X), std::min(box.Min.Y, p.Y), std::min(box.Min.Z, p.Z)};
        box.Max = {std::max(box.Max.X, p.X), std::max(box.Max.Y, p.Y), std::max(box.Max.Z, p.Z)};
    }
    return box;
}

std::size_t BaseTriangles(std::size_t outlineEdges)
{
    // Must agree with what BuildReliefMesh appends, since callers take this number off their
    // triangle budget beforehand. Four edges give 8 + 2 = 10, six give 12 + 6 = 18.
    return 2 * outlineEdges + (outlineEdges == 4 ? 2 : outlineEdges);
}

std::size_t OutlineEdges(const FieldMesh &mesh, FieldSize field)
{
    // The outline is a closed loop, so it has as many edges as points.
    return Outline(mesh, field).size();
}

ReliefMesh BuildReliefMesh(const HeightField &field, const FieldMesh &mesh, const ReliefSize &size, double base)
{
    const FieldSize fieldSize{field.Columns, field.Rows};
    ReliefMesh out;
    out.Positions.reserve(mesh.Points.size());
    out.TexCoords.reserve(mesh.Points.size());
    for (const FieldPoint &p : mesh.Points) {
        out.Positions.push_back({static_cast<float>(PointX(size, fieldSize, p.Column)),
                                 static_cast<float>(PointY(size, fieldSize, p.Row)),
                                 static_cast<float>(static_cast<double>(field.At(p.Column, p.Row)) * size.Depth)});
        // Rows count down from the top but v counts up, so row 0 gets v = 1 and the last row v =
        // 0.
        out.TexCoords.push_back({static_cast<float>(static_cast<double>(p.Column) / (field.Columns - 1)),
                                 static_cast<float>(1.0 - static_cast<double>(p.Row) / (field.Rows - 1))});
    }

    // Each point's normal: the sum of its triangles' cross products, which
    // are as long as twice their areas.
    std::vector<Vec3d> sums(mesh.Points.size());
    for (const auto &t : mesh.Triangles) {
        const Vec3d a = Widen(out.Positions[t[0]]);
        // Left at its full length so that larger triangles weigh more in the sum; it points up
        // when the triangle is counter-clockwise seen from above.
        const Vec3d n = Cross(Sub(Widen(out.Positions[t[1]]), a), Sub(Widen(out.Positions[t[2]]), a));
        for (const std::uint32_t v : t) {
            sums[v].X += n.X;
            sums[v].Y += n.Y;
            sums[v].Z += n.Z;
        }
    }
    out.Normals.reserve(sums.size());
    for (const Vec3d &s : sums)
        out.Normals.push_back(Unit(s));
    out.Triangles = mesh.Triangles;
    // Normals were pushed in point order, so the same indices serve for both. This stops being
    // true for what the base adds.
    out.TriangleNormals = mesh.Triangles;

    if (!(base > 0))
        return out;

    // The base: below each outline point another at z = -base; a wall of two
    // triangles for each outline edge, facing out, and a bottom facing down.
    const std::vector<std::uint32_t> outline = Outline(mesh, fieldSize);
    // The copy of outline[e] gets index below + e, which the walls and the bottom both count on.
    const auto below = static_cast<std::uint32_t>(out.Positions.size());
    for (const std::uint32_t v : outline) {
        const Vec3 top = out.Positions[v];
        out.Positions.push_back({top.X, top.Y, static_cast<float>(-base)});
        out.TexCoords.push_back(out.TexCoords[v]);
    }
    const std::size_t n = outline.size();
    for (std::size_t e = 0; e < n; ++e) {
        // The last edge wraps round to the first point and closes the wall.
        const std::size_t f = (e + 1) % n;
        const std::uint32_t ta = outline[e], tb = outline[f];
        const auto ba = static_cast<std::uint32_t>(below + e), bb = static_cast<std::uint32_t>(below + f);
        const Vec3d d = Sub(Widen(out.Positions[tb]), Widen(out.Positions[ta]));
        const auto wall = static_cast<std::uint32_t>(out.Normals.size());
        // The outline runs counter-clockwise, so turning an edge a quarter clockwise points it
        // outwards: along the bottom row d is (+, 0) and the normal is (0, -1).
        out.Normals.push_back(Unit({d.Y, -d.X, 0}));
        out.Triangles.push_back({ba, bb, tb});
        // Runs the top edge from tb to ta, against the relief's own direction, as two triangles
        // sharing an edge must to face the same way out.
        out.Triangles.push_back({ba, tb, ta});
        out.TriangleNormals.push_back({wall, wall, wall});
        out.TriangleNormals.push_back({wall, wall, wall});
    }
    const auto down = static_cast<std::uint32_t>(out.Normals.size());
    out.Normals.push_back({0, 0, -1});
    if (n == 4) {
        // Seen from above, the copies run counter-clockwise, so the bottom takes them in reverse
        // to face down.
        out.Triangles.push_back({below, below + 2, below + 1});
        out.Triangles.push_back({below, below + 3, below + 2});
        out.TriangleNormals.push_back({down, down, down});
        out.TriangleNormals.push_back({down, down, down});
        return out;
    }
    // More points than the corners on the outline lie in line along its
    // sides; a fan from the bottom's centre gives every one a triangle with
    // an area.
    const auto centre = static_cast<std::uint32_t>(out.Positions.size());
    // PointX and PointY centre the relief on the origin, so the bottom's middle is at x = y = 0
    // and takes the middle of the texture.
    out.Positions.push_back({0, 0, static_cast<float>(-base)});
    out.TexCoords.push_back({0.5f, 0.5f});
    for (std::size_t e = 0; e < n; ++e) {
        const auto ba = static_cast<std::uint32_t>(below + e), bb = static_cast<std::uint32_t>(below + (e + 1) % n);
        out.Triangles.push_back({centre, bb, ba});
        out.TriangleNormals.push_back({down, down, down});
    }
    return out;
}

ReliefMesh BuildPhysicsBox(const MeshBox &bounds)
{
    MeshBox box = bounds;
    const float longest = std::max({box.Max.X - box.Min.X, box.Max.Y - box.Min.Y, box.Max.Z - box.Min.Z});
    // Only the top moves, and only if the box is too thin: one of 2 by 1 by 0 metres becomes 0.02
    // thick, while one already 0.1 thick stays as it is.
    box.Max.Z = std::max(box.Max.Z, box.Min.Z + static_cast<float>(kMinPhysicsThickness) * longest);

    ReliefMesh out;
    // Corner k: x from bit 0, y from bit 1, z from bit 2.
    for (int k = 0; k < 8; ++k) {
        // Corner 5, for example, is binary 101: largest x, smallest y, largest z. The table of
        // sides below depends on this numbering.
        const Vec3 p{(k & 1) ? box.Max.X : box.Min.X, (k & 2) ? box.Max.Y : box.Min.Y, (k & 4) ? box.Max.Z : box.Min.Z};
        out.Positions.push_back(p);
        const float w = box.Max.X - box.Min.X, h = box.Max.Y - box.Min.Y;
        // A side without extent gets 0 instead of a division by zero. Height plays no part, so a
        // top corner has the coordinates of the one below it.
        out.TexCoords.push_back({w > 0 ? (p.X - box.Min.X) / w : 0.0f, h > 0 ? (p.Y - box.Min.Y) / h : 0.0f});
    }
    // Each side as four corners counter-clockwise seen from outside, with its
    // normal.
    struct Side {
        std::array<std::uint32_t, 4> Corners;
        Vec3 Normal;
    };
    const std::array<Side, 6> sides{{
        {{0, 2, 3, 1}, {0, 0, -1}}, // bottom
        {{4, 5, 7, 6}, {0, 0, 1}},  // top
        {{0, 1, 5, 4}, {0, -1, 0}}, // front, y = min
        {{3, 2, 6, 7}, {0, 1, 0}},  // back, y = max
        {{2, 0, 4, 6}, {-1, 0, 0}}, // left, x = min
        {{1, 3, 7, 5}, {1, 0, 0}},  // right, x = max
    }};
    for (const Side &side : sides) {
        const auto normal = static_cast<std::uint32_t>(out.Normals.size());
        out.Normals.push_back(side.Normal);
        const auto &c = side.Corners;
        // Both triangles start at the first corner and keep the side's order, so both face out.
        out.Triangles.push_back({c[0], c[1], c[2]});
        out.Triangles.push_back({c[0], c[2], c[3]});
        out.TriangleNormals.push_back({normal, normal, normal});
        out.TriangleNormals.push_back({normal, normal, normal});
    }
    return out;
}

} // namespace veldrake
