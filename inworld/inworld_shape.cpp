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
// place differs only in its blue. Each place keeps its distinct blues in
// ascending order with the number of pixels that have them: at most 2^24
// entries, however large the map.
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
        blues_.reserve(std::min<std::size_t>(count, kPlaces * 256));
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
                    blues_.push_back({blues[i], 1});
            }
            begin = end;
        }
        start[kPlaces] = static_cast<std::uint32_t>(blues_.size());
        first_ = std::move(start);

        // Along each row of places, where the next held one is, so that a
        // triangle's run across a row visits the held places alone, and the
        // most blues a place of the row holds. A row that no pixel holds is
        // never run across.
        nextHeld_.resize(kSide * (kSide + 1));
        for (int green = 0; green < kSide; ++green) {
            if (first_[Place(0, green)] == first_[Place(0, green + 1)])
                continue;
            int next = kSide;
            std::uint32_t most = 0;
            nextHeld_[Row(green) + kSide] = static_cast<std::uint16_t>(next);
            for (int red = kSide - 1; red >= 0; --red) {
                const std::uint32_t held = first_[Place(red, green) + 1] - first_[Place(red, green)];
                if (held != 0)
                    next = red;
                most = std::max(most, held);
                nextHeld_[Row(green) + static_cast<std::size_t>(red)] = static_cast<std::uint16_t>(next);
            }
            mostBlues_[static_cast<std::size_t>(green)] = static_cast<int>(most);
        }
    }

    struct Blue {
        std::uint8_t Blue;
        int Pixels;
    };

    static constexpr int kSide = 256;
    static constexpr std::size_t kPlaces = kSide * kSide;

    // Place (red, green) at index green x 256 + red, so that a run of reds
    // lies side by side; (0, 256) is the end of the last row.
    [[nodiscard]] static std::size_t Place(int red, int green)
    {
        return static_cast<std::size_t>(green) * kSide + static_cast<std::size_t>(red);
    }
    // Place p holds All()[First(p) .. First(p + 1)).
    [[nodiscard]] std::uint32_t First(std::size_t place) const { return first_[place]; }
    // The least red from `red` (0..256) on whose place in the row `green` a
    // pixel holds, or 256 where none does; only for a row that some pixel
    // holds.
    [[nodiscard]] int HeldRedFrom(int green, int red) const
    {
        return nextHeld_[Row(green) + static_cast<std::size_t>(red)];
    }
    [[nodiscard]] const std::vector<Blue> &All() const { return blues_; }
    // The most blues that one place of the row `green` holds.
    [[nodiscard]] int MostBlues(int green) const { return mostBlues_[static_cast<std::size_t>(green)]; }

private:
    [[nodiscard]] static std::size_t Row(int green) { return static_cast<std::size_t>(green) * (kSide + 1); }

    std::vector<std::uint32_t> first_;
    std::vector<Blue> blues_;
    std::vector<std::uint16_t> nextHeld_; // 257 a row
    std::array<int, kSide> mostBlues_{};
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
    DepartureWork work;
    return MeasureDeparture(map, mesh, work);
}

