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

#include <array>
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
    explicit LineRaster(QRgb *pixels, std::ptrdiff_t pixelsPerLine, int width, int height);

    // A line between two positions given in pixels. An end that is no
    // finite number draws nothing.
    void Line(float x1, float y1, float x2, float y2, QRgb color) const;

    // A line between two whole pixel positions.
    void Line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, QRgb color) const
    {
        if (!(x1 >= 0 && x1 < width_ && x2 >= 0 && x2 < width_ && y1 >= 0 && y1 < height_ && y2 >= 0
              && y2 < height_)) {
            OffSurfaceLine(x1, y1, x2, y2, color);
            return;
        }
        // The usual case in the preview: a segment wholly on the surface,
        // drawn without any clipping.
        const std::int64_t ex = x2 - x1, ey = y2 - y1;
        QRgb *const first = pixels_ + (y1 * pixelsPerLine_ + x1);
        if (static_cast<std::uint64_t>(ex + kNear) <= 2 * kNear
            && static_cast<std::uint64_t>(ey + kNear) <= 2 * kNear) {
            // Most segments of the mesh are a few pixels long. Their pixels
            // come from a table made once for every course within kNear
            // pixels, always kNear + 1 of them, the last repeated: a loop
            // that ended after a varying count would be mispredicted at the
            // end of nearly every segment.
            const NearPixels &near = kNearLines[static_cast<std::size_t>((ey + kNear) * kNearSide + ex + kNear)];
#pragma GCC unroll 8
            for (const std::uint8_t spot : near)
                first[nearOffsets_[spot]] = color;
            return;
        }
        const std::int64_t dx = ex >= 0 ? ex : -ex, dy = ey >= 0 ? ey : -ey;
        const std::ptrdiff_t xStep = ex >= 0 ? 1 : -1;
        const std::ptrdiff_t yStep = ey >= 0 ? pixelsPerLine_ : -pixelsPerLine_;
        if (dx >= dy)
            InsideWalk(first, dx, dy, xStep, yStep, color);
        else
            InsideWalk(first, dy, dx, yStep, xStep, color);
    }

