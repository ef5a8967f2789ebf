// The download weight the world will charge: each level's bytes held to a
// plain count of its own (the block laid out by hand and compressed with
// zlib itself, not through Qt), and the viewer's formula held to figures
// worked out by hand.

#include "support/named_cases.h"
#include "upload/download_weight.h"
#include "upload_test_support.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace veldrake::test {
namespace {

using test::PrintTo;

// The level as the uploader sends it, counted plainly: its distinct
// corners in the order the triangles reach them, every value in 16 bits
// little-endian (positions over the box, normals over -1..1, texture
// coordinates over the range used), then the corner numbers of the
// triangles; zlib at level 9, the whole stream counted.
int PlainLevelBytes(const ReliefMesh &mesh)
{
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> number;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> corners;
    std::vector<int> indices;
    for (std::size_t t = 0; t < mesh.Triangles.size(); ++t)
        for (int k = 0; k < 3; ++k) {
            const std::pair<std::uint32_t, std::uint32_t> corner{mesh.Triangles[t][static_cast<std::size_t>(k)],
                                                                 mesh.TriangleNormals[t][static_cast<std::size_t>(k)]};
            if (!number.count(corner)) {
                number[corner] = static_cast<int>(corners.size());
                corners.push_back(corner);
            }
            indices.push_back(number[corner]);
        }
    double lo[3] = {1e30, 1e30, 1e30}, hi[3] = {-1e30, -1e30, -1e30};
    for (const Vec3 &p : mesh.Positions) {
        const double v[3] = {p.X, p.Y, p.Z};
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], v[a]);
            hi[a] = std::max(hi[a], v[a]);
        }
    }
    double ulo = 1e30, uhi = -1e30, vlo = 1e30, vhi = -1e30;
    for (const auto &[p, n] : corners) {
        ulo = std::min<double>(ulo, mesh.TexCoords[p].U);
        uhi = std::max<double>(uhi, mesh.TexCoords[p].U);
        vlo = std::min<double>(vlo, mesh.TexCoords[p].V);
        vhi = std::max<double>(vhi, mesh.TexCoords[p].V);
    }
    std::vector<unsigned char> block;
    const auto put = [&](long value) {
        block.push_back(static_cast<unsigned char>(value & 0xff));
        block.push_back(static_cast<unsigned char>((value >> 8) & 0xff));
    };
    const auto q = [](double v, double low, double high) {
        return high > low ? std::lround((v - low) / (high - low) * 65535) : 0L;
    };
    for (const auto &[p, n] : corners) {
        const Vec3 &v = mesh.Positions[p];
        put(q(v.X, lo[0], hi[0]));
        put(q(v.Y, lo[1], hi[1]));
        put(q(v.Z, lo[2], hi[2]));
    }
    for (const auto &[p, n] : corners) {
        const Vec3 &v = mesh.Normals[n];
        put(q(v.X, -1, 1));
        put(q(v.Y, -1, 1));
        put(q(v.Z, -1, 1));
    }
    for (const auto &[p, n] : corners) {
        put(q(mesh.TexCoords[p].U, ulo, uhi));
        put(q(mesh.TexCoords[p].V, vlo, vhi));
    }
    for (const int i : indices)
        put(i);
    uLongf size = compressBound(static_cast<uLong>(block.size()));
    std::vector<Bytef> out(size);
    EXPECT_EQ(compress2(out.data(), &size, block.data(), static_cast<uLong>(block.size()), 9), Z_OK);
    return static_cast<int>(size);
}

struct LevelCase {
    std::string Name;
    ReliefMesh Mesh;
};

std::vector<LevelCase> LevelCases()
{
    std::vector<LevelCase> cases;
    cases.push_back({"physics_box", BuildPhysicsBox({{-0.5f, -0.25f, 0}, {0.5f, 0.25f, 0.1f}})});
    const std::vector<NamedField> fields = TestFields();
    for (const std::size_t f : {0u, 1u, 4u}) {
        GreedyTriangulation run(fields[f].Field);
        run.Refine(0.0, 120);
        for (const double base : {0.0, 0.03})
            cases.push_back({fields[f].Name + (base > 0 ? "_with_base" : ""),
                             BuildReliefMesh(fields[f].Field, run.Mesh(), {1.0, 0.75, 0.1}, base)});
    }
    return cases;
}

