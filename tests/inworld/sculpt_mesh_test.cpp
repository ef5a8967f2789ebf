// The grid the world's viewer builds from a sculpt map: its size at each level
// of detail, which pixel every point comes from, how the edges are stitched,
// which way the triangles face, the reduction of a lossy map and the
// placeholder sphere.

#include "inworld/sculpt_map.h"
#include "inworld/sculpt_mesh.h"
#include "inworld_test_support.h"
#include "support/named_cases.h"
#include "world_sampling_reference.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace veldrake::test {
namespace {

using test::PrintTo;

// The smallest and largest X and Y of a mesh's points.
struct PointExtent {
    float minX = 1, maxX = -1, minY = 1, maxY = -1;
};

[[nodiscard]] PointExtent Extent(const SculptMesh &mesh)
{
    PointExtent extent;
    for (const MeshPoint &p : mesh.Points) {
        extent.minX = std::min(extent.minX, p.X);
        extent.maxX = std::max(extent.maxX, p.X);
        extent.minY = std::min(extent.minY, p.Y);
        extent.maxY = std::max(extent.maxY, p.Y);
    }
    return extent;
}

std::string PointText(const MeshPoint &p)
{
    return "(" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ", " + std::to_string(p.Z) + ")";
}

// A map whose every pixel tells where it lies: red the column, green the row
// (both spread over 0..255), blue a mixture of both, so that a point taken
// from any other pixel shows.
QImage CoordinateMap(int width, int height)
{
    return DrawnMap(width, height, [width, height](int x, int row) {
        return qRgb(x * 256 / width, row * 256 / height, (x * 37 + row * 91) % 256);
    });
}

// ---------------------------------------------------------------------------
// Grid size

struct GridSizeCase {
    const char *Name;
    QSize Map;
    int Level;
    int PathPoints;    // along the map's height
    int ProfilePoints; // along its width
};

class WorldGridSizeTest : public testing::TestWithParam<GridSizeCase> { };

// Worked out by hand from the viewer's rules: vertices = min(sides^2,
// area / 4), S = max(4, int(sqrt(vertices / ratio))), T = max(4, vertices
// div S), S = vertices div T.
TEST_P(WorldGridSizeTest, PointsAlongHeightAndWidth)
{
    const GridSizeCase &c = GetParam();
    SculptOptions options;
    options.Level = c.Level;
    const SculptMesh mesh = BuiltMesh(CoordinateMap(c.Map.width(), c.Map.height()), options);
    EXPECT_EQ(mesh.PathPoints(), c.PathPoints);
    EXPECT_EQ(mesh.ProfilePoints(), c.ProfilePoints);
    EXPECT_EQ(mesh.Points.size(), static_cast<std::size_t>(c.PathPoints) * static_cast<std::size_t>(c.ProfilePoints));
    EXPECT_EQ(mesh.Triangles.size(),
              2 * static_cast<std::size_t>(c.PathPoints - 1) * static_cast<std::size_t>(c.ProfilePoints - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Maps, WorldGridSizeTest,
    testing::Values(GridSizeCase{"Map64Level0", {64, 64}, 0, 7, 7}, GridSizeCase{"Map64Level1", {64, 64}, 1, 9, 9},
                    GridSizeCase{"Map64Level2", {64, 64}, 2, 17, 17}, GridSizeCase{"Map64Level3", {64, 64}, 3, 33, 33},
                    GridSizeCase{"Map128Level3", {128, 128}, 3, 33, 33},
                    GridSizeCase{"Map256Level3", {256, 256}, 3, 33, 33},
                    GridSizeCase{"Wide64x32Level3", {64, 32}, 3, 17, 33},
                    GridSizeCase{"Wide64x32Level0", {64, 32}, 0, 5, 10},
                    GridSizeCase{"Tall32x64Level3", {32, 64}, 3, 33, 17},
                    // Area 16384 is stored lossless: read whole, 64 cells across.
                    GridSizeCase{"Wide256x64Level3", {256, 64}, 3, 17, 65},
                    GridSizeCase{"Small8x8Level3", {8, 8}, 3, 5, 5}, GridSizeCase{"Small8x8Level0", {8, 8}, 0, 5, 5},
                    // The smallest map with a grid: 4 vertices, so S = 4 div 4.
                    GridSizeCase{"Smallest4x4", {4, 4}, 3, 2, 5}, GridSizeCase{"Line16x1", {16, 1}, 3, 2, 5}),
    test::CaseName);

// ---------------------------------------------------------------------------
// Every point against the separate reading of the rules

struct ReferenceMap {
    const char *Name;
    int Width;
    int Height;
};

// The sizes a builder uploads, and two where single precision decides a
// pixel: on a 44 x 8 map at levels 2 and 3, t = 13 of T = 22 gives 13 / 22 x
// 44 = 26 exactly, but 25 in single precision; likewise s = 13 of S = 22 on
// an 8 x 44 map.
const ReferenceMap kReferenceMaps[] =
    {{"Map64", 64, 64},  {"Map128", 128, 128},           {"Map256", 256, 256},          {"Wide64x32", 64, 32},
     {"Small8x8", 8, 8}, {"SinglePrecision44x8", 44, 8}, {"SinglePrecision8x44", 8, 44}};
constexpr int kReferenceMapCount = static_cast<int>(std::size(kReferenceMaps));

struct Flags {
    const char *Name;
    bool Mirror;
    bool InsideOut;
};

const Flags kFlags[] = {{"NoFlags", false, false},
                        {"Mirror", true, false},
                        {"InsideOut", false, true},
                        {"MirrorInsideOut", true, true}};

using ReferenceCase = std::tuple<int, int, Stitching, int>; // map, level, stitching, flags

const QImage &CachedCoordinateMap(int index)
{
    static std::map<int, QImage> maps;
    auto found = maps.find(index);
    if (found == maps.end())
        found = maps.emplace(index, CoordinateMap(kReferenceMaps[index].Width, kReferenceMaps[index].Height)).first;
    return found->second;
}

// The structured binding's commas would split a macro's arguments, so the
// name is made here.
std::string ReferenceCaseName(const testing::TestParamInfo<ReferenceCase> &info)
{
    QString stitch = StitchingName(std::get<2>(info.param));
    stitch[0] = stitch[0].toUpper();
    return std::string(kReferenceMaps[std::get<0>(info.param)].Name) + "Level" + std::to_string(std::get<1>(info.param))
        + stitch.toStdString() + kFlags[std::get<3>(info.param)].Name;
}

class AgreesWithReferenceTest : public testing::TestWithParam<ReferenceCase> { };

TEST_P(AgreesWithReferenceTest, SameGridAndEveryPointBitForBit)
{
    const auto [mapIndex, level, stitching, flagIndex] = GetParam();
    const QImage &map = CachedCoordinateMap(mapIndex);
    SculptOptions options;
    options.Level = level;
    options.Stitch = stitching;
    options.Mirror = kFlags[flagIndex].Mirror;
    options.InsideOut = kFlags[flagIndex].InsideOut;

    const std::optional<ReferenceGrid> expected = ReferenceSample(map, level, stitching, options.Mirror,
                                                                  options.InsideOut);
    ASSERT_TRUE(expected.has_value());
    const SculptMesh mesh = BuiltMesh(map, options);
    ASSERT_EQ(mesh.S, expected->S);
    ASSERT_EQ(mesh.T, expected->T);
    EXPECT_EQ(mesh.ReadSize, expected->Read);
    EXPECT_EQ(mesh.Approximate, expected->Lossy);
    ASSERT_EQ(mesh.Points.size(), expected->Points.size());
    int wrong = 0;
    for (int s = 0; s <= mesh.S; ++s)
        for (int t = 0; t <= mesh.T; ++t) {
            const auto &e = expected->Points[static_cast<std::size_t>(s) * (mesh.T + 1) + t];
            const MeshPoint &got = mesh.At(s, t);
            if ((got.X != e[0] || got.Y != e[1] || got.Z != e[2]) && wrong++ < 3)
                ADD_FAILURE() << "point (s " << s << ", t " << t << "): expected " << PointText({e[0], e[1], e[2]})
                              << " but got " << PointText(got);
        }
    EXPECT_EQ(wrong, 0) << "points that differ";
}

INSTANTIATE_TEST_SUITE_P(MapsLevelsStitchingsFlags, AgreesWithReferenceTest,
                         testing::Combine(testing::Range(0, kReferenceMapCount), testing::Range(0, 4),
                                          testing::Values(Stitching::Plane, Stitching::Cylinder, Stitching::Torus,
                                                          Stitching::Sphere),
                                          testing::Range(0, 4)),
                         ReferenceCaseName);

// ---------------------------------------------------------------------------
// Point order and the edges of the grid

// On a texture made by VELDRAKE the profile runs along X and the path along
// Y: the points go across each row from left to right, row after row from the
// bottom up, from the corner (-0.5, -0.5) to (0.5, 0.5), on the ring of zero
// height.
TEST(SculptMeshPointOrder, AcrossEachRowThenUpRowByRow)
{
    const SculptMesh mesh = BuiltMesh(VeldrakeTexture(HillPicture(), 64), SculptOptions{});
    ASSERT_EQ(mesh.Points.size(), 33u * 33u);
    EXPECT_EQ(mesh.Points.front(), (MeshPoint{-0.5f, -0.5f, -0.5f})) << PointText(mesh.Points.front());
    EXPECT_EQ(mesh.Points.back(), (MeshPoint{0.5f, 0.5f, -0.5f})) << PointText(mesh.Points.back());
    for (int s = 0; s <= mesh.S; ++s)
        for (int t = 1; t <= mesh.T; ++t)
            ASSERT_GT(mesh.At(s, t).X, mesh.At(s, t - 1).X) << "s " << s << ", t " << t;
    for (int t = 0; t <= mesh.T; ++t)
        for (int s = 1; s <= mesh.S; ++s)
            ASSERT_GT(mesh.At(s, t).Y, mesh.At(s - 1, t).Y) << "s " << s << ", t " << t;
}

struct SeamCase {
    const char *Name;
    veldrake::Stitching Stitching;
    bool LeftMeetsRight; // column t = T repeats column t = 0
    bool BottomMeetsTop; // row s = S repeats row s = 0
    bool Poles;          // rows s = 0 and s = S each shrink to one point
};

class StitchingSeamTest : public testing::TestWithParam<SeamCase> { };

// An 8 x 8 map whose pixels all differ: at level 3 the grid is 5 x 5 and
// samples columns 0, 2, 4, 6 and then 8, which lies off the map, and the same
// rows counted from the bottom.
TEST_P(StitchingSeamTest, EdgesMeetWhereTheStitchingJoinsThem)
{
    const SeamCase &c = GetParam();
    const QImage map = CoordinateMap(8, 8);
    SculptOptions options;
    options.Stitch = c.Stitching;
    const SculptMesh mesh = BuiltMesh(map, options);
    ASSERT_EQ(mesh.S, 4);
    ASSERT_EQ(mesh.T, 4);
    const auto pixel = [&map](int x, int row) { return PositionOfColour(map.pixel(x, row), false); };

    for (int s = 1; s < mesh.S; ++s) {
        const int row = 7 - 2 * s;
        const MeshPoint expected = c.LeftMeetsRight ? mesh.At(s, 0) : pixel(7, row);
        EXPECT_EQ(mesh.At(s, mesh.T), expected) << "right end of row s " << s << ": expected " << PointText(expected)
                                                << " but got " << PointText(mesh.At(s, mesh.T));
    }
    if (c.Poles) {
        for (int t = 0; t <= mesh.T; ++t) {
            EXPECT_EQ(mesh.At(0, t), pixel(4, 7)) << "bottom pole at t " << t << ": got " << PointText(mesh.At(0, t));
            EXPECT_EQ(mesh.At(mesh.S, t), pixel(4, 0))
                << "top pole at t " << t << ": got " << PointText(mesh.At(mesh.S, t));
        }
        return;
    }
    for (int t = 0; t < mesh.T; ++t) {
        const MeshPoint expected = c.BottomMeetsTop ? mesh.At(0, t) : pixel(2 * t, 0);
        EXPECT_EQ(mesh.At(mesh.S, t), expected) << "top row at t " << t << ": expected " << PointText(expected)
                                                << " but got " << PointText(mesh.At(mesh.S, t));
    }
}

INSTANTIATE_TEST_SUITE_P(Stitchings, StitchingSeamTest,
                         testing::Values(SeamCase{"Plane", Stitching::Plane, false, false, false},
                                         SeamCase{"Cylinder", Stitching::Cylinder, true, false, false},
                                         SeamCase{"Torus", Stitching::Torus, true, true, false},
                                         SeamCase{"Sphere", Stitching::Sphere, true, false, true}),
                         test::CaseName);

TEST(SculptMeshColours, AlphaAndPixelFormatPlayNoPart)
{
    const QImage opaque = CoordinateMap(64, 64);
    QImage translucent = opaque.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < 64; ++row)
        for (int x = 0; x < 64; ++x) {
            const QRgb p = translucent.pixel(x, row);
            translucent.setPixel(x, row, qRgba(qRed(p), qGreen(p), qBlue(p), (x * 4) % 256));
        }
    const QImage packed = opaque.convertToFormat(QImage::Format_RGB888);
    const std::vector<MeshPoint> expected = BuiltMesh(opaque, SculptOptions{}).Points;
    EXPECT_EQ(BuiltMesh(translucent, SculptOptions{}).Points, expected) << "a map with alpha";
    EXPECT_EQ(BuiltMesh(packed, SculptOptions{}).Points, expected) << "a 24-bit map";
}

// ---------------------------------------------------------------------------
// Triangles

struct FacingCase {
    const char *Name;
    int Side;
    int Level;
    bool Mirror;
    bool InsideOut;
    int Facing; // +1: every face turned to +Z; -1: every face to -Z
};

class TriangleFacingTest : public testing::TestWithParam<FacingCase> { };

// A texture VELDRAKE makes faces +Z. Mirroring turns the shape over in X and
// reads it backwards, so it still faces outwards; inside out alone turns every
// face inwards, and both together cancel in the reading but keep the mirror.
TEST_P(TriangleFacingTest, EveryFaceTurnsTheSameWay)
{
    const FacingCase &c = GetParam();
    static const QImage hill = HillPicture();
    SculptOptions options;
    options.Level = c.Level;
    options.Mirror = c.Mirror;
    options.InsideOut = c.InsideOut;
    const SculptMesh mesh = BuiltMesh(VeldrakeTexture(hill, c.Side), options);

    double totalNormalZ = 0;
    int against = 0;
    const auto [minX, maxX, minY, maxY] = Extent(mesh);
    for (const MeshTriangle &t : mesh.Triangles) {
        const MeshPoint &a = mesh.Points[t.A], &b = mesh.Points[t.B], &p = mesh.Points[t.C];
        const double ux = double{b.X} - a.X, uy = double{b.Y} - a.Y, vx = double{p.X} - a.X, vy = double{p.Y} - a.Y;
        const double normalZ = ux * vy - uy * vx; // the face's normal, Z part, times twice its area
        totalNormalZ += normalZ;
        if (normalZ * c.Facing <= 0)
            ++against;
    }
    EXPECT_EQ(against, 0) << "faces turned the other way or edge-on, of " << mesh.Triangles.size();
    // The faces' area vectors add up to the shape's outline seen along Z: the
    // square its points span, the whole 1 x 1 unless the map was reduced.
    EXPECT_NEAR(totalNormalZ / 2, c.Facing * (double{maxX} - minX) * (double{maxY} - minY), 1e-5);
    EXPECT_GT((double{maxX} - minX) * (double{maxY} - minY), 0.98);
}

INSTANTIATE_TEST_SUITE_P(Textures, TriangleFacingTest,
                         testing::Values(FacingCase{"Map64Level3", 64, 3, false, false, +1},
                                         FacingCase{"Map64Level0", 64, 0, false, false, +1},
                                         FacingCase{"Map128Level2", 128, 2, false, false, +1},
                                         FacingCase{"Map256Level3", 256, 3, false, false, +1},
                                         FacingCase{"Map64Mirror", 64, 3, true, false, +1},
                                         FacingCase{"Map64InsideOut", 64, 3, false, true, -1},
                                         FacingCase{"Map64MirrorInsideOut", 64, 3, true, true, -1},
                                         FacingCase{"Map256InsideOut", 256, 1, false, true, -1}),
                         test::CaseName);

// The triangles tile the grid: inside it every edge is shared by two
// triangles that run along it in opposite directions (so they turn the same
// way), and only the grid's border has edges of one triangle. Checked on
// index pairs, so the points' positions play no part.
TEST(SculptMeshTriangles, TileTheGridWithOneConsistentTurn)
{
    for (const QSize size : {QSize(64, 64), QSize(64, 32), QSize(8, 8), QSize(4, 4)}) {
        const SculptMesh mesh = BuiltMesh(CoordinateMap(size.width(), size.height()), SculptOptions{});
        std::map<std::pair<std::uint32_t, std::uint32_t>, int> directed;
        for (const MeshTriangle &t : mesh.Triangles) {
            ++directed[{t.A, t.B}];
            ++directed[{t.B, t.C}];
            ++directed[{t.C, t.A}];
        }
        int border = 0;
        for (const auto &[edge, count] : directed) {
            ASSERT_EQ(count, 1) << "edge " << edge.first << " -> " << edge.second << " runs " << count
                                << " times the same way in a " << size.width() << " x " << size.height() << " map";
            if (directed.find({edge.second, edge.first}) == directed.end())
                ++border;
        }
        EXPECT_EQ(border, 2 * (mesh.S + mesh.T)) << size.width() << " x " << size.height();
        // Each cell's two triangles share its diagonal from (s, t) to
        // (s + 1, t + 1).
        EXPECT_EQ(directed.count({static_cast<std::uint32_t>(mesh.PointIndex(0, 0)),
                                  static_cast<std::uint32_t>(mesh.PointIndex(1, 1))})
                      + directed.count({static_cast<std::uint32_t>(mesh.PointIndex(1, 1)),
                                        static_cast<std::uint32_t>(mesh.PointIndex(0, 0))}),
                  2u);
    }
}

// ---------------------------------------------------------------------------
// Lossy maps

struct LossCase {
    const char *Name;
    QSize Map;
    bool Approximate;
    QSize Read;
};

class LossyMapTest : public testing::TestWithParam<LossCase> { };

TEST_P(LossyMapTest, OverTheLosslessAreaTheMapIsHalvedAndApproximate)
{
    const LossCase &c = GetParam();
    const SculptMesh mesh = BuiltMesh(CoordinateMap(c.Map.width(), c.Map.height()), SculptOptions{});
    EXPECT_EQ(mesh.Approximate, c.Approximate);
    EXPECT_EQ(mesh.ReadSize, c.Read);
    EXPECT_EQ(mesh.SourceSize, c.Map);
    EXPECT_EQ(IsStoredLossy(c.Map), c.Approximate);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LossyMapTest,
                         testing::Values(LossCase{"Map64", {64, 64}, false, {64, 64}},
                                         LossCase{"Map128", {128, 128}, false, {128, 128}},
                                         LossCase{"Wide256x64", {256, 64}, false, {256, 64}},
                                         LossCase{"Map256", {256, 256}, true, {128, 128}},
                                         LossCase{"Wide256x128", {256, 128}, true, {128, 64}},
                                         LossCase{"Map512", {512, 512}, true, {128, 128}},
                                         LossCase{"Odd129", {129, 129}, true, {65, 65}}),
                         test::CaseName);

// A 256 x 256 map made of 2 x 2 blocks of one colour is halved back to the
// 128 x 128 map it was made from: the same points, only flagged approximate.
TEST(LossyMap, HalvingABlockyMapGivesBackTheSmallOne)
{
    const QImage small = CoordinateMap(128, 128);
    const QImage blocky = small.scaled(256, 256, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    ASSERT_EQ(blocky.pixel(255, 255), small.pixel(127, 127));
    for (int level = 0; level <= 3; ++level) {
        SculptOptions options;
        options.Level = level;
        const SculptMesh fromSmall = BuiltMesh(small, options);
        const SculptMesh fromBlocky = BuiltMesh(blocky, options);
        EXPECT_FALSE(fromSmall.Approximate);
        EXPECT_TRUE(fromBlocky.Approximate);
        EXPECT_EQ(fromBlocky.Points, fromSmall.Points) << "level " << level;
    }
}

// A map already in a 32-bit layout is read where it lies: a map of a
// gigabyte must not take two. Any other layout is widened once.
TEST(SculptMapPixelsMemory, AThirtyTwoBitMapIsSharedNotCopied)
{
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
        QImage map(40, 30, format);
        map.fill(qRgb(10, 20, 30));
        const SculptMapPixels pixels(map);
        EXPECT_FALSE(map.isDetached()) << "format " << format << ": the pixels were copied";
        EXPECT_EQ(pixels.At(39, 29) & 0xffffff, qRgb(10, 20, 30) & 0xffffff);
    }
    QImage grey(40, 30, QImage::Format_Grayscale8);
    grey.fill(90);
    const SculptMapPixels widened(grey);
    EXPECT_EQ(widened.At(0, 0) & 0xffffff, qRgb(90, 90, 90) & 0xffffff);
}

// Halving by hand on a 3 x 3 map: each whole 2 x 2 block averaged, halves
// rounded up (red 2 / 4 gives 1, green 1018 / 4 gives 255); the right column
// and bottom row, left over, averaged over the pixels they have.
TEST(LossyMap, HalvingAveragesEachBlockAndWhatIsLeftAtAnOddEdge)
{
    const int red[3][3] = {{0, 1, 10}, {0, 1, 11}, {200, 201, 7}}; // [row][x]
    const QImage map = DrawnMap(3, 3, [&red](int x, int row) { return qRgb(red[row][x], 255 - red[row][x], 3 * x); });
    const SculptMapPixels half = SculptMapPixels(map).Halved();
    ASSERT_EQ(half.Size(), QSize(2, 2));
    const QRgb expected[2][2] = {{qRgb(1, 255, 2), qRgb(11, 245, 6)}, {qRgb(201, 55, 2), qRgb(7, 248, 6)}};
    for (int row = 0; row < 2; ++row)
        for (int x = 0; x < 2; ++x) {
            const QRgb got = half.At(x, row);
            EXPECT_EQ(got & 0xffffff, expected[row][x] & 0xffffff) << "(" << x << ", " << row << "): rgb(" << qRed(got)
                                                                   << ", " << qGreen(got) << ", " << qBlue(got) << ")";
        }
}

// Halving a side of odd length keeps its last pixel, the right column and
// the bottom row, on its own: they still carry red 255 and green 0, so the
// shape still reaches X = 0.5 and Y = -0.5, where the averaged first column
// and top row fall short of their edges.
TEST(LossyMap, AnOddSideKeepsItsLastPixel)
{
    const QImage map = DrawnMap(129, 129,
                                [](int x, int row) { return qRgb(x * 255 / 128, (128 - row) * 255 / 128, 90); });
    const SculptMesh mesh = BuiltMesh(map, SculptOptions{});
    ASSERT_EQ(mesh.ReadSize, QSize(65, 65));
    const auto [smallestX, largestX, smallestY, largestY] = Extent(mesh);
    EXPECT_EQ(largestX, 0.5f);
    EXPECT_EQ(smallestY, -0.5f);
    EXPECT_EQ(smallestX, static_cast<float>(Coordinate(1))) << "columns 0 and 1 (red 0 and 1) averaged";
    EXPECT_EQ(largestY, static_cast<float>(Coordinate(254))) << "rows 0 and 1 (green 255 and 253) averaged";
}

// ---------------------------------------------------------------------------
// The placeholder sphere

// A plane of a x b channel steps in X and Y, flat in Z: its surface is
// exactly a x b / 255^2 square prim units.
QImage FlatRectangle(int redSteps, int greenSteps)
{
    return DrawnMap(64, 64, [=](int x, int row) {
        return qRgb(100 + x * redSteps / 63, 100 + (63 - row) * greenSteps / 63, 140);
    });
}

struct PlaceholderCase {
    const char *Name;
    QImage (*Map)();
    int Level;
    Placeholder Expected;
};

QImage OneColour()
{
    return DrawnMap(64, 64, [](int, int) { return qRgb(120, 130, 140); });
}
QImage JustBelowTheSmallestArea()
{
    return FlatRectangle(10, 13);
} // 130 / 65025 = 0.0019992
QImage JustAboveTheSmallestArea()
{
    return FlatRectangle(131, 1);
} // 131 / 65025 = 0.0020146
QImage Hill64()
{
    return VeldrakeTexture(HillPicture(), 64);
}

class PlaceholderTest : public testing::TestWithParam<PlaceholderCase> { };

TEST_P(PlaceholderTest, OnlyAtLevelsTwoAndThree)
{
    const PlaceholderCase &c = GetParam();
    SculptOptions options;
    options.Level = c.Level;
    const SculptMesh mesh = BuiltMesh(c.Map(), options);
    EXPECT_EQ(mesh.PlaceholderShape, c.Expected) << "surface area " << mesh.SurfaceArea;
}

INSTANTIATE_TEST_SUITE_P(
    Maps, PlaceholderTest,
    testing::Values(PlaceholderCase{"OneColourLevel0", OneColour, 0, Placeholder::None},
                    PlaceholderCase{"OneColourLevel1", OneColour, 1, Placeholder::None},
                    PlaceholderCase{"OneColourLevel2", OneColour, 2, Placeholder::AlmostFlat},
                    PlaceholderCase{"OneColourLevel3", OneColour, 3, Placeholder::AlmostFlat},
                    PlaceholderCase{"JustBelowSmallestArea", JustBelowTheSmallestArea, 3, Placeholder::AlmostFlat},
                    PlaceholderCase{"JustAboveSmallestArea", JustAboveTheSmallestArea, 3, Placeholder::None},
                    PlaceholderCase{"ZigzagLevel3", ThreeCornerZigzagMap, 3, Placeholder::TooLarge},
                    PlaceholderCase{"ZigzagLevel1", ThreeCornerZigzagMap, 1, Placeholder::None},
                    PlaceholderCase{"VeldrakeHillLevel3", Hill64, 3, Placeholder::None},
                    PlaceholderCase{"VeldrakeHillLevel2", Hill64, 2, Placeholder::None}),
    test::CaseName);

TEST(SculptMeshArea, SumOfTheTrianglesAreas)
{
    EXPECT_NEAR(BuiltMesh(FlatRectangle(10, 13), SculptOptions{}).SurfaceArea, 130.0 / 65025.0, 1e-7);
    EXPECT_NEAR(BuiltMesh(RegularGridMap64([](int, int) { return 77; }), SculptOptions{}).SurfaceArea,
                252.0 * 252.0 / 65025.0, 1e-6);
    EXPECT_NEAR(BuiltMesh(ThreeCornerZigzagMap(), SculptOptions{}).SurfaceArea, 2048 * std::sqrt(3.0) / 2, 1e-3);
}

// ---------------------------------------------------------------------------
// Failures and names

struct FailureCase {
    const char *Name;
    QSize Map; // empty for a null image
    int Level;
    const char *Words; // found in the error
};

class SculptMeshFailureTest : public testing::TestWithParam<FailureCase> { };

TEST_P(SculptMeshFailureTest, SaysWhyThereIsNoShape)
{
    const FailureCase &c = GetParam();
    const QImage map = c.Map.isEmpty() ? QImage() : CoordinateMap(c.Map.width(), c.Map.height());
    SculptOptions options;
    options.Level = c.Level;
    const Result<SculptMesh> built = BuildSculptMesh(map, options);
    ASSERT_FALSE(built.ok());
    EXPECT_TRUE(built.error().contains(QLatin1String(c.Words)))
        << "expected \"" << c.Words << "\" in \"" << built.error().toStdString() << "\"";
}

INSTANTIATE_TEST_SUITE_P(Cases, SculptMeshFailureTest,
                         testing::Values(FailureCase{"NullImage", {}, 3, "empty"},
                                         FailureCase{"ThreeByThree", {3, 3}, 3, "3 x 3 pixels is too small"},
                                         FailureCase{"FifteenPixels", {15, 1}, 0, "too small"},
                                         FailureCase{"LevelBelowZero", {64, 64}, -1, "level of detail -1"},
                                         FailureCase{"LevelFour", {64, 64}, 4, "level of detail 4"}),
                         test::CaseName);

TEST(StitchingNames, RoundTripInAnyCase)
{
    for (const Stitching stitching : {Stitching::Plane, Stitching::Cylinder, Stitching::Torus, Stitching::Sphere}) {
        EXPECT_EQ(StitchingFromName(StitchingName(stitching)), stitching);
        EXPECT_EQ(StitchingFromName(StitchingName(stitching).toUpper()), stitching);
    }
    EXPECT_EQ(StitchingName(Stitching::Torus), QStringLiteral("torus"));
    EXPECT_FALSE(StitchingFromName(QStringLiteral("cone")).has_value());
    EXPECT_FALSE(StitchingFromName(QString()).has_value());
}

} // namespace
} // namespace veldrake::test
