#include "inworld_shape.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace veldrake {

namespace {

// How far outside an edge a place may lie and still count as on it, in
// barycentric units: the corners come from bytes / 255 in single precision,
// so a place on a shared edge can miss both triangles by a rounding error.
// Places off an edge by a real amount are much farther: they lie on the
// lattice of byte values, 1 / 255 apart.
constexpr double kOnEdge = 1e-9;

// The pixels of a map grouped by their place. A place is set by red and
// green alone, so there are at most 256 x 256 of them, and every pixel at a
// place differs only in its blue. Each place keeps its distinct blues with
// the number of pixels that have them, and for each the smallest gap to the
// surface found so far.
class PixelsByPlace {
public:
    explicit PixelsByPlace(const SculptMapPixels &map)
    {
        // A counting sort by place; then each place's blues, sorted where
        // there is more than one, with equal ones merged.
        const std::size_t count = static_cast<std::size_t>(map.Width()) * static_cast<std::size_t>(map.Height());
        std::vector<std::uint32_t> start(kPlaces + 1, 0);
        for (int row = 0; row < map.Height(); ++row)
            for (int x = 0; x < map.Width(); ++x) {
                const QRgb p = map.At(x, row);
                ++start[Place(qRed(p), qGreen(p)) + 1];
            }
        for (std::size_t i = 1; i < start.size(); ++i)
            start[i] += start[i - 1];
        std::vector<std::uint8_t> blues(count);
        for (int row = 0; row < map.Height(); ++row)
            for (int x = 0; x < map.Width(); ++x) {
                const QRgb p = map.At(x, row);
                blues[start[Place(qRed(p), qGreen(p))]++] = static_cast<std::uint8_t>(qBlue(p));
            }
        // start[p] is now where place p's pixels end; it becomes where its
        // merged blues begin.
        blues_.reserve(count);
        std::uint32_t begin = 0;
        for (std::size_t place = 0; place < kPlaces; ++place) {
            const std::uint32_t end = start[place];
            start[place] = static_cast<std::uint32_t>(blues_.size());
            if (end - begin > 1)
                std::sort(blues.begin() + begin, blues.begin() + end);
            for (std::uint32_t i = begin; i < end; ++i) {
                if (i > begin && blues[i] == blues[i - 1])
                    ++blues_.back().Pixels;
                else
                    blues_.push_back({blues[i], 1, std::numeric_limits<double>::infinity()});
            }
            begin = end;
        }
        start[kPlaces] = static_cast<std::uint32_t>(blues_.size());
        first_ = std::move(start);
    }

    struct Blue {
        std::uint8_t Blue;
        int Pixels;
        double Gap; // smallest |surface height - pixel height| so far; infinity while no triangle holds it
    };

    static constexpr std::size_t kPlaces = 256 * 256;

    // Place (red, green) at index green x 256 + red, so that a run of reds
    // lies side by side.
    [[nodiscard]] static std::size_t Place(int red, int green)
    {
        return static_cast<std::size_t>(green) * 256 + static_cast<std::size_t>(red);
    }
    [[nodiscard]] bool Empty(std::size_t place) const { return first_[place] == first_[place + 1]; }
    [[nodiscard]] Blue *begin(std::size_t place) { return blues_.data() + first_[place]; }
    [[nodiscard]] Blue *end(std::size_t place) { return blues_.data() + first_[place + 1]; }
    [[nodiscard]] const std::vector<Blue> &All() const { return blues_; }

private:
    std::vector<std::uint32_t> first_; // place p holds blues_[first_[p] .. first_[p + 1])
    std::vector<Blue> blues_;
};

// The channel values v whose coordinate v / 255 - 0.5 lies within [low,
// high], or, on a mirrored map's red, whose coordinate 0.5 - v / 255 does.
// A coordinate is made in single precision, a few hundred-millionths off the
// exact value, so the range reaches a little beyond either end and the
// triangle's own test has the last word.
[[nodiscard]] std::pair<int, int> ChannelRange(double low, double high, bool reversed)
{
    constexpr double kReach = 1e-4; // in channel steps
    const double from = reversed ? (0.5 - high) * 255.0 : (low + 0.5) * 255.0;
    const double to = reversed ? (0.5 - low) * 255.0 : (high + 0.5) * 255.0;
    // Kept within the channel's range before rounding, so that truncation
    // rounds as the floor would.
    const double first = std::clamp(from - kReach, -1.0, 256.0) + 1.0;
    const double last = std::clamp(to + kReach, -1.0, 256.0) + 1.0;
    const int ceilFirst = static_cast<int>(first) + (static_cast<int>(first) < first ? 1 : 0) - 1;
    const int floorLast = static_cast<int>(last) - 1;
    return {std::max(ceilFirst, 0), std::min(floorLast, 255)};
}

// A triangle's extent across, row by row: its corners sorted from the
// lowest Y to the highest, and its edges' run across per unit of Y, taken
// once.
class TriangleRows {
public:
    TriangleRows(const MeshPoint &a, const MeshPoint &b, const MeshPoint &c) : low_(a), middle_(b), high_(c)
    {
        if (middle_.Y < low_.Y)
            std::swap(low_, middle_);
        if (high_.Y < middle_.Y)
            std::swap(middle_, high_);
        if (middle_.Y < low_.Y)
            std::swap(low_, middle_);
        longRun_ = Run(low_, high_);
        lowerRun_ = Run(low_, middle_);
        upperRun_ = Run(middle_, high_);
    }

