/*
 * Estimates a mesh's streaming cost in two stages. EstimateLevelBytes packs one level into a
 * 16-bit block and really compresses it to learn its size; DownloadWeight then takes four such
 * sizes, turns each into a triangle count with LevelTriangles, and averages them with the shares
 * that LevelWeights derives from the radius. ShapeRadius gives that radius from a box. No state is
 * kept between calls.
 */
#include "download_weight.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_map>
#include <vector>

namespace veldrake {

namespace {

// The 4-byte length that qCompress puts before the zlib stream it makes.
constexpr int kQtLengthPrefix = 4;

// Low byte first: 0x1234 goes in as 34 12.
void PutU16(QByteArray &block, std::uint32_t value)
{
    block.append(static_cast<char>(value & 0xff));
    block.append(static_cast<char>((value >> 8) & 0xff));
}

// `value` over `low`..`high` in 16 bits; a range of no width gives 0.
std::uint32_t Quantise(double value, double low, double high)
{
    // Written as a negation so that a NaN bound also ends here, and the division below never has a
    // zero width.
    if (!(high > low))
        return 0;
    // Over -1..1, a value of 0 scales to 32767.5 and rounds away from zero to 32768.
    const double scaled = std::round((value - low) / (high - low) * 65535.0);
    return static_cast<std::uint32_t>(std::clamp(scaled, 0.0, 65535.0));
}

} // namespace

int EstimateLevelBytes(const ReliefMesh &level)
{
    // The corners in the order the triangles first reach them, each a pair
    // of a position and a normal.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> corners;
    // From a position and normal pair to its place in `corners`.
    std::unordered_map<std::uint64_t, std::uint32_t> number;
    std::vector<std::uint32_t> indices;
    indices.reserve(3 * level.Triangles.size());
    for (std::size_t t = 0; t < level.Triangles.size(); ++t)
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t p = level.Triangles[t][k], n = level.TriangleNormals[t][k];
            // The position fills the upper 32 bits of the key and the normal the lower, so no two
            // pairs share one. A known pair keeps its first number: two triangles that share an
            // edge, with equal normals there, give 6 indices but 4 corners.
            const auto [it, added] = number.try_emplace((std::uint64_t{p} << 32) | n,
                                                        static_cast<std::uint32_t>(corners.size()));
            if (added)
                corners.emplace_back(p, n);
            indices.push_back(it->second);
        }

    const MeshBox box = BoundsOf(level);
    float uLow = 0, uHigh = 0, vLow = 0, vHigh = 0;
    // Only coordinates that a triangle uses count; the first one sets the range, since starting
    // from 0 could widen it.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const TexCoord &t = level.TexCoords[corners[i].first];
        uLow = i == 0 ? t.U : std::min(uLow, t.U);
        uHigh = i == 0 ? t.U : std::max(uHigh, t.U);
        vLow = i == 0 ? t.V : std::min(vLow, t.V);
        vHigh = i == 0 ? t.V : std::max(vHigh, t.V);
    }

    QByteArray block;
    // A corner takes 6 bytes of position, 6 of normal and 4 of texture coordinates; an index takes
    // 2.
    block.reserve(static_cast<qsizetype>(corners.size() * 16 + indices.size() * 2));
    for (const auto &[p, n] : corners) {
        const Vec3 &v = level.Positions[p];
        PutU16(block, Quantise(v.X, box.Min.X, box.Max.X));
        PutU16(block, Quantise(v.Y, box.Min.Y, box.Max.Y));
        PutU16(block, Quantise(v.Z, box.Min.Z, box.Max.Z));
    }
    // Each attribute is written for all corners before the next begins; mixing them would change
    // how well the block compresses, and so the estimate.
    for (const auto &[p, n] : corners) {
        const Vec3 &v = level.Normals[n];
        PutU16(block, Quantise(v.X, -1, 1));
        PutU16(block, Quantise(v.Y, -1, 1));
        PutU16(block, Quantise(v.Z, -1, 1));
    }
    for (const auto &[p, n] : corners) {
        const TexCoord &t = level.TexCoords[p];
        PutU16(block, Quantise(t.U, uLow, uHigh));
        PutU16(block, Quantise(t.V, vLow, vHigh));
    }
    for (const std::uint32_t i : indices)
        PutU16(block, i);
    return static_cast<int>(qCompress(block, 9).size()) - kQtLengthPrefix;
}

double ShapeRadius(const MeshBox &bounds)
{
    // A box of 3 by 4 by 12 has a diagonal of 13 and a radius of 6.5.
    const double dx = bounds.Max.X - bounds.Min.X;
    const double dy = bounds.Max.Y - bounds.Min.Y;
    const double dz = bounds.Max.Z - bounds.Min.Z;
    return std::sqrt(dx * dx + dy * dy + dz * dz) / 2;
}

double LevelTriangles(double bytes)
{
    // 1984 bytes count as 100 triangles; 400 bytes or fewer count as 1.
    return std::max(bytes - kMetadataDiscount, kMinimumLevelBytes) / kBytesPerTriangle;
}

std::array<double, 4> LevelWeights(double radius)
{
    // A radius of 6 gives distances of 200, 100 and 25.
    const double dLowest = std::min(radius / 0.03, 512.0);
    const double dLow = std::min(radius / 0.06, 512.0);
    const double dMid = std::min(radius / 0.24, 512.0);
    // The cap takes hold just past 181 m, so a ring beyond that has no area left.
    const auto disc = [](double d) { return std::min(std::numbers::pi * d * d, kMaxArea); };
    // Where each level is seen: the high level within dMid, medium out to
    // dLow, low out to dLowest, lowest over the rest of the region.
    std::array<double, 4> area{disc(dMid), disc(dLow) - disc(dMid), disc(dLowest) - disc(dLow),
                               kMaxArea - disc(dLowest)};
    double total = 0;
    for (double &a : area) {
        // Raises an empty ring to 1, which can push the sum over kMaxArea; hence the division by
        // `total`. For a radius of 6 the shares are about 0.019, 0.286, 0.695 and 0.00001.
        a = std::clamp(a, 1.0, kMaxArea);
        total += a;
    }
    for (double &a : area)
        a /= total;
    return area;
}

double DownloadWeight(const std::array<int, 4> &bytes, double radius)
{
    const std::array<double, 4> weights = LevelWeights(radius);
    double weighted = 0;
    double higher = 0;
    for (std::size_t level = 0; level < 4; ++level) {
        // Sizes of 8000, 0, 2000, 0 count as 8000, 8000, 2000, 2000. With the first level missing
        // there is nothing to take over, and it counts as the minimum of one triangle.
        const double b = bytes[level] > 0 ? bytes[level] : higher;
        higher = b;
        weighted += LevelTriangles(b) * weights[level];
    }
    // This makes 0.06 per weighted triangle: 1000 of them weigh 60.
    return weighted / kTriangleBudget * kDownloadWeightScale;
}

} // namespace veldrake
