// Greedy insertion: the error bound over every point of the field, held to
// a brute-force measure; the triangles tile the field and face up; the
// budget; and the prefixes the levels of detail are made of.

#include "support/named_cases.h"
#include "upload/greedy_triangulation.h"
#include "upload_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

namespace veldrake::test {
namespace {

using test::PrintTo;

// What a mesh's figures must agree with the brute force to: the library
// finds each triangle's worst point in single precision and measures that
// one point exactly, so another point may lie a few ulps farther out.
constexpr double kMeasureSlack = 1e-6;

// Named by its field and the place of its bound among the four.
struct BoundCase {
    std::string Name;
    NamedField Field;
    double MaxError;
};

std::vector<BoundCase> BoundCases()
{
    std::vector<BoundCase> cases;
    for (const NamedField &f : TestFields()) {
        const double bounds[] = {0.0, 0.002, 0.05, 0.2};
        for (std::size_t b = 0; b < std::size(bounds); ++b)
            cases.push_back({f.Name + "_" + std::to_string(b), f, bounds[b]});
    }
    return cases;
}

class ErrorBoundTest : public testing::TestWithParam<BoundCase> { };

// Without a triangle budget the run stops only when every point is within
// the bound: no point of the field may lie farther from the triangles, and
// the largest error reported is the one the field shows.
TEST_P(ErrorBoundTest, EveryPointIsWithinTheBoundAndTheReportIsTrue)
{
    const BoundCase &c = GetParam();
    GreedyTriangulation run(c.Field.Field);
    run.Refine(c.MaxError, std::size_t{1} << 30);
    const FieldMesh mesh = run.Mesh();
    const std::vector<double> errors = BruteForceErrors(c.Field.Field, mesh);
    double largest = 0;
    for (std::size_t p = 0; p < errors.size(); ++p) {
        ASSERT_GE(errors[p], 0) << "point " << p % static_cast<std::size_t>(c.Field.Field.Columns) << ", "
                                << p / static_cast<std::size_t>(c.Field.Field.Columns) << " lies under no triangle";
        largest = std::max(largest, errors[p]);
    }
    EXPECT_LE(largest, c.MaxError + kMeasureSlack);
    EXPECT_NEAR(mesh.LargestError, largest, kMeasureSlack);
}

INSTANTIATE_TEST_SUITE_P(Fields, ErrorBoundTest, testing::ValuesIn(BoundCases()), test::CaseName);

class TriangulationShapeTest : public testing::TestWithParam<NamedField> { };

// The triangles cover the rectangle of the field once: each faces up, and
// their areas add up to the rectangle's, so none overlaps another and none
// is missing. No point is a vertex twice.
TEST_P(TriangulationShapeTest, TrianglesTileTheFieldFacingUp)
{
    const HeightField &field = GetParam().Field;
    GreedyTriangulation run(field);
    run.Refine(0.01, 400);
    const FieldMesh mesh = run.Mesh();
    std::int64_t area = 0;
    for (const auto &t : mesh.Triangles) {
        const std::int64_t a = TwiceArea(mesh.Points[t[0]], mesh.Points[t[1]], mesh.Points[t[2]]);
        EXPECT_GT(a, 0) << "a triangle faces down or has no area";
        area += a;
    }
    EXPECT_EQ(area, 2 * std::int64_t{field.Columns - 1} * (field.Rows - 1));
    std::set<std::pair<int, int>> seen;
    for (const FieldPoint &p : mesh.Points)
        EXPECT_TRUE(seen.insert({p.Column, p.Row}).second) << "point " << p.Column << ", " << p.Row << " twice";
    EXPECT_EQ(mesh.Triangles.size(), run.Triangles());
}

// The budget caps the triangles; when it is what stops the run, one more
// insertion would have passed it.
TEST_P(TriangulationShapeTest, KeepsToTheTriangleBudget)
{
    for (const std::size_t budget : {2u, 3u, 10u, 101u}) {
        GreedyTriangulation run(GetParam().Field);
        run.Refine(0.0, budget);
        EXPECT_LE(run.Triangles(), budget);
        if (run.LargestError() > 0) {
            EXPECT_GE(run.Triangles() + 2, budget) << "stopped early at " << run.Triangles() << " of " << budget;
        }
    }
}

// A prefix of the run is the triangulation as it stood then: replayed, it
// is the same as a run stopped there, and every prefix's points are among
// the next one's.
TEST_P(TriangulationShapeTest, PrefixesAreTheRunAsItStoodThen)
{
    const HeightField &field = GetParam().Field;
    GreedyTriangulation full(field);
    full.Refine(0.0, 300);
    std::set<std::pair<int, int>> previous;
    for (int k = 0; k <= full.Insertions(); k += std::max(1, full.Insertions() / 7)) {
        GreedyTriangulation stopped(field);
        stopped.Refine(0.0, full.TrianglesAfter(k));
        ASSERT_EQ(stopped.Insertions(), k);
        const FieldMesh replayed = full.MeshAfter(k);
        const FieldMesh direct = stopped.Mesh();
        EXPECT_EQ(replayed.Points, direct.Points) << "after " << k << " insertions";
        EXPECT_EQ(replayed.Triangles, direct.Triangles) << "after " << k << " insertions";
        EXPECT_DOUBLE_EQ(replayed.LargestError, direct.LargestError);
        std::set<std::pair<int, int>> points;
        for (const FieldPoint &p : replayed.Points)
            points.insert({p.Column, p.Row});
        EXPECT_TRUE(std::includes(points.begin(), points.end(), previous.begin(), previous.end()))
            << "a point of an earlier prefix is gone after " << k << " insertions";
        previous = std::move(points);
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, TriangulationShapeTest, testing::ValuesIn(TestFields()), test::CaseName);

// On a field with the zero ring the corners' two triangles lie at height
// zero, so the first point inserted is the highest: every level keeps it,
// and with it the shape's height.
TEST(GreedyTriangulationTest, FirstInsertionIsTheHighestPoint)
{
    for (const NamedField &f : TestFields()) {
        if (f.Name == "flat" || f.Name == "raised_border")
            continue;
        GreedyTriangulation run(f.Field);
        run.Refine(0.0, 4);
        ASSERT_EQ(run.Insertions(), 1) << f.Name;
        const float highest = *std::max_element(f.Field.Heights.begin(), f.Field.Heights.end());
        float top = 0;
        for (const FieldPoint &p : run.Mesh().Points)
            top = std::max(top, f.Field.At(p.Column, p.Row));
        EXPECT_EQ(top, highest) << f.Name;
    }
}

TEST(GreedyTriangulationTest, FlatFieldNeedsOnlyTheCorners)
{
    const HeightField field = FieldOf(30, 20, [](int, int) { return 0.0f; });
    GreedyTriangulation run(field);
    run.Refine(0.0, 1000);
    EXPECT_EQ(run.Insertions(), 0);
    EXPECT_EQ(run.Triangles(), 2u);
    EXPECT_EQ(run.LargestError(), 0.0);
}

// A tilted plane is met exactly by the corners' triangles, however the
// rounding of its slope falls: nothing is inserted.
TEST(GreedyTriangulationTest, PlaneNeedsOnlyTheCorners)
{
    const HeightField field = FieldOf(33, 17, [](int i, int j) {
        return static_cast<float>(i) / 64.0f + static_cast<float>(j) / 32.0f;
    });
    GreedyTriangulation run(field);
    run.Refine(1e-5, 1000);
    EXPECT_EQ(run.Insertions(), 0);
}

} // namespace
} // namespace veldrake::test