    [[nodiscard]] double LowestY() const { return low_.Y; }
    [[nodiscard]] double HighestY() const { return high_.Y; }

    // The least and greatest X of the triangle at height y, LowestY() <= y
    // <= HighestY().
    [[nodiscard]] std::pair<double, double> Span(double y) const
    {
        const double across = low_.X + (y - low_.Y) * longRun_;
        double other;
        if (y < middle_.Y)
            other = low_.X + (y - low_.Y) * lowerRun_;
        else if (high_.Y > middle_.Y)
            other = middle_.X + (y - middle_.Y) * upperRun_;
        else
            other = middle_.X; // the top edge is level
        return {std::min(across, other), std::max(across, other)};
    }

private:
    [[nodiscard]] static double Run(const MeshPoint &from, const MeshPoint &to)
    {
        return to.Y > from.Y ? (double{to.X} - from.X) / (double{to.Y} - from.Y) : 0.0;
    }

    MeshPoint low_, middle_, high_;
    double longRun_ = 0, lowerRun_ = 0, upperRun_ = 0;
};

[[nodiscard]] QString Figure(double value)
{
    return QString::number(value, 'f', 4);
}

} // namespace

ReliefDeparture MeasureDeparture(const SculptMapPixels &map, const SculptMesh &mesh)
{
    // Triangle by triangle, every place of the byte lattice under it that
    // some pixel occupies gets the surface's height there. The work goes
    // with the area the mesh covers, not with the number of pixels, and
    // pixels that share a place and a blue are measured once.
    PixelsByPlace places(map);
    const bool mirror = mesh.Options.Mirror;
    // A place's coordinates, exactly as the points' own are made from their
    // channels.
    std::array<double, 256> placeX{}, placeY{};
    for (int v = 0; v < 256; ++v) {
        const MeshPoint p = PositionOfColour(qRgb(v, v, 0), mirror);
        placeX[static_cast<std::size_t>(v)] = p.X;
        placeY[static_cast<std::size_t>(v)] = p.Y;
    }
    std::array<double, 256> blueZ{};
    for (int v = 0; v < 256; ++v)
        blueZ[static_cast<std::size_t>(v)] = PositionOfColour(qRgb(0, 0, v), false).Z;

    for (const MeshTriangle &triangle : mesh.Triangles) {
        const MeshPoint &a = mesh.Points[triangle.A], &b = mesh.Points[triangle.B], &c = mesh.Points[triangle.C];
        const double ax = a.X, ay = a.Y, bx = b.X, by = b.Y, cx = c.X, cy = c.Y;
        const double twiceArea = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
        if (twiceArea == 0.0)
            continue; // covers no place
        const double k = 1.0 / twiceArea;
        // Row by row, only the places between the triangle's edges.
        const TriangleRows rows(a, b, c);
        const auto [firstGreen, lastGreen] = ChannelRange(rows.LowestY(), rows.HighestY(), false);
        for (int green = firstGreen; green <= lastGreen; ++green) {
            const double y = placeY[static_cast<std::size_t>(green)];
            if (y < rows.LowestY() || y > rows.HighestY())
                continue;
            const auto [low, high] = rows.Span(y);
            const auto [firstRed, lastRed] = ChannelRange(low, high, mirror);
            for (int red = firstRed; red <= lastRed; ++red) {
                const std::size_t place = PixelsByPlace::Place(red, green);
                if (places.Empty(place))
                    continue;
                const double x = placeX[static_cast<std::size_t>(red)];
                // Each corner's weight: the area of the triangle the place
                // makes with the other two corners, over the whole.
                const double wa = ((bx - x) * (cy - y) - (cx - x) * (by - y)) * k;
                const double wb = ((cx - x) * (ay - y) - (ax - x) * (cy - y)) * k;
                const double wc = 1.0 - wa - wb;
                if (wa < -kOnEdge || wb < -kOnEdge || wc < -kOnEdge)
                    continue;
                const double z = wa * a.Z + wb * b.Z + wc * c.Z;
                for (PixelsByPlace::Blue *blue = places.begin(place); blue != places.end(place); ++blue)
                    blue->Gap = std::min(blue->Gap, std::abs(z - blueZ[blue->Blue]));
            }
        }
    }

    ReliefDeparture departure;
    double sum = 0;
    for (const PixelsByPlace::Blue &blue : places.All()) {
        if (blue.Gap == std::numeric_limits<double>::infinity()) {
            departure.Outside += blue.Pixels;
            continue;
        }
        departure.Measured += blue.Pixels;
        departure.Largest = std::max(departure.Largest, blue.Gap);
        sum += blue.Gap * blue.Pixels;
    }
    if (departure.Measured > 0)
        departure.Mean = sum / departure.Measured;
    return departure;
}

