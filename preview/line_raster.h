#pragma once
// One-pixel lines written straight into the pixels of a 32-bit image. The
// preview redraws its whole mesh, over a hundred thousand short segments, at
// every step of a slider; going through a general painter for each of them
// costs more than the projection of the whole relief.
//
// Which pixels a line lights: one pixel at every whole position along the
// longer axis from the first end to the second, both ends included; across
// that axis the line's exact position is rounded, an exact half going away
// from the first end. A zero-length line lights its one pixel. Clipping to the
// surface is exact: a line that leaves the surface lights inside it exactly
// the pixels the whole line would light, and no pixel outside is ever written.
//
// The ends are 16-bit pixel positions, as every segment end of the preview
// is: a 16-bit sum of the surface's centre and a projected point.

#include "model/arith16.h"

#include <QRgb>

#include <array>
#include <cstddef>
#include <cstdint>

namespace veldrake {

class LineRaster {
public:
    // `pixels` addresses pixel (0, 0); row y starts `pixelsPerLine * y`
    // pixels further on. The surface is `width` x `height` pixels.
    explicit LineRaster(QRgb *pixels, std::ptrdiff_t pixelsPerLine, int width, int height);

    // The same surface, lighting only its columns `first` to `end` - 1: each
    // line lights there exactly the pixels it lights on the whole surface.
    // Rasters of bands that do not overlap never write one pixel twice.
    [[nodiscard]] LineRaster Band(int first, int end) const
    {
        LineRaster band = *this;
        band.left_ = first > left_ ? first : left_;
        band.right_ = end < right_ ? end : right_;
        return band;
    }
    [[nodiscard]] int Left() const { return left_; }
    [[nodiscard]] int Right() const { return right_; }

