// The upload mesh in metres: where its points lie, its texture coordinates
// and normals, the solid a base makes of it (closed, facing out, holding the
// volume it should), and the physics box the viewer accepts.

#include "support/named_cases.h"
#include "upload/relief_mesh.h"
#include "upload_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace veldrake::test {
namespace {

using test::PrintTo;

struct Built {
    HeightField field;
    FieldMesh triangles;
    ReliefMesh mesh;
};

Built Build(const HeightField &field, double base, const ReliefSize &size = {1.5, 1.0, 0.1}, std::size_t budget = 300)
{
    GreedyTriangulation run(field);
    run.Refine(0.0, budget);
    Built built{field, run.Mesh(), {}};
    built.mesh = BuildReliefMesh(field, built.triangles, size, base);
    return built;
}

// The volume under the relief's triangles down to z = -base: the prisms
// under each triangle, from their corners' mean height.
double VolumeBelow(const Built &built, const ReliefSize &size, double base)
{
    const double dx = size.Width / (built.field.Columns - 1), dy = size.Height / (built.field.Rows - 1);
    double volume = 0;
    for (const auto &t : built.triangles.Triangles) {
        const FieldPoint &a = built.triangles.Points[t[0]], &b = built.triangles.Points[t[1]],
                         &c = built.triangles.Points[t[2]];
        const double area = static_cast<double>(TwiceArea(a, b, c)) / 2 * dx * dy;
        const double mean = (built.field.At(a.Column, a.Row) + built.field.At(b.Column, b.Row)
                             + built.field.At(c.Column, c.Row))
            / 3 * size.Depth;
        volume += area * (mean + base);
    }
    return volume;
}

TEST(ReliefMeshTest, PointsLieWhereTheFieldPlacesThemWithTheirTextureCoordinates)
{
    const ReliefSize size{1.5, 1.0, 0.2};
    const Built built = Build(TestFields()[4].Field, 0, size);
    const FieldSize fieldSize{built.field.Columns, built.field.Rows};
    ASSERT_EQ(built.mesh.Positions.size(), built.triangles.Points.size());
    ASSERT_EQ(built.mesh.TexCoords.size(), built.mesh.Positions.size());
    for (std::size_t v = 0; v < built.triangles.Points.size(); ++v) {
        const FieldPoint &p = built.triangles.Points[v];
        const Vec3 &q = built.mesh.Positions[v];
        EXPECT_FLOAT_EQ(q.X, static_cast<float>(PointX(size, fieldSize, p.Column)));
        EXPECT_FLOAT_EQ(q.Y, static_cast<float>(PointY(size, fieldSize, p.Row)));
        EXPECT_FLOAT_EQ(q.Z, static_cast<float>(built.field.At(p.Column, p.Row) * size.Depth));
        // The face texture lies over the whole relief as the picture was drawn.
        const TexCoord &t = built.mesh.TexCoords[v];
        EXPECT_NEAR(t.U, (q.X + size.Width / 2) / size.Width, 1e-6);
        EXPECT_NEAR(t.V, (q.Y + size.Height / 2) / size.Height, 1e-6);
    }
}

TEST(ReliefMeshTest, TrianglesFaceUpAndNormalsAreUnitAndUpward)
{
    for (const NamedField &f : TestFields()) {
        const Built built = Build(f.Field, 0);
        for (const auto &t : built.mesh.Triangles)
            EXPECT_GT(FaceNormal(built.mesh, t)[2], 0) << f.Name;
        for (const Vec3 &n : built.mesh.Normals) {
            EXPECT_NEAR(std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z), 1.0, 1e-5) << f.Name;
            EXPECT_GT(n.Z, 0) << f.Name;
        }
        EXPECT_EQ(built.mesh.TriangleNormals, built.mesh.Triangles) << f.Name << ": the relief shares its normals";
    }
    const Built flat = Build(TestFields()[0].Field, 0);
    for (const Vec3 &n : flat.mesh.Normals)
        EXPECT_EQ(n, (Vec3{0, 0, 1}));
}

class ReliefBaseTest : public testing::TestWithParam<NamedField> { };