Result<InWorldShape> BuildInWorldShape(const QImage &map, const SculptOptions &options)
{
    const SculptMapPixels pixels(map);
    Result<SculptMesh> built = BuildSculptMesh(pixels, options);
    if (!built)
        return PassOn<InWorldShape>(built);
    InWorldShape shape;
    shape.Mesh = std::move(built).value();
    shape.Departure = MeasureDeparture(pixels, shape.Mesh);
    return shape;
}

QString LossyUploadAdvice()
{
    return QCoreApplication::translate(
        "InWorldShape",
        "The world stores a sculpt map over 128 x 128 pixels lossy and reads it at 128 x 128, "
        "so its points can only be approximated; a 64 x 64 map gives the same 33 x 33 points "
        "losslessly.");
}

QString UploadAdvice(const SculptMesh &mesh)
{
    if (mesh.Approximate)
        return LossyUploadAdvice();
    return QCoreApplication::translate("InWorldShape",
                                       "The world stores this map losslessly and builds exactly these points.");
}

QString PlaceholderWarning(const SculptMesh &mesh)
{
    switch (mesh.PlaceholderShape) {
    case Placeholder::None:
        return {};
    case Placeholder::AlmostFlat:
        return QCoreApplication::translate(
                   "InWorldShape",
                   "Warning: the surface is almost flat (total area %1, below %2), so the world "
                   "draws a placeholder sphere instead of it.")
            .arg(QString::number(mesh.SurfaceArea, 'g', 3), QString::number(kPlaceholderBelowArea));
    case Placeholder::TooLarge:
        return QCoreApplication::translate(
                   "InWorldShape",
                   "Warning: the surface is far too large (total area %1, above %2), so the world "
                   "draws a placeholder sphere instead of it.")
            .arg(QString::number(mesh.SurfaceArea, 'f', 0), QString::number(kPlaceholderAboveArea));
    }
    return {};
}

QString ShapeStatusLine(const InWorldShape &shape)
{
    const SculptMesh &mesh = shape.Mesh;
    const ReliefDeparture &departure = shape.Departure;
    QStringList parts;
    parts << QCoreApplication::translate("InWorldShape", "Level %1: %2 x %3 = %4 points, %5 triangles, %6.")
                 .arg(mesh.Options.Level)
                 .arg(mesh.ProfilePoints())
                 .arg(mesh.PathPoints())
                 .arg(mesh.Points.size())
                 .arg(mesh.Triangles.size())
                 .arg(mesh.Approximate ? QCoreApplication::translate("InWorldShape", "approximate")
                                       : QCoreApplication::translate("InWorldShape", "exact"));
    if (departure.Measured > 0)
        parts << QCoreApplication::translate("InWorldShape",
                                             "Height departure from the texture: largest %1, mean %2 prim units%3.")
                     .arg(Figure(departure.Largest), Figure(departure.Mean),
                          departure.Outside > 0
                              ? QCoreApplication::translate("InWorldShape", " (%1 pixels lie off the surface)")
                                    .arg(departure.Outside)
                              : QString());
    else
        parts << QCoreApplication::translate("InWorldShape",
                                             "No pixel of the texture lies on the surface, so its height departure "
                                             "cannot be measured.");
    parts << UploadAdvice(mesh);
    const QString warning = PlaceholderWarning(mesh);
    if (!warning.isEmpty())
        parts << warning;
    return parts.join(QLatin1Char(' '));
}

} // namespace veldrake
