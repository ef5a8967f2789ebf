// How far the in-world relief departs from the texture's own heights: cases
// worked out by hand, real VELDRAKE textures, a plain search over every
// triangle for every pixel that the fast measurement is held to, and the
// bounds its work keeps on maps drawn to defeat it.

#include "fixtures/sculpt_map_fixtures.h"
#include "inworld/inworld_shape.h"
#include "inworld/sculpt_map.h"
#include "inworld/sculpt_mesh.h"
#include "inworld_test_support.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRgb>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <utility>

namespace veldrake::test {
namespace {

using test::PrintTo;

InWorldShape Shape(const QImage &map, const SculptOptions &options = {})
{
    Result<InWorldShape> built = BuildInWorldShape(map, options);
    EXPECT_TRUE(built.ok()) << built.error().toStdString();
    return built ? std::move(built).value() : InWorldShape{};
}

// The measurement the slow way: for every pixel, every triangle; the
// barycentric weights of the pixel's place in each, the height where all are
// at least zero (a hair's breadth of rounding allowed), and the one nearest
// the pixel's own height.
ReliefDeparture PlainDeparture(const QImage &map, const SculptMesh &mesh)
{
    ReliefDeparture departure;
    double sum = 0;
    for (int row = 0; row < map.height(); ++row)
        for (int x = 0; x < map.width(); ++x) {
            const QRgb p = map.pixel(x, row);
            double px = Coordinate(qRed(p));
            if (mesh.Options.Mirror)
                px = -px;
            const double py = Coordinate(qGreen(p)), pz = Coordinate(qBlue(p));
            double best = std::numeric_limits<double>::infinity();
            for (const MeshTriangle &t : mesh.Triangles) {
                const MeshPoint &a = mesh.Points[t.A], &b = mesh.Points[t.B], &c = mesh.Points[t.C];
                const double area = (double{b.X} - a.X) * (double{c.Y} - a.Y)
                    - (double{c.X} - a.X) * (double{b.Y} - a.Y);
                if (area == 0)
                    continue;
                const double wa = ((b.X - px) * (c.Y - py) - (c.X - px) * (b.Y - py)) / area;
                const double wb = ((c.X - px) * (a.Y - py) - (a.X - px) * (c.Y - py)) / area;
                const double wc = 1 - wa - wb;
                if (wa < -1e-9 || wb < -1e-9 || wc < -1e-9)
                    continue;
                best = std::min(best, std::abs(wa * a.Z + wb * b.Z + wc * c.Z - pz));
            }
            if (best == std::numeric_limits<double>::infinity()) {
                ++departure.Outside;
                continue;
            }
            ++departure.Measured;
            departure.Largest = std::max(departure.Largest, best);
            sum += best;
        }
    if (departure.Measured > 0)
        departure.Mean = sum / departure.Measured;
    return departure;
}

void ExpectDeparture(const ReliefDeparture &expected, const ReliefDeparture &actual, double tolerance)
{
    EXPECT_EQ(actual.Measured, expected.Measured) << "pixels measured";
    EXPECT_EQ(actual.Outside, expected.Outside) << "pixels off the surface";
    EXPECT_NEAR(actual.Largest, expected.Largest, tolerance) << "largest departure";
    EXPECT_NEAR(actual.Mean, expected.Mean, tolerance) << "mean departure";
}

// ---------------------------------------------------------------------------
// Cases worked out by hand, on a 64 x 64 map of a regular grid whose places
// lie 4 channel steps apart. At level 3 the world samples every other
// column and row from the left and from the bottom (0, 2, ..., 62, then 63).

TEST(DepartureByHand, AFlatMapDepartsByNothing)
{
    const InWorldShape shape = Shape(RegularGridMap64([](int, int) { return 100; }));
    ExpectDeparture({0.0, 0.0, 4096, 0}, shape.Departure, 1e-12);
}

// A tilted plane is rebuilt exactly by any triangles through its points.
TEST(DepartureByHand, ATiltedPlaneDepartsByNothing)
{
    const InWorldShape shape = Shape(
        RegularGridMap64([](int x, int row) { return (4 * x + 4 * (63 - row)) / 2; })); // Z = (X + Y) / 2
    EXPECT_EQ(shape.Departure.Measured, 4096);
    EXPECT_LT(shape.Departure.Largest, 1e-6);
}

// A spike on a pixel the world does not sample vanishes: the surface there
// is the flat ground, a whole prim unit below the spike's top.
TEST(DepartureByHand, ASpikeBetweenTheSampledPixelsIsLostWhole)
{
    const int column = 21, row = 63 - 21; // odd both ways, inside the cell (10, 10)
    const InWorldShape shape = Shape(RegularGridMap64([=](int x, int r) { return x == column && r == row ? 255 : 0; }));
    ExpectDeparture({1.0, 1.0 / 4096, 4096, 0}, shape.Departure, 1e-9);
}

// A spike on a sampled pixel stands in the surface as a pyramid over the six
// triangles around it. The four pixels halfway along its edges to its
// neighbours, and the two cell centres on the diagonals that run from it,
// lie halfway up the pyramid, half a unit above the ground they belong to;
// the centres of the two cells whose diagonal does not touch it lie on
// flat triangles and do not depart.
TEST(DepartureByHand, ASampledSpikeRaisesTheSixPlacesAroundIt)
{
    const int column = 20, row = 63 - 20; // the point (s 10, t 10)
    const InWorldShape shape = Shape(RegularGridMap64([=](int x, int r) { return x == column && r == row ? 255 : 0; }));
    ExpectDeparture({0.5, 6 * 0.5 / 4096, 4096, 0}, shape.Departure, 1e-9);
}

// On an 8 x 8 map one unsampled pixel whose red reaches past the sampled
// columns lies beside the surface, not on it.
TEST(DepartureByHand, APixelPlacedBesideTheSurfaceIsCountedNotMeasured)
{
    const QImage map = DrawnMap(8, 8, [](int x, int row) {
        if (x == 1 && row == 3)
            return qRgb(255, (7 - row) * 32, 60);
        return qRgb(x * 32, (7 - row) * 32, 60);
    });
    const InWorldShape shape = Shape(map);
    EXPECT_EQ(shape.Departure.Outside, 1);
    EXPECT_EQ(shape.Departure.Measured, 63);
    EXPECT_NEAR(shape.Departure.Largest, 0.0, 1e-12);
}

// ---------------------------------------------------------------------------
// Real textures

// The world reads a 256 x 256 texture halved: the first column of the reduced
// map averages red 0 and 1 into 1, its bottom row green 0 and 1 into 1, so the
// texture's left column and bottom row (511 pixels) lie beyond the shape it
// builds.
TEST(DepartureOfTextures, TheReducedMapNoLongerReachesTheLeftAndBottomEdges)
{
    const InWorldShape shape = Shape(VeldrakeTexture(HillPicture(), 256));
    EXPECT_TRUE(shape.Mesh.Approximate);
    EXPECT_EQ(shape.Departure.Outside, 511);
    EXPECT_EQ(shape.Departure.Measured, 256 * 256 - 511);
}

TEST(DepartureOfTextures, EveryPixelOfALosslessTextureIsMeasuredAtEveryLevel)
{
    const QImage hill = HillPicture();
    for (const int side : {64, 128})
        for (int level = 0; level <= 3; ++level) {
            SculptOptions options;
            options.Level = level;
            const InWorldShape shape = Shape(VeldrakeTexture(hill, side), options);
            EXPECT_EQ(shape.Departure.Outside, 0) << side << " at level " << level;
            EXPECT_EQ(shape.Departure.Measured, side * side) << side << " at level " << level;
        }
}

// Fewer points follow the hill less closely.
TEST(DepartureOfTextures, GrowsAsTheLevelOfDetailDrops)
{
    const QImage texture = VeldrakeTexture(HillPicture(), 128);
    double previousMean = 0;
    for (int level = 3; level >= 0; --level) {
        SculptOptions options;
        options.Level = level;
        const ReliefDeparture departure = Shape(texture, options).Departure;
        EXPECT_GT(departure.Mean, previousMean) << "level " << level;
        EXPECT_GE(departure.Largest, departure.Mean) << "level " << level;
        previousMean = departure.Mean;
    }
    EXPECT_LT(previousMean, 0.2) << "even six sides keep the hill's rough shape";
}

// Reading the profile backwards turns every cell's diagonal the other way:
// inside out the points are the same but each cell is cut along its other
// diagonal, so the surface between the points, and its departure, changes.
// Mirrored is that same surface turned over in X along with the pixels, so
// it departs exactly as inside out does; both flags together read the
// profile forwards again and depart exactly as the plain map.
TEST(DepartureOfTextures, ReadingTheProfileBackwardsCutsTheCellsTheOtherWay)
{
    const QImage texture = VeldrakeTexture(HillPicture(), 64);
    const auto departure = [&texture](bool mirror, bool insideOut) {
        SculptOptions options;
        options.Mirror = mirror;
        options.InsideOut = insideOut;
        return Shape(texture, options).Departure;
    };
    const ReliefDeparture plain = departure(false, false);
    const ReliefDeparture backwards = departure(false, true);
    ASSERT_GT(plain.Largest, 0.0);
    {
        SCOPED_TRACE("mirror and inside out against neither");
        ExpectDeparture(plain, departure(true, true), 1e-12);
    }
    {
        SCOPED_TRACE("mirror against inside out");
        ExpectDeparture(backwards, departure(true, false), 1e-12);
    }
    EXPECT_EQ(backwards.Measured, plain.Measured);
    EXPECT_GT(std::abs(backwards.Mean - plain.Mean), 1e-6) << "the other diagonal gives another surface";
}

// ---------------------------------------------------------------------------
// Maps drawn to defeat the measurement: all sampled pixels on the corners of
// the square of places, so that every triangle covers half of it.

// 8 x 8 places spread over the square, each held by some 240 pixels of as
// many blues.
QImage ManyBluesUnderCornerTriangles()
{
    return fixtures::CornerSampledMap(128, [](std::int64_t i) {
        return qRgb(static_cast<int>(16 + 32 * (i % 8)), static_cast<int>(16 + 32 * (i / 8 % 8)),
                    static_cast<int>(i / 64 % 256));
    });
}

// Four places and one blue for all the pixels between the sampled ones: the
// triangles cover the whole square of places, and almost none of it is held.
QImage FewPlacesUnderCornerTriangles()
{
    return fixtures::CornerSampledMap(64, [](std::int64_t i) {
        return qRgb(i % 2 == 0 ? 64 : 192, i / 2 % 2 == 0 ? 64 : 192, 128);
    });
}

[[nodiscard]] std::int64_t OccupiedPlaces(const QImage &map)
{
    std::set<std::pair<int, int>> places;
    for (int row = 0; row < map.height(); ++row)
        for (int x = 0; x < map.width(); ++x)
            places.insert({qRed(map.pixel(x, row)), qGreen(map.pixel(x, row))});
    return static_cast<std::int64_t>(places.size());
}

struct WorkCase {
    const char *Name;
    QImage (*Map)();
};

class DepartureWorkTest : public testing::TestWithParam<WorkCase> { };

// The measurement's work follows the pixels, not the values they hold: no
// triangle tries a place twice, nor one that no pixel holds, and the surface
// height a triangle gives a place is weighed against that place's pixels at
// the cost of a search among the 256 blues a place can hold (9 comparisons),
// not one comparison for every blue there.
TEST_P(DepartureWorkTest, StaysWithinTheBoundsThatFollowThePixels)
{
    const QImage map = GetParam().Map();
    const SculptMesh mesh = BuiltMesh(map, SculptOptions{});
    for (const MeshPoint &point : mesh.Points)
        ASSERT_TRUE(std::abs(point.X) == 0.5f && std::abs(point.Y) == 0.5f)
            << "the map's sampled pixels do not all lie on the corners of the square";

    DepartureWork work;
    const ReliefDeparture departure = MeasureDeparture(SculptMapPixels(map), mesh, work);
    EXPECT_EQ(departure.Measured + departure.Outside, map.width() * map.height());

    const auto triangles = static_cast<std::int64_t>(mesh.Triangles.size());
    const std::int64_t heightsFound = triangles * OccupiedPlaces(map); // at most
    const std::int64_t pixels = std::int64_t{map.width()} * map.height();
    EXPECT_LE(work.PlacesTried, heightsFound) << "places tried that no pixel holds, or tried twice by one triangle";
    EXPECT_LE(work.HeightComparisons, 9 * heightsFound + 2 * pixels)
        << "a surface height weighed against every blue of its place";
}

INSTANTIATE_TEST_SUITE_P(Maps, DepartureWorkTest,
                         testing::Values(WorkCase{"ManyBlues", ManyBluesUnderCornerTriangles},
                                         WorkCase{"FewPlaces", FewPlacesUnderCornerTriangles}),
                         test::CaseName);

// ---------------------------------------------------------------------------
// Against the plain search

struct PlainCase {
    const char *Name;
    QImage (*Map)();
    SculptOptions Options;
};

QImage Hill64()
{
    return VeldrakeTexture(HillPicture(), 64);
}
QImage Hill128()
{
    return VeldrakeTexture(HillPicture(), 128);
}
QImage Hill256()
{
    return VeldrakeTexture(HillPicture(), 256);
}

// Channels that hop about: the surface folds over itself and most places
// are held by several triangles, or by none.
QImage Crumpled()
{
    return DrawnMap(32, 32, [](int x, int row) {
        return qRgb((x * 53 + row * 17) % 256, (x * 29 + row * 71) % 256, (x * x + row * 7) % 256);
    });
}

// Few places, many pixels at each, with blues of every kind.
QImage FewPlaces()
{
    return DrawnMap(64, 64, [](int x, int row) {
        return qRgb(60 + 40 * (x / 16), 60 + 40 * (row / 16), (x * 13 + row * 5) % 256);
    });
}

SculptOptions With(int level, Stitching stitching = Stitching::Plane, bool mirror = false, bool insideOut = false)
{
    SculptOptions options;
    options.Level = level;
    options.Stitch = stitching;
    options.Mirror = mirror;
    options.InsideOut = insideOut;
    return options;
}

class DepartureAgainstPlainSearchTest : public testing::TestWithParam<PlainCase> { };

TEST_P(DepartureAgainstPlainSearchTest, SameFigures)
{
    const PlainCase &c = GetParam();
    const QImage map = c.Map();
    const InWorldShape shape = Shape(map, c.Options);
    ExpectDeparture(PlainDeparture(map, shape.Mesh), shape.Departure, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, DepartureAgainstPlainSearchTest,
    testing::Values(PlainCase{"Hill64Level3", Hill64, With(3)}, PlainCase{"Hill64Level0", Hill64, With(0)},
                    PlainCase{"Hill128Level2", Hill128, With(2)}, PlainCase{"Hill256Level1", Hill256, With(1)},
                    PlainCase{"Hill64Mirror", Hill64, With(3, Stitching::Plane, true)},
                    PlainCase{"Hill64Cylinder", Hill64, With(2, Stitching::Cylinder)},
                    PlainCase{"Hill64Sphere", Hill64, With(2, Stitching::Sphere)},
                    PlainCase{"CrumpledLevel3", Crumpled, With(3)},
                    PlainCase{"CrumpledMirrorInsideOut", Crumpled, With(3, Stitching::Torus, true, true)},
                    PlainCase{"FewPlaces", FewPlaces, With(3)},
                    PlainCase{"ManyBluesUnderCornerTriangles", ManyBluesUnderCornerTriangles, With(3)},
                    PlainCase{"FewPlacesUnderCornerTrianglesMirror", FewPlacesUnderCornerTriangles,
                              With(3, Stitching::Plane, true)}),
    test::CaseName);

} // namespace
} // namespace veldrake::test