    // A line between two whole pixel positions. Inlined into the loop over
    // the mesh: a call per segment would cost as much as its pixels.
    [[gnu::always_inline]] void Line(Int16 x1, Int16 y1, Int16 x2, Int16 y2, QRgb color) const
    {
        if (!(x1 >= left_ && x1 < right_ && x2 >= left_ && x2 < right_ && y1 >= 0 && y1 < height_ && y2 >= 0
              && y2 < height_)) {
            OffSurfaceLine(x1, y1, x2, y2, color);
            return;
        }
        // The usual case in the preview: a segment wholly on the surface,
        // drawn without any clipping.
        const std::ptrdiff_t ex = std::ptrdiff_t{x2} - x1, ey = std::ptrdiff_t{y2} - y1;
        QRgb *const first = pixels_ + (y1 * pixelsPerLine_ + x1);
        if (static_cast<std::size_t>(ex + kNear) <= 2 * kNear && static_cast<std::size_t>(ey + kNear) <= 2 * kNear) {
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
        const int dx = static_cast<int>(ex >= 0 ? ex : -ex), dy = static_cast<int>(ey >= 0 ? ey : -ey);
        const std::ptrdiff_t xStep = ex >= 0 ? 1 : -1;
        const std::ptrdiff_t yStep = ey >= 0 ? pixelsPerLine_ : -pixelsPerLine_;
        if (dx >= dy)
            Walk(first, dx, StartPosition(dx, dy), Step(dx, dy), xStep, yStep, color);
        else
            Walk(first, dy, StartPosition(dy, dx), Step(dy, dx), yStep, xStep, color);
    }

private:
    // The pixels of the courses within kNear pixels, as spots of the
    // neighbourhood of the first end: spot (oy + kNear) * kNearSide + ox + kNear
    // for the pixel ox across and oy down from it.
    static constexpr std::ptrdiff_t kNear = 7;
    static constexpr std::ptrdiff_t kNearSide = 2 * kNear + 1;
    using NearPixels = std::array<std::uint8_t, kNear + 1>;
    static_assert(kNearSide * kNearSide <= 256);

    static constexpr std::array<NearPixels, kNearSide *kNearSide> kNearLines = [] {
        std::array<NearPixels, kNearSide * kNearSide> table{};
        for (int ey = -kNear; ey <= kNear; ++ey)
            for (int ex = -kNear; ex <= kNear; ++ex) {
                const int dx = static_cast<int>(ex >= 0 ? ex : -ex), dy = static_cast<int>(ey >= 0 ? ey : -ey);
                const int sx = ex >= 0 ? 1 : -1, sy = ey >= 0 ? 1 : -1;
                const int major = dx >= dy ? dx : dy, minor = dx >= dy ? dy : dx;
                NearPixels &pixels = table[static_cast<std::size_t>((ey + kNear) * kNearSide + ex + kNear)];
                for (int k = 0; k <= kNear; ++k) {
                    const int i = k < major ? k : major;
                    const int q = major == 0 ? 0 : (2 * i * minor + major) / (2 * major);
                    const int ox = sx * (dx >= dy ? i : q), oy = sy * (dx >= dy ? q : i);
                    pixels[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>((oy + kNear) * kNearSide + ox
                                                                                    + kNear);
                }
            }
        return table;
    }();

    // Pixel i of a line lies q(i) = floor((2 i dMinor + dMajor) / (2 dMajor))
    // steps across from the first end, that is floor(e(i)) for
    // e(i) = i dMinor / dMajor + 1/2, a multiple of 1 / (2 dMajor). A
    // fixed-point position p(i) = 2^46 + bias + i step, read as p / 2^47,
    // gives the same floor as long as p(i) - 2^47 e(i) stays within
    // (0, 2^46 / dMajor] along the whole line. Adding one step a pixel is
    // quicker than the error term's compare and correction. The step is
    // - for runs up to kTabledMajor: dMinor floor(2^47 / dMajor) from a
    //   table, short of the exact step by less than dMinor, made up by a bias
    //   of dMajor dMinor: within range while 2 dMajor^2 dMinor <= 2^47;
    // - for longer ones: floor(2^47 dMinor / dMajor) itself, short by less
    //   than 1, with a bias of dMajor: within range while 2 dMajor^2 <= 2^47,
    //   which every 16-bit course is.
    // A division per segment would cost more than its pixels. With dMinor
    // below 2^16 every position stays below 2^63.
    static constexpr int kFraction = 47;
    static constexpr int kTabledMajor = 1024;

    [[nodiscard]] static std::uint64_t Step(int dMajor, int dMinor)
    {
        if (dMajor <= kTabledMajor) [[likely]]
            return static_cast<std::uint64_t>(dMinor) * kReciprocals[static_cast<std::size_t>(dMajor)];
        return DividedStep(dMajor, dMinor);
    }
    [[nodiscard]] static std::uint64_t DividedStep(int dMajor, int dMinor);

    // p(0): the half that rounds, and the bias.
    [[nodiscard]] static std::uint64_t StartPosition(int dMajor, int dMinor)
    {
        const std::uint64_t bias = static_cast<std::uint64_t>(dMajor <= kTabledMajor ? dMajor * dMinor : dMajor);
        return (std::uint64_t{1} << (kFraction - 1)) + bias;
    }

    // floor(2^47 / d) for d = 1..kTabledMajor.
    static constexpr std::array<std::uint64_t, kTabledMajor + 1> kReciprocals = [] {
        std::array<std::uint64_t, kTabledMajor + 1> table{};
        for (std::size_t d = 1; d < table.size(); ++d)
            table[d] = (std::uint64_t{1} << kFraction) / d;
        return table;
    }();

    // Lights `count` + 1 pixels from `first` on, `majorStep` apart, each
    // `position` / 2^47 (rounded down) steps of `minorStep` across.
    static void Walk(QRgb *first, std::ptrdiff_t count, std::uint64_t position, std::uint64_t step,
                     std::ptrdiff_t majorStep, std::ptrdiff_t minorStep, QRgb color)
    {
        for (std::ptrdiff_t i = 0; i <= count; ++i, position += step)
            first[i * majorStep + static_cast<std::ptrdiff_t>(position >> kFraction) * minorStep] = color;
    }

    void OffSurfaceLine(int x1, int y1, int x2, int y2, QRgb color) const;
    void ClippedWalk(int major0, int minor0, int dMajor, int dMinor, int sMajor, int sMinor, bool xMajor,
                     QRgb color) const;

    QRgb *pixels_;
    std::ptrdiff_t pixelsPerLine_;
    int height_;
    int left_ = 0; // the columns lit: left_ to right_ - 1
    int right_;
    std::array<std::ptrdiff_t, kNearSide * kNearSide> nearOffsets_; // spot -> offset in the pixels
};

} // namespace veldrake
