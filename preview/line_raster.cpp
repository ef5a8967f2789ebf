#include "line_raster.h"

#include <algorithm>

namespace veldrake {

namespace {

using i64 = std::int64_t;

} // namespace

LineRaster::LineRaster(QRgb *pixels, std::ptrdiff_t pixelsPerLine, int width, int height)
    : pixels_(pixels), pixelsPerLine_(pixelsPerLine), height_(height), right_(width)
{
    for (std::ptrdiff_t oy = -kNear; oy <= kNear; ++oy)
        for (std::ptrdiff_t ox = -kNear; ox <= kNear; ++ox)
            nearOffsets_[static_cast<std::size_t>((oy + kNear) * kNearSide + ox + kNear)] = oy * pixelsPerLine + ox;
}

std::uint64_t LineRaster::DividedStep(int dMajor, int dMinor)
{
    return (static_cast<std::uint64_t>(dMinor) << kFraction) / static_cast<std::uint64_t>(dMajor);
}

void LineRaster::OffSurfaceLine(int ax, int ay, int bx, int by, QRgb color) const
{
    // Wholly beside one edge: nothing to draw, and the commonest case here.
    if ((ax < left_ && bx < left_) || (ax >= right_ && bx >= right_) || (ay < 0 && by < 0)
        || (ay >= height_ && by >= height_))
        return;
    const int dx = bx >= ax ? bx - ax : ax - bx;
    const int dy = by >= ay ? by - ay : ay - by;
    if (dx == 0 && dy == 0)
        return; // a single pixel, and it is off the surface
    const int sx = bx >= ax ? 1 : -1;
    const int sy = by >= ay ? 1 : -1;
    if (dx >= dy)
        ClippedWalk(ax, ay, dx, dy, sx, sy, true, color);
    else
        ClippedWalk(ay, ax, dy, dx, sy, sx, false, color);
}

void LineRaster::ClippedWalk(int major0, int minor0, int dMajor, int dMinor, int sMajor, int sMinor, bool xMajor,
                             QRgb color) const
{
    // Pixel i (0..dMajor) of the line lies at major0 + sMajor * i along the
    // major axis and minor0 + sMinor * q(i) across it, with
    // q(i) = floor((2 i dMinor + dMajor) / (2 dMajor)). Both move one way
    // only as i grows, so the pixels on the surface are those of one range of
    // i, whose ends are solved for instead of walked to. With 16-bit ends
    // every product here stays below 2^35.
    const i64 majorFirst = xMajor ? left_ : 0, majorLast = (xMajor ? right_ : height_) - 1;
    const i64 minorFirst = xMajor ? 0 : left_, minorLast = (xMajor ? height_ : right_) - 1;
    if (majorFirst > majorLast || minorFirst > minorLast)
        return; // a band of no columns

    i64 lo = 0, hi = dMajor;
    if (sMajor > 0) {
        lo = std::max<i64>(lo, majorFirst - major0);
        hi = std::min<i64>(hi, majorLast - major0);
    } else {
        lo = std::max<i64>(lo, major0 - majorLast);
        hi = std::min<i64>(hi, major0 - majorFirst);
    }
    if (lo > hi)
        return;

    // The offsets q across the major axis that stay on the surface.
    i64 qlo = sMinor > 0 ? minorFirst - minor0 : minor0 - minorLast;
    i64 qhi = sMinor > 0 ? minorLast - minor0 : minor0 - minorFirst;
    qlo = std::max<i64>(qlo, 0);
    qhi = std::min<i64>(qhi, dMinor);
    if (qlo > qhi)
        return;

    const i64 twoMajor = 2 * i64{dMajor}, twoMinor = 2 * i64{dMinor};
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

    // The walk goes on from pixel lo, whose fixed-point position is that of
    // the whole line there; its whole steps across are taken into the first
    // pixel's place.
    const std::uint64_t step = Step(dMajor, dMinor);
    const std::uint64_t position = StartPosition(dMajor, dMinor) + static_cast<std::uint64_t>(lo) * step;
    const i64 q = static_cast<i64>(position >> kFraction);
    const i64 major = major0 + sMajor * lo;
    const i64 minor = minor0 + sMinor * q;
    const i64 px = xMajor ? major : minor;
    const i64 py = xMajor ? minor : major;
    const std::ptrdiff_t xStep = xMajor ? sMajor : sMinor;
    const std::ptrdiff_t yStep = (xMajor ? sMinor : sMajor) * pixelsPerLine_;
    Walk(pixels_ + (py * pixelsPerLine_ + px), hi - lo, position - (static_cast<std::uint64_t>(q) << kFraction), step,
         xMajor ? xStep : yStep, xMajor ? yStep : xStep, color);
}

} // namespace veldrake