class LevelBytesTest : public testing::TestWithParam<LevelCase> { };

TEST_P(LevelBytesTest, MatchesAPlainCount)
{
    EXPECT_EQ(EstimateLevelBytes(GetParam().Mesh), PlainLevelBytes(GetParam().Mesh));
}

INSTANTIATE_TEST_SUITE_P(Meshes, LevelBytesTest, testing::ValuesIn(LevelCases()), test::CaseName);

// ---------------------------------------------------------------------------
// The viewer's formula

struct WeightCase {
    const char *Name;
    std::array<int, 4> Bytes; // high, medium, low, lowest
    double Radius;
    double Expected;
};

// Worked by hand:
// r = 0.5: distances 2.0833, 8.3333, 16.6667 m; discs 13.635, 218.17,
//   872.66 m^2; weights (13.635, 204.53, 654.50, 102071.3) / 102944.
// r = 10: distances 41.667, 166.67, 333.33 m; discs 5454.2, 87266.5 and
//   102944 (capped); rings 5454.2, 81812.2, 15677.5, and 0 raised to 1.
// r = 200: every distance 512 m, every disc capped: the high level has the
//   whole area and each ring 1 m^2.
class DownloadWeightTest : public testing::TestWithParam<WeightCase> { };

TEST_P(DownloadWeightTest, IsTheViewersFormula)
{
    const WeightCase &c = GetParam();
    EXPECT_NEAR(DownloadWeight(c.Bytes, c.Radius), c.Expected, 1e-3 * std::max(1.0, c.Expected));
}

constexpr double kScale = 15000.0 / 250000.0;

INSTANTIATE_TEST_SUITE_P(Shapes, DownloadWeightTest,
                         testing::Values(
                             // (1600-384)/16 = 76 high, 36 medium, 16 low, 4 lowest triangles.
                             WeightCase{"half_metre",
                                        {1600, 960, 640, 448},
                                        0.5,
                                        (76 * 13.635 + 36 * 204.53 + 16 * 654.50 + 4 * 102071.3) / 102944 * kScale},
                             // Below 384 + 16 bytes a level counts one triangle.
                             WeightCase{"tiny_levels_count_one_triangle", {100, 50, 20, 10}, 0.5, 1 * kScale},
                             // A missing level takes the next higher one's bytes: 16 and 8
                             // triangles.
                             WeightCase{"missing_levels",
                                        {640, 0, 512, 0},
                                        0.5,
                                        (16 * 13.635 + 16 * 204.53 + 8 * 654.50 + 8 * 102071.3) / 102944 * kScale},
                             WeightCase{"ten_metres",
                                        {16384 + 384, 4096 + 384, 1024 + 384, 400},
                                        10,
                                        (1024 * 5454.2 + 256 * 81812.2 + 64 * 15677.5 + 1 * 1) / 102945 * kScale},
                             WeightCase{"far_larger_than_any_distance",
                                        {16384 + 384, 4096 + 384, 1024 + 384, 400},
                                        200,
                                        (1024 * 102944.0 + 256 + 64 + 1) / 102947 * kScale}),
                         test::CaseName);

TEST(DownloadWeightTest, WeightsShareTheRegion)
{
    for (const float r : {0.05f, 0.5f, 3.0f, 40.0f}) {
        const std::array<double, 4> w = LevelWeights(r);
        EXPECT_NEAR(w[0] + w[1] + w[2] + w[3], 1.0, 1e-12) << r;
        EXPECT_NEAR(ShapeRadius({{-r, -r, -r}, {r, r, r}}), r * std::sqrt(3.0), 1e-6);
    }
}

} // namespace
} // namespace veldrake::test
