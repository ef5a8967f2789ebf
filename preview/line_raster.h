#pragma once
// One-pixel lines written straight into the pixels of a 32-bit image. The
// preview redraws its whole mesh, over a hundred thousand short segments, at
// every step of a slider; going through a general painter for each of them
// costs more than the projection of the whole relief.
//
// Which pixels a line lights: the ends are rounded to whole pixels (halves
// away from zero), then one pixel is lit at every whole position along the
// longer axis from the first end to the second, both ends included; across
// that axis the line's exact position is rounded, an exact half going away
// from the first end. A zero-length line lights its one pixel. Clipping to the
// surface is exact: a line that leaves the surface lights inside it exactly
// the pixels the whole line would light, and no pixel outside is ever written.

#include <QRgb>

#include <cstddef>
#include <cstdint>

namespace veldrake {

class LineRaster {
public:
    // Every line whose ends lie within this many pixels of the origin is
    // exact. Beyond it (some 2.3e18 pixels), the part of the line near the
    // surface is found in double precision from the nearer end, so its
    // pixels can differ slightly from the exact line's; the surface is still
    // never left.
    static constexpr std::int64_t kExactLimit = std::int64_t{1} << 61;

    // `pixels` addresses pixel (0, 0); row y starts `pixelsPerLine * y`
    // pixels further on. The surface is `width` x `height` pixels.
    LineRaster(QRgb *pixels, std::ptrdiff_t pixelsPerLine, int width, int height);

    // A line between two positions given in pixels. An end that is no
    // finite number draws nothing.
    void Line(float x1, float y1, float x2, float y2, QRgb color) const;

    // A line between two whole pixel positions.
    void Line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, QRgb color) const;

private:
    void FarLine(double x1, double y1, double x2, double y2, QRgb color) const;
    template <typename Wide>
    void ClippedWalk(Wide major0, Wide minor0, Wide dMajor, Wide dMinor, int sMajor, int sMinor, bool xMajor,
                     QRgb color) const;

    QRgb *pixels_;
    std::ptrdiff_t pixelsPerLine_;
    std::int64_t width_;
    std::int64_t height_;
};

} // namespace veldrake
