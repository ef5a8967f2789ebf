#pragma once
// A picture with the make-up of a photograph, the same on every machine: a
// bright sky over darker ground, detail at every scale (fractal noise whose
// strength falls with its fineness, as in natural scenes), lit objects with
// hard edges, and a sensor's grain. A relief of it needs triangles
// everywhere, densest along the edges, as a real photograph's does.

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace veldrake::bench {

// A hash of a lattice point to 0..1, the same on every platform.
inline double LatticeValue(std::int64_t x, std::int64_t y, std::uint32_t seed)
{
    std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull
        ^ static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4Full ^ (static_cast<std::uint64_t>(seed) << 32);
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<double>(h >> 11) / static_cast<double>(1ull << 53);
}

// Smoothly interpolated value noise at (x, y) in lattice cells.
inline double ValueNoise(double x, double y, std::uint32_t seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx), iy = static_cast<std::int64_t>(fy);
    const double tx = x - fx, ty = y - fy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = LatticeValue(ix, iy, seed), b = LatticeValue(ix + 1, iy, seed);
    const double c = LatticeValue(ix, iy + 1, seed), d = LatticeValue(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

inline QImage MakePhotograph(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    const double scale = std::max(width, height);
    // Objects: discs lit from the upper left, with hard outlines.
    struct Disc {
        double X, Y, R, Shade;
    };
    const Disc discs[] = {{0.22, 0.62, 0.13, 0.85},
                          {0.55, 0.70, 0.09, 0.35},
                          {0.78, 0.55, 0.16, 0.65},
                          {0.40, 0.30, 0.06, 0.95},
                          {0.90, 0.25, 0.05, 0.20}};
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double u = x / scale, v = y / scale;
            const double horizon = 0.42 * height / scale + 0.04 * std::sin(u * 9.0);
            // Sky brightening upwards, ground darker and textured.
            double level = v < horizon ? 0.75 + 0.2 * (horizon - v) / horizon : 0.35;
            double detail = 0, amplitude = 0.5, frequency = 4.0;
            for (int octave = 0; octave < 7; ++octave) {
                detail += amplitude
                    * (ValueNoise(u * frequency, v * frequency, 17u + static_cast<std::uint32_t>(octave)) - 0.5);
                amplitude *= 0.55;
                frequency *= 2.1;
            }
            level += (v < horizon ? 0.15 : 0.45) * detail;
            for (const Disc &d : discs) {
                const double dx = u - d.X, dy = v - d.Y;
                const double r2 = dx * dx + dy * dy;
                if (r2 < d.R * d.R) {
                    const double light = 0.6 + 0.4 * (-(dx + dy) / (1.4142 * d.R));
                    level = d.Shade * light + 0.05 * detail;
                }
            }
            // Colour: a hue that wanders over the scene, blue sky, and a
            // sensor's grain in each channel on its own, so that hardly two
            // neighbouring pixels share a colour.
            const double hue = ValueNoise(u * 3.0, v * 3.0, 5u);
            const double tint[3] = {v < horizon ? -0.08 : 0.10 * hue, v < horizon ? 0.0 : 0.08 * (0.5 - hue),
                                    v < horizon ? 0.12 : -0.06};
            int channel[3];
            for (int k = 0; k < 3; ++k) {
                const double grain = 0.03 * (LatticeValue(x, y, 99u + static_cast<std::uint32_t>(k)) - 0.5);
                channel[k] = std::clamp(static_cast<int>(std::lround((level + tint[k] + grain) * 255)), 0, 255);
            }
            line[x] = qRgb(channel[0], channel[1], channel[2]);
        }
    }
    return picture;
}

} // namespace veldrake::bench