ReliefDeparture MeasureDeparture(const SculptMapPixels &map, const SculptMesh &mesh, DepartureWork &work)
{
    // Row of places by row, every triangle that spans the row finds the
    // surface's height at each held place between its edges, and each of
    // the place's blues keeps its smallest gap to those heights. Most
    // places hold one blue or a few, and a height is weighed against each.
    // A place can hold up to 256, though, and a map can put a thousand
    // triangles over each of its places; there a height costs the same
    // whatever the place holds. The nearest height to a blue is the highest
    // at or below it or the lowest above it, so each height is sorted in
    // among the place's blues, found from the lattice of the 256 blue
    // heights at once, and each blue keeps the highest height that falls
    // between it and the blue below, and the lowest that falls between it
    // and the blue above; once the row is done, a sweep up and a sweep down
    // the place's blues carry those on to the blues that no height fell
    // beside. No triangle looks at a place that no pixel holds. So the work
    // follows the pixels and the triangles, whatever the pixels hold.
    PixelsByPlace places(map);
    const std::vector<PixelsByPlace::Blue> &blues = places.All();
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

    // The triangles that cover some place, and, row by row, those whose
    // greens reach the row.
    struct Face {
        double Ax, Ay, Az, Bx, By, Bz, Cx, Cy, Cz;
        double K; // 1 / twice the signed area
        TriangleRows Rows;
        int FirstGreen, LastGreen;
    };
    std::vector<Face> faces;
    faces.reserve(mesh.Triangles.size());
    std::vector<std::uint32_t> rowStart(PixelsByPlace::kSide + 1, 0);
    for (const MeshTriangle &triangle : mesh.Triangles) {
        const MeshPoint &a = mesh.Points[triangle.A], &b = mesh.Points[triangle.B], &c = mesh.Points[triangle.C];
        const double ax = a.X, ay = a.Y, bx = b.X, by = b.Y, cx = c.X, cy = c.Y;
        const double twiceArea = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
        if (twiceArea == 0.0)
            continue; // covers no place
        const TriangleRows rows(a, b, c);
        const auto [firstGreen, lastGreen] = ChannelRange(rows.LowestY(), rows.HighestY(), false);
        if (firstGreen > lastGreen)
            continue;
        faces.push_back({ax, ay, a.Z, bx, by, b.Z, cx, cy, c.Z, 1.0 / twiceArea, rows, firstGreen, lastGreen});
        for (int green = firstGreen; green <= lastGreen; ++green)
            ++rowStart[static_cast<std::size_t>(green) + 1];
    }
    for (std::size_t i = 1; i < rowStart.size(); ++i)
        rowStart[i] += rowStart[i - 1];
    std::vector<std::uint32_t> rowFaces(rowStart.back());
    {
        std::vector<std::uint32_t> fill(rowStart.begin(), rowStart.end() - 1);
        for (std::size_t f = 0; f < faces.size(); ++f)
            for (int green = faces[f].FirstGreen; green <= faces[f].LastGreen; ++green)
                rowFaces[fill[static_cast<std::size_t>(green)]++] = static_cast<std::uint32_t>(f);
    }

    // For the blues of the current row, counted from the row's first: the
    // smallest gap found; and at a place of many blues, the highest height
    // found at or below each and above the blue below it, and the lowest
    // found above each and at or below the blue above it. For each place of
    // many blues, how many of them lie below each count of the 256 lattice
    // blues below a height.
    constexpr int kManyBlues = 8;
    constexpr std::size_t kCounts = PixelsByPlace::kSide + 1; // 0..256 lattice blues below
    std::uint32_t widestRow = 0;
    for (int green = 0; green < PixelsByPlace::kSide; ++green)
        widestRow = std::max(widestRow,
                             places.First(PixelsByPlace::Place(0, green + 1))
                                 - places.First(PixelsByPlace::Place(0, green)));
    constexpr double kNone = std::numeric_limits<double>::infinity();
    std::vector<double> gap(widestRow), below, above;
    std::vector<std::uint16_t> ownBelow;

    struct Run {
        const Face *Triangle;
        int FirstRed, LastRed;
    };
    std::vector<Run> runs;
    runs.reserve(faces.size());

    ReliefDeparture departure;
    double sum = 0;
    std::int64_t tried = 0, compared = 0;
    for (int green = 0; green < PixelsByPlace::kSide; ++green) {
        const std::uint32_t rowFirst = places.First(PixelsByPlace::Place(0, green));
        const std::uint32_t rowEnd = places.First(PixelsByPlace::Place(0, green + 1));
        if (rowFirst == rowEnd)
            continue; // no pixel in this row
        std::fill(gap.begin(), gap.begin() + (rowEnd - rowFirst), kNone);
        const bool manyBlues = places.MostBlues(green) >= kManyBlues;
        if (manyBlues) {
            below.assign(rowEnd - rowFirst, -kNone);
            above.assign(rowEnd - rowFirst, kNone);
            ownBelow.resize(PixelsByPlace::kSide * kCounts);
            for (int red = places.HeldRedFrom(green, 0); red < PixelsByPlace::kSide;
                 red = places.HeldRedFrom(green, red + 1)) {
                const std::size_t place = PixelsByPlace::Place(red, green);
                const std::uint32_t first = places.First(place), count = places.First(place + 1) - first;
                if (count < kManyBlues)
                    continue;
                std::uint16_t *own = ownBelow.data() + static_cast<std::size_t>(red) * kCounts;
                std::uint32_t k = 0;
                for (std::size_t v = 0; v < kCounts; ++v) {
                    own[v] = static_cast<std::uint16_t>(k);
                    if (k < count && blues[first + k].Blue == v)
                        ++k;
                }
            }
        }

        // The run across the row of each triangle that reaches it.
        const double y = placeY[static_cast<std::size_t>(green)];
        runs.clear();
        for (std::uint32_t i = rowStart[static_cast<std::size_t>(green)];
             i < rowStart[static_cast<std::size_t>(green) + 1]; ++i) {
            const Face &f = faces[rowFaces[i]];
            if (y < f.Rows.LowestY() || y > f.Rows.HighestY())
                continue;
            const auto [low, high] = f.Rows.Span(y);
            const auto [firstRed, lastRed] = ChannelRange(low, high, mirror);
            if (firstRed <= lastRed)
                runs.push_back({&f, firstRed, lastRed});
        }

        // The surface's height at a held place under a triangle, weighed
        // against the place's blues.
        const auto weigh = [&](const Face &f, int red) {
            ++tried;
            const double x = placeX[static_cast<std::size_t>(red)];
            // Each corner's weight: the area of the triangle the place
            // makes with the other two corners, over the whole.
            const double wa = ((f.Bx - x) * (f.Cy - y) - (f.Cx - x) * (f.By - y)) * f.K;
            const double wb = ((f.Cx - x) * (f.Ay - y) - (f.Ax - x) * (f.Cy - y)) * f.K;
            const double wc = 1.0 - wa - wb;
            if (wa < -kOnEdge || wb < -kOnEdge || wc < -kOnEdge)
                return;
            const double z = wa * f.Az + wb * f.Bz + wc * f.Cz;
            const std::size_t place = PixelsByPlace::Place(red, green);
            const std::uint32_t first = places.First(place) - rowFirst, end = places.First(place + 1) - rowFirst;
            if (end - first < kManyBlues) {
                for (std::uint32_t i = first; i < end; ++i) {
                    ++compared;
                    gap[i] = std::min(gap[i], std::abs(z - blueZ[blues[rowFirst + i].Blue]));
                }
                return;
            }
            // How many lattice blues lie below the height: their heights
            // lie within a few hundred-millionths of v / 255 - 0.5, so the
            // guess is off by one at most.
            const double steps = (z + 0.5) * 255.0;
            std::size_t v = std::min<std::size_t>(static_cast<std::size_t>(std::clamp(steps, -1.0, 256.0) + 1.0),
                                                  kCounts - 1);
            while (v > 0 && (++compared, !(blueZ[v - 1] < z)))
                --v;
            while (v < kCounts - 1 && (++compared, blueZ[v] < z))
                ++v;
            // The first of the place's blues at or above the height.
            const std::uint32_t at = first + ownBelow[static_cast<std::size_t>(red) * kCounts + v];
            if (at < end)
                below[at] = std::max(below[at], z);
            if (at > first)
                above[at - 1] = std::min(above[at - 1], z);
        };
        for (const Run &run : runs)
            for (int red = places.HeldRedFrom(green, run.FirstRed); red <= run.LastRed; ++red) {
                // Step by step through held places, and in one jump over a
                // run of empty ones.
                if (const int held = places.HeldRedFrom(green, red); held != red) {
                    red = held - 1;
                    continue;
                }
                weigh(*run.Triangle, red);
            }

        // At each place of many blues, the nearest heights carried on from
        // blue to blue, down and then up. Where no height lies on one side
        // the infinity stays, and a place that no triangle holds leaves
        // every blue at infinity.
        if (manyBlues)
            for (int red = places.HeldRedFrom(green, 0); red < PixelsByPlace::kSide;
                 red = places.HeldRedFrom(green, red + 1)) {
                const std::size_t place = PixelsByPlace::Place(red, green);
                const std::uint32_t first = places.First(place) - rowFirst, end = places.First(place + 1) - rowFirst;
                if (end - first < kManyBlues)
                    continue;
                for (std::uint32_t i = end - 1; i > first; --i)
                    above[i - 1] = std::min(above[i - 1], above[i]);
                double nearestBelow = -kNone;
                for (std::uint32_t i = first; i < end; ++i) {
                    nearestBelow = std::max(nearestBelow, below[i]);
                    const double height = blueZ[blues[rowFirst + i].Blue];
                    gap[i] = std::min(std::abs(nearestBelow - height), std::abs(above[i] - height));
                    compared += 2;
                }
            }

        // In the order of the places and their blues, so that the sum runs
        // the same way however the heights were found.
        for (std::uint32_t i = 0; i < rowEnd - rowFirst; ++i) {
            const int pixels = blues[rowFirst + i].Pixels;
            if (gap[i] == kNone) {
                departure.Outside += pixels;
                continue;
            }
            departure.Measured += pixels;
            departure.Largest = std::max(departure.Largest, gap[i]);
            sum += gap[i] * pixels;
        }
    }
    if (departure.Measured > 0)
        departure.Mean = sum / departure.Measured;
    work.PlacesTried = tried;
    work.HeightComparisons = compared;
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
