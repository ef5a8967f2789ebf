#include "line_raster.h"

#include <algorithm>
#include <cmath>

namespace veldrake {

namespace {

using i64 = std::int64_t;
__extension__ using i128 = __int128;

// Lines whose ends all lie within this reach are clipped in 64-bit integers;
// the products of the clipping then stay below 2^62. Longer ones take
// 128-bit integers.
constexpr i64 kNarrowLimit = i64{1} << 29;

// Rounds a position to its pixel, halves away from zero. False for a value
// beyond `limit` or no number at all.
bool WholePixel(double v, i64 limit, i64 &pixel)
{
    if (!(std::fabs(v) <= static_cast<double>(limit)))
        return false;
    i64 whole = static_cast<i64>(v); // towards zero, exact in this range
    const double rest = v - static_cast<double>(whole);
    if (rest >= 0.5)
        ++whole;
    else if (rest <= -0.5)
        --whole;
    pixel = whole;
    return true;
}

[[nodiscard]] bool Beyond(i64 v, i64 limit)
{
    return v > limit || v < -limit;
}

} // namespace

LineRaster::LineRaster(QRgb *pixels, std::ptrdiff_t pixelsPerLine, int width, int height)
    : pixels_(pixels), pixelsPerLine_(pixelsPerLine), width_(width), height_(height)
{
    for (i64 oy = -kNear; oy <= kNear; ++oy)
        for (i64 ox = -kNear; ox <= kNear; ++ox)
            nearOffsets_[static_cast<std::size_t>((oy + kNear) * kNearSide + ox + kNear)] = oy * pixelsPerLine + ox;
}

void LineRaster::Line(float x1, float y1, float x2, float y2, QRgb color) const
{
    i64 ax, ay, bx, by;
    if (WholePixel(x1, kExactLimit, ax) && WholePixel(y1, kExactLimit, ay) && WholePixel(x2, kExactLimit, bx)
        && WholePixel(y2, kExactLimit, by)) {
        Line(ax, ay, bx, by, color);
        return;
    }
    if (std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))
        FarLine(x1, y1, x2, y2, color);
}

void LineRaster::OffSurfaceLine(i64 ax, i64 ay, i64 bx, i64 by, QRgb color) const
{
    // Wholly beside one edge: nothing to draw, and the commonest case here.
    if ((ax < 0 && bx < 0) || (ax >= width_ && bx >= width_) || (ay < 0 && by < 0) || (ay >= height_ && by >= height_))
        return;
    if (Beyond(ax, kExactLimit) || Beyond(ay, kExactLimit) || Beyond(bx, kExactLimit) || Beyond(by, kExactLimit)) {
        FarLine(static_cast<double>(ax), static_cast<double>(ay), static_cast<double>(bx),
                static_cast<double>(by), color);
        return;
    }
    const i64 dx = bx >= ax ? bx - ax : ax - bx;
    const i64 dy = by >= ay ? by - ay : ay - by;
    if (dx == 0 && dy == 0)
        return; // a single pixel, and it is off the surface
    const int sx = bx >= ax ? 1 : -1;
    const int sy = by >= ay ? 1 : -1;
    const bool narrow = !(Beyond(ax, kNarrowLimit) || Beyond(ay, kNarrowLimit) || Beyond(bx, kNarrowLimit)
                          || Beyond(by, kNarrowLimit));
    if (dx >= dy) {
        if (narrow)
            ClippedWalk<i64>(ax, ay, dx, dy, sx, sy, true, color);
        else
            ClippedWalk<i128>(ax, ay, dx, dy, sx, sy, true, color);
    } else {
        if (narrow)
            ClippedWalk<i64>(ay, ax, dy, dx, sy, sx, false, color);
        else
            ClippedWalk<i128>(ay, ax, dy, dx, sy, sx, false, color);
    }
}