// With a base the relief is a solid: every edge joins exactly two
// triangles, which run along it in opposite directions, so the surface is
// closed and faces one way throughout; it faces out (the volume is
// positive) and encloses what lies under the relief down to -base.
TEST_P(ReliefBaseTest, BaseClosesTheReliefIntoASolid)
{
    const ReliefSize size{1.5, 1.0, 0.1};
    const double base = 0.05;
    const Built built = Build(GetParam().Field, base, size);
    for (const auto &[edge, use] : EdgesOf(built.mesh))
        EXPECT_TRUE(use.Forward == 1 && use.Backward == 1) << "edge " << edge.first << "-" << edge.second << " has "
                                                           << use.Forward << " + " << use.Backward << " triangles";
    EXPECT_NEAR(SignedVolume(built.mesh), VolumeBelow(built, size, base), 1e-6);

    // The walls stand on the outline, the bottom at -base, and every wall
    // or bottom triangle has an area and its own outward normal.
    const MeshBox box = BoundsOf(built.mesh);
    EXPECT_FLOAT_EQ(box.Min.Z, static_cast<float>(-base));
    EXPECT_FLOAT_EQ(box.Min.X, -0.75f);
    EXPECT_FLOAT_EQ(box.Max.Y, 0.5f);
    const std::size_t top = built.triangles.Triangles.size();
    EXPECT_EQ(built.mesh.Triangles.size() - top,
              BaseTriangles(OutlineEdges(built.triangles, {built.field.Columns, built.field.Rows})));
    for (std::size_t t = top; t < built.mesh.Triangles.size(); ++t) {
        const std::array<double, 3> n = FaceNormal(built.mesh, built.mesh.Triangles[t]);
        const Vec3 &given = built.mesh.Normals[built.mesh.TriangleNormals[t][0]];
        const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        ASSERT_GT(length, 1e-9) << "a wall or bottom triangle has no area";
        EXPECT_NEAR(n[0] / length, given.X, 1e-5);
        EXPECT_NEAR(n[1] / length, given.Y, 1e-5);
        EXPECT_NEAR(n[2] / length, given.Z, 1e-5);
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, ReliefBaseTest, testing::ValuesIn(TestFields()), test::CaseName);

// Without a base the relief is a sheet: its open edges are the outline and
// nothing else.
TEST(ReliefMeshTest, WithoutBaseOnlyTheOutlineIsOpen)
{
    const Built built = Build(TestFields()[2].Field, 0);
    int open = 0;
    for (const auto &[edge, use] : EdgesOf(built.mesh)) {
        if (use.Forward + use.Backward == 1)
            ++open;
        else
            EXPECT_TRUE(use.Forward == 1 && use.Backward == 1);
    }
    EXPECT_EQ(static_cast<std::size_t>(open), OutlineEdges(built.triangles, {built.field.Columns, built.field.Rows}));
}

// The viewer refuses a physics shape with a degenerate triangle: the
// squared cross product of two edges below 1e-7, with the coordinates
// normalised to the shape's box and halved.
bool DegenerateForTheViewer(const ReliefMesh &mesh, const std::array<std::uint32_t, 3> &t)
{
    const MeshBox box = BoundsOf(mesh);
    const auto normalised = [&](const Vec3 &p) {
        const auto axis = [](float v, float low, float high) {
            return high > low ? (2.0 * (v - low) / (high - low) - 1.0) * 0.5 : 0.0;
        };
        return std::array<double, 3>{axis(p.X, box.Min.X, box.Max.X), axis(p.Y, box.Min.Y, box.Max.Y),
                                     axis(p.Z, box.Min.Z, box.Max.Z)};
    };
    const auto a = normalised(mesh.Positions[t[0]]), b = normalised(mesh.Positions[t[1]]),
               c = normalised(mesh.Positions[t[2]]);
    const double ux = b[0] - a[0], uy = b[1] - a[1], uz = b[2] - a[2];
    const double vx = c[0] - a[0], vy = c[1] - a[1], vz = c[2] - a[2];
    const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
    return cx * cx + cy * cy + cz * cz < 1e-7;
}

struct BoxCase {
    const char *Name;
    MeshBox Bounds;
};

class PhysicsBoxTest : public testing::TestWithParam<BoxCase> { };

TEST_P(PhysicsBoxTest, TwelveOutwardTrianglesNoneDegenerate)
{
    const ReliefMesh box = BuildPhysicsBox(GetParam().Bounds);
    ASSERT_EQ(box.Triangles.size(), 12u);
    for (const auto &t : box.Triangles)
        EXPECT_FALSE(DegenerateForTheViewer(box, t));
    for (const auto &[edge, use] : EdgesOf(box))
        EXPECT_TRUE(use.Forward == 1 && use.Backward == 1);
    EXPECT_GT(SignedVolume(box), 0);
    const MeshBox made = BoundsOf(box);
    const MeshBox &asked = GetParam().Bounds;
    EXPECT_EQ(made.Min, asked.Min);
    EXPECT_EQ(made.Max.X, asked.Max.X);
    EXPECT_EQ(made.Max.Y, asked.Max.Y);
    // A flat relief's box keeps an inside.
    EXPECT_GE(made.Max.Z - made.Min.Z,
              static_cast<float>(kMinPhysicsThickness) * std::max(asked.Max.X - asked.Min.X, asked.Max.Y - asked.Min.Y)
                  * 0.999f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhysicsBoxTest,
                         testing::Values(BoxCase{"relief", {{-0.5f, -0.33f, 0}, {0.5f, 0.33f, 0.1f}}},
                                         BoxCase{"with_base", {{-0.5f, -0.33f, -0.2f}, {0.5f, 0.33f, 0.1f}}},
                                         BoxCase{"flat_picture", {{-0.5f, -0.33f, 0}, {0.5f, 0.33f, 0}}},
                                         BoxCase{"long_sign", {{-8, -0.25f, 0}, {8, 0.25f, 0.002f}}}),
                         test::CaseName);

} // namespace
} // namespace veldrake::test
