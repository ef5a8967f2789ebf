/*
 * Turns a sculpt map into the grid of points and triangles the world would draw. BuildSculptMesh
 * reduces a large map, asks WorldGridCells for the grid, then for each point lets SampledPixel
 * choose a pixel and PositionOfColour turn it into a place; triangles and their summed area
 * follow. Grid and sampling must both use the reduced size, or the chosen pixels could lie off the
 * map being read.
 */
#include "sculpt_mesh.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <utility>

namespace veldrake {

QString StitchingName(Stitching stitching)
{
    switch (stitching) {
    case Stitching::Plane:
        return QStringLiteral("plane");
    case Stitching::Cylinder:
        return QStringLiteral("cylinder");
    case Stitching::Torus:
        return QStringLiteral("torus");
    case Stitching::Sphere:
        return QStringLiteral("sphere");
    }
    return QStringLiteral("plane");
}

std::optional<Stitching> StitchingFromName(const QString &name)
{
    // Compares with StitchingName's own words, so both directions agree; a new stitching has to be
    // added to this list as well as to that switch.
    for (const Stitching stitching : {Stitching::Plane, Stitching::Cylinder, Stitching::Torus, Stitching::Sphere})
        if (name.compare(StitchingName(stitching), Qt::CaseInsensitive) == 0)
            return stitching;
    return std::nullopt;
}

int SidesAtLevel(int level)
{
    switch (level) {
    case 0:
        return 6;
    case 1:
        return 8;
    case 2:
        return 16;
    case 3:
        return 32;
    default:
        return 0;
    }
}

std::optional<GridCells> WorldGridCells(QSize readSize, int level)
{
    const int sides = SidesAtLevel(level);
    if (sides == 0 || readSize.width() <= 0 || readSize.height() <= 0)
        return std::nullopt;
    const std::int64_t quarterArea = std::int64_t{readSize.width()} * readSize.height() / 4;
    // At most one vertex per four pixels: at level 3 a 64 x 64 map gets 1024, a 32 x 32 map only
    // 256.
    const int vertices = static_cast<int>(std::min<std::int64_t>(sides * sides, quarterArea));
    // The viewer shares the points out in single precision: the ratio, the
    // quotient and its root are floats, the root truncated.
    const float ratio = static_cast<float>(readSize.width()) / static_cast<float>(readSize.height());
    // For 128 x 32 at level 3 the ratio is 4, so S = sqrt(1024 / 4) = 16 and T = 1024 / 16 = 64.
    int S = std::max(4, static_cast<int>(std::sqrt(static_cast<float>(vertices) / ratio)));
    const int T = std::max(4, vertices / S);
    // Taken again from T, because raising a side to 4 can overshoot the vertices. A 4 x 4 map has
    // 4 of them: S = 4, T = 4, then S = 1. With 15 pixels there are 3, S ends at 0 and there is no
    // grid.
    S = vertices / T;
    if (S < 1)
        return std::nullopt;
    return GridCells{S, T};
}

MapPixel SampledPixel(QSize readSize, const GridCells &cells, const SculptOptions &options, int s, int t)
{
    const int width = readSize.width();
    const int height = readSize.height();
    // Mirrored or inside out reads the profile backwards; both together
    // cancel out.
    const int profile = options.Mirror != options.InsideOut ? cells.T - t : t;
    // t / T and s / S are floats, multiplied by the side as a float and then
    // truncated, exactly as the viewer does.
    int x = static_cast<int>(static_cast<float>(profile) / static_cast<float>(cells.T) * static_cast<float>(width));
    int y = static_cast<int>(static_cast<float>(s) / static_cast<float>(cells.S) * static_cast<float>(height));

    const bool wrapX = options.Stitch != Stitching::Plane;
    const bool wrapY = options.Stitch == Stitching::Torus;
    // Has to come before the edges are brought back, while y == height still marks the top pole.
    // The whole row gets one x, so its points coincide.
    if (options.Stitch == Stitching::Sphere && (y == 0 || y >= height))
        x = width / 2;
    // A profile at its end lands one past the edge: with width 64 and T = 32, profile 32 gives x =
    // 64, which wraps to column 0 and closes the seam, or is held at 63 on a plane.
    if (x >= width)
        x = wrapX ? x - width : width - 1;
    if (y >= height)
        y = wrapY ? y - height : height - 1;
    return {x, height - 1 - y};
}

MeshPoint PositionOfColour(QRgb colour, bool mirror)
{
    const float x = static_cast<float>(qRed(colour)) / 255.0f - 0.5f;
    const float y = static_cast<float>(qGreen(colour)) / 255.0f - 0.5f;
    const float z = static_cast<float>(qBlue(colour)) / 255.0f - 0.5f;
    return {mirror ? -x : x, y, z};
}

namespace {

[[nodiscard]] double TriangleArea(const MeshPoint &a, const MeshPoint &b, const MeshPoint &c)
{
    // Widened to double before subtracting. The area is half the cross product's length, so
    // coinciding corners add 0.
    const double ux = double{b.X} - a.X, uy = double{b.Y} - a.Y, uz = double{b.Z} - a.Z;
    const double vx = double{c.X} - a.X, vy = double{c.Y} - a.Y, vz = double{c.Z} - a.Z;
    const double nx = uy * vz - uz * vy;
    const double ny = uz * vx - ux * vz;
    const double nz = ux * vy - uy * vx;
    return 0.5 * std::sqrt(nx * nx + ny * ny + nz * nz);
}

} // namespace

Result<SculptMesh> BuildSculptMesh(const QImage &map, const SculptOptions &options)
{
    return BuildSculptMesh(SculptMapPixels(map), options);
}

Result<SculptMesh> BuildSculptMesh(const SculptMapPixels &map, const SculptOptions &options)
{
    if (map.IsEmpty())
        return ErrorText{QCoreApplication::translate("SculptMesh", "the sculpt map is empty")};
    // Checked before the grid is asked for, as WorldGridCells also returns nothing for a bad level
    // and the map would be reported as too small.
    if (SidesAtLevel(options.Level) == 0) {
        return ErrorText{
            QCoreApplication::translate("SculptMesh", "there is no level of detail %1: the levels run from %2 to %3")
                .arg(options.Level)
                .arg(kMinLevelOfDetail)
                .arg(kMaxLevelOfDetail)};
    }

    // Asked of the map as given: once reduced, every map fits the limit.
    const bool lossy = IsStoredLossy(map.Size());
    const SculptMapPixels read = map.AsReadByTheWorld();
    const std::optional<GridCells> cells = WorldGridCells(read.Size(), options.Level);
    if (!cells) {
        return ErrorText{QCoreApplication::translate("SculptMesh",
                                                     "the sculpt map of %1 x %2 pixels is too small for a shape: "
                                                     "the world needs at least 16 pixels")
                             .arg(map.Width())
                             .arg(map.Height())};
    }

    SculptMesh mesh;
    mesh.Options = options;
    mesh.SourceSize = map.Size();
    mesh.ReadSize = read.Size();
    mesh.Approximate = lossy;
    mesh.S = cells->S;
    mesh.T = cells->T;

    mesh.Points.reserve(static_cast<std::size_t>(mesh.S + 1) * static_cast<std::size_t>(mesh.T + 1));
    for (int s = 0; s <= mesh.S; ++s)
        for (int t = 0; t <= mesh.T; ++t) {
            // Mirror acts twice, reversing the profile here and negating X below; either alone
            // would turn the triangles over, while together they keep their facing.
            const MapPixel pixel = SampledPixel(read.Size(), *cells, options, s, t);
            mesh.Points.push_back(PositionOfColour(read.At(pixel.X, pixel.Row), options.Mirror));
        }

    // Seen from +Z a map without flags runs X along t and Y along s, so
    // (s, t) -> (s, t + 1) -> (s + 1, t + 1) turns counter-clockwise.
    mesh.Triangles.reserve(2 * static_cast<std::size_t>(mesh.S) * static_cast<std::size_t>(mesh.T));
    for (int s = 0; s < mesh.S; ++s)
        for (int t = 0; t < mesh.T; ++t) {
            const auto corner00 = static_cast<std::uint32_t>(mesh.PointIndex(s, t));
            const auto corner01 = static_cast<std::uint32_t>(mesh.PointIndex(s, t + 1));
            const auto corner10 = static_cast<std::uint32_t>(mesh.PointIndex(s + 1, t));
            const auto corner11 = static_cast<std::uint32_t>(mesh.PointIndex(s + 1, t + 1));
            mesh.Triangles.push_back({corner00, corner01, corner11});
            mesh.Triangles.push_back({corner00, corner11, corner10});
        }

    for (const MeshTriangle &triangle : mesh.Triangles)
        mesh.SurfaceArea += TriangleArea(mesh.Points[triangle.A], mesh.Points[triangle.B], mesh.Points[triangle.C]);
    // Only a mark: points and triangles stay filled in, and an area exactly on a bound keeps None.
    if (options.Level >= 2) {
        if (mesh.SurfaceArea < kPlaceholderBelowArea)
            mesh.PlaceholderShape = Placeholder::AlmostFlat;
        else if (mesh.SurfaceArea > kPlaceholderAboveArea)
            mesh.PlaceholderShape = Placeholder::TooLarge;
    }
    return mesh;
}

} // namespace veldrake