template <typename Wide>
void LineRaster::ClippedWalk(Wide major0, Wide minor0, Wide dMajor, Wide dMinor, int sMajor, int sMinor,
                             bool xMajor, QRgb color) const
{
    // Pixel i (0..dMajor) of the line lies at major0 + sMajor * i along the
    // major axis and minor0 + sMinor * q(i) across it, with
    // q(i) = floor((2 i dMinor + dMajor) / (2 dMajor)). Both move one way
    // only as i grows, so the pixels on the surface are those of one range of
    // i, whose ends are solved for instead of walked to.
    const Wide majorLimit = xMajor ? width_ : height_;
    const Wide minorLimit = xMajor ? height_ : width_;

    Wide lo = 0, hi = dMajor;
    if (sMajor > 0) {
        lo = std::max(lo, -major0);
        hi = std::min(hi, majorLimit - 1 - major0);
    } else {
        lo = std::max(lo, major0 - (majorLimit - 1));
        hi = std::min(hi, major0);
    }
    if (lo > hi)
        return;

    // The offsets q across the major axis that stay on the surface.
    Wide qlo = sMinor > 0 ? -minor0 : minor0 - (minorLimit - 1);
    Wide qhi = sMinor > 0 ? minorLimit - 1 - minor0 : minor0;
    qlo = std::max<Wide>(qlo, 0);
    qhi = std::min(qhi, dMinor);
    if (qlo > qhi)
        return;

    const Wide twoMajor = 2 * dMajor, twoMinor = 2 * dMinor;
    if (dMinor > 0) {
        // q(i) >= qlo  <=>  2 i dMinor >= 2 dMajor qlo - dMajor
        if (qlo > 0)
            lo = std::max(lo, (twoMajor * qlo - dMajor + twoMinor - 1) / twoMinor);
        // q(i) <= qhi  <=>  2 i dMinor <= 2 dMajor (qhi + 1) - dMajor - 1
        if (qhi < dMinor)
            hi = std::min(hi, (twoMajor * (qhi + 1) - dMajor - 1) / twoMinor);
        if (lo > hi)
            return;
    }

    const Wide t = twoMinor * lo + dMajor;
    const Wide major = major0 + sMajor * lo;
    const Wide minor = minor0 + sMinor * (t / twoMajor);
    const i64 px = static_cast<i64>(xMajor ? major : minor);
    const i64 py = static_cast<i64>(xMajor ? minor : major);
    const std::ptrdiff_t xStep = xMajor ? sMajor : sMinor;
    const std::ptrdiff_t yStep = (xMajor ? sMinor : sMajor) * pixelsPerLine_;
    Walk<Wide>(static_cast<std::ptrdiff_t>(py * pixelsPerLine_ + px), static_cast<i64>(hi - lo), t % twoMajor,
               twoMajor, twoMinor, xMajor ? xStep : yStep, xMajor ? yStep : xStep, color);
}

void LineRaster::FarLine(double x1, double y1, double x2, double y2, QRgb color) const
{
    // An end lies beyond the exact range. Keep of the line only the stretch
    // within 2^29 pixels of its point nearest the origin, which holds all of
    // it that can reach the surface, and draw that exactly. The stretch is
    // measured from the nearer end, where double precision loses least.
    const bool fromFirst = std::max(std::fabs(x1), std::fabs(y1)) <= std::max(std::fabs(x2), std::fabs(y2));
    const double ax = fromFirst ? x1 : x2, ay = fromFirst ? y1 : y2;
    const double bx = fromFirst ? x2 : x1, by = fromFirst ? y2 : y1;
    const double dx = bx - ax, dy = by - ay;
    const double length = std::hypot(dx, dy);
    if (!(length > 0.0) || !std::isfinite(length))
        return; // one point, beyond the exact range and so off the surface
    const double ux = dx / length, uy = dy / length;
    const double foot = std::clamp(-(ax * ux + ay * uy), 0.0, length);
    const double fx = ax + foot * ux, fy = ay + foot * uy;
    const double box = static_cast<double>(kNarrowLimit / 2);
    if (!(std::fabs(fx) <= box && std::fabs(fy) <= box))
        return; // the whole line passes far from the surface

    // The stretch runs from the foot point both ways, or to an end that is
    // nearer than the reach.
    const double reach = static_cast<double>(kNarrowLimit);
    const bool keepA = foot <= reach, keepB = length - foot <= reach;
    const double px = keepA ? ax : fx - reach * ux, py = keepA ? ay : fy - reach * uy;
    const double qx = keepB ? bx : fx + reach * ux, qy = keepB ? by : fy + reach * uy;
    i64 px0, py0, px1, py1;
    if (!(WholePixel(px, kExactLimit, px0) && WholePixel(py, kExactLimit, py0) && WholePixel(qx, kExactLimit, px1)
          && WholePixel(qy, kExactLimit, py1)))
        return;
    if (fromFirst)
        Line(px0, py0, px1, py1, color);
    else
        Line(px1, py1, px0, py0, color);
}

} // namespace veldrake