private:
    // The pixels of the courses within kNear pixels, as spots of the
    // neighbourhood of the first end: spot (oy + kNear) * kNearSide + ox + kNear
    // for the pixel ox across and oy down from it.
    static constexpr std::int64_t kNear = 7;
    static constexpr std::int64_t kNearSide = 2 * kNear + 1;
    using NearPixels = std::array<std::uint8_t, kNear + 1>;
    static_assert(kNearSide * kNearSide <= 256);

    static constexpr std::array<NearPixels, kNearSide * kNearSide> kNearLines = [] {
        std::array<NearPixels, kNearSide * kNearSide> table{};
        for (std::int64_t ey = -kNear; ey <= kNear; ++ey)
            for (std::int64_t ex = -kNear; ex <= kNear; ++ex) {
                const std::int64_t dx = ex >= 0 ? ex : -ex, dy = ey >= 0 ? ey : -ey;
                const std::int64_t sx = ex >= 0 ? 1 : -1, sy = ey >= 0 ? 1 : -1;
                const std::int64_t major = dx >= dy ? dx : dy, minor = dx >= dy ? dy : dx;
                NearPixels &pixels = table[static_cast<std::size_t>((ey + kNear) * kNearSide + ex + kNear)];
                for (std::int64_t k = 0; k <= kNear; ++k) {
                    const std::int64_t i = k < major ? k : major;
                    const std::int64_t q = major == 0 ? 0 : (2 * i * minor + major) / (2 * major);
                    const std::int64_t ox = sx * (dx >= dy ? i : q), oy = sy * (dx >= dy ? q : i);
                    pixels[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>((oy + kNear) * kNearSide + ox + kNear);
                }
            }
        return table;
    }();

    // Pixel i of a line lies q(i) = floor((2 i dMinor + dMajor) / (2 dMajor))
    // steps across from the first end, that is floor(e(i)) for
    // e(i) = i dMinor / dMajor + 1/2, a multiple of 1 / (2 dMajor). A
    // fixed-point position p(i) = 2^31 + bias + i step, read as p / 2^32,
    // gives the same floor as long as p(i) - 2^32 e(i) stays within
    // [0, 2^31 / dMajor) along the whole line. Adding one step a pixel is
    // quicker than the error term's compare and correction. The step is
    // - for runs up to kTabledMajor: dMinor floor(2^32 / dMajor) from a
    //   table, short of the exact step by less than dMinor, made up by a bias
    //   of dMajor dMinor: within range while dMajor^2 dMinor < 2^31;
    // - for longer ones up to kFixedPointMajor: floor(2^32 dMinor / dMajor)
    //   itself, short by less than 1, with a bias of dMajor: within range
    //   while 2 dMajor^2 < 2^32.
    // A division per segment would cost more than its pixels.
    void InsideWalk(QRgb *first, std::int64_t dMajor, std::int64_t dMinor, std::ptrdiff_t majorStep,
                    std::ptrdiff_t minorStep, QRgb color) const
    {
        std::uint64_t step, bias;
        if (dMajor <= kTabledMajor) [[likely]] {
            step = static_cast<std::uint64_t>(dMinor) * kReciprocals[static_cast<std::size_t>(dMajor)];
            bias = static_cast<std::uint64_t>(dMajor * dMinor);
        } else if (dMajor <= kFixedPointMajor) {
            step = (static_cast<std::uint64_t>(dMinor) << 32) / static_cast<std::uint64_t>(dMajor);
            bias = static_cast<std::uint64_t>(dMajor);
        } else {
            Walk(first - pixels_, dMajor, dMajor, 2 * dMajor, 2 * dMinor, majorStep, minorStep, color);
            return;
        }
        std::uint64_t position = (std::uint64_t{1} << 31) + bias;
        for (std::int64_t i = 0; i <= dMajor; ++i, position += step)
            first[i * majorStep + static_cast<std::ptrdiff_t>(position >> 32) * minorStep] = color;
    }

    static constexpr std::int64_t kTabledMajor = 1024;     // 1024^3 < 2^31
    static constexpr std::int64_t kFixedPointMajor = 46340; // 2 x 46340^2 < 2^32

    // floor(2^32 / d) for d = 1..kTabledMajor.
    static constexpr std::array<std::uint64_t, kTabledMajor + 1> kReciprocals = [] {
        std::array<std::uint64_t, kTabledMajor + 1> table{};
        for (std::size_t d = 1; d < table.size(); ++d)
            table[d] = (std::uint64_t{1} << 32) / d;
        return table;
    }();

    // Lights `count` + 1 pixels from offset `at` on, stepping across with
    // Bresenham's error term: `rest` is the distance past the last step
    // across, in units of 1 / (2 x the length along the major axis), and a
    // step across is due when it reaches `twoMajor`.
    template <typename Wide>
    void Walk(std::ptrdiff_t at, std::int64_t count, Wide rest, Wide twoMajor, Wide twoMinor,
              std::ptrdiff_t majorStep, std::ptrdiff_t minorStep, QRgb color) const
    {
        for (;;) {
            pixels_[at] = color;
            if (count-- == 0)
                return;
            rest += twoMinor;
            // Chosen without a branch: on a sloping line the steps across
            // come too irregularly to be predicted.
            const bool across = rest >= twoMajor;
            rest -= across ? twoMajor : Wide{0};
            at += majorStep + (across ? minorStep : 0);
        }
    }

    void OffSurfaceLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, QRgb color) const;
    void FarLine(double x1, double y1, double x2, double y2, QRgb color) const;
    template <typename Wide>
    void ClippedWalk(Wide major0, Wide minor0, Wide dMajor, Wide dMinor, int sMajor, int sMinor, bool xMajor,
                     QRgb color) const;

    QRgb *pixels_;
    std::ptrdiff_t pixelsPerLine_;
    std::int64_t width_;
    std::int64_t height_;
    std::array<std::ptrdiff_t, kNearSide * kNearSide> nearOffsets_; // spot -> offset in the pixels
};

} // namespace veldrake
