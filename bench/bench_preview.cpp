// Speed of the relief preview: one full redraw, as every slider step makes
// it, against drawing the same segments one by one through QPainter; and the
// redraw at a table of fixed views, on two reliefs.

#include "model/model_state.h"
#include "preview/column_projection.h"
#include "preview/generation.h"
#include "preview/line_raster.h"
#include "preview/mesh_drawer.h"
#include "preview/wireframe.h"
#include "reference/picture_box_lines.h"

#include <benchmark/benchmark.h>

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QSize>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

namespace {

using namespace veldrake;

// A photograph-like picture: a smooth diagonal gradient with a soft bump, a
// bright disc with a hard edge, and grain of a few grey levels, so the relief
// has gentle slopes, a cliff and small steps everywhere.
QImage ReliefPicture()
{
    QImage picture(400, 300, QImage::Format_RGB32);
    std::mt19937 grain(20240611);
    std::uniform_int_distribution<int> noise(-6, 6);
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const double bump = 90.0 * std::exp(-((x - 260.0) * (x - 260.0) + (y - 120.0) * (y - 120.0)) / 4000.0);
            const bool disc = (x - 120) * (x - 120) + (y - 180) * (y - 180) < 60 * 60;
            const int v = std::clamp(static_cast<int>(x * 0.35 + y * 0.25 + bump) + (disc ? 70 : 0) + noise(grain), 0,
                                     255);
            row[x] = qRgb(v, std::clamp(v + 10, 0, 255), std::clamp(v - 10, 0, 255));
        }
    }
    return picture;
}

// Smooth noise on a lattice: a hashed value at every whole point, blended
// with a smooth step between them; `octaves` layers of halving size summed
// give the ragged detail of rock, grass and cloud.
class Fractal {
public:
    explicit Fractal(std::uint32_t seed) : seed_(seed) { }

    [[nodiscard]] double operator()(double x, double y, int octaves) const
    {
        double sum = 0.0, amplitude = 0.5;
        for (int o = 0; o < octaves; ++o, x *= 2.03, y *= 2.03, amplitude *= 0.5)
            sum += amplitude * Smooth(x, y, static_cast<std::uint32_t>(o));
        return sum; // about 0..1
    }

private:
    [[nodiscard]] double Lattice(std::int64_t x, std::int64_t y, std::uint32_t layer) const
    {
        std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9e3779b97f4a7c15u
            ^ static_cast<std::uint64_t>(y) * 0xc2b2ae3d27d4eb4fu ^ (static_cast<std::uint64_t>(seed_ + layer) << 32);
        h ^= h >> 29;
        h *= 0xbf58476d1ce4e5b9u;
        h ^= h >> 32;
        return static_cast<double>(h & 0xffffff) / 0xffffff;
    }

    [[nodiscard]] double Smooth(double x, double y, std::uint32_t layer) const
    {
        const double fx = std::floor(x), fy = std::floor(y);
        const auto ix = static_cast<std::int64_t>(fx), iy = static_cast<std::int64_t>(fy);
        const double tx = x - fx, ty = y - fy;
        const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
        const double top = Lattice(ix, iy, layer) + sx * (Lattice(ix + 1, iy, layer) - Lattice(ix, iy, layer));
        const double bottom = Lattice(ix, iy + 1, layer)
            + sx * (Lattice(ix + 1, iy + 1, layer) - Lattice(ix, iy + 1, layer));
        return top + sy * (bottom - top);
    }

    std::uint32_t seed_;
};

// A landscape as a camera takes it, made from noise: a hazy sky with clouds,
// a mountain ridge of grained rock, a lake that mirrors the sky with
// ripples, a meadow of fine grass dotted with dark trees, sensor noise on
// every channel and a darker rim from the lens. Sampled into a relief, it
// gives what a builder's holiday picture gives: smooth stretches, ragged
// ones, and sharp steps at the edges of things.
QImage LandscapePhotograph()
{
    QImage picture(800, 600, QImage::Format_RGB32);
    const Fractal cloud(11), rock(23), grass(37), ridge(41), ripple(53), trees(67);
    std::mt19937 sensor(1998);
    std::normal_distribution<double> noise(0.0, 2.5);
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const double u = x / 800.0, v = y / 600.0;
            const double skyline = 0.28 + 0.16 * ridge(u * 3.0, 0.5, 5);
            const double shore = 0.62 + 0.02 * std::sin(u * 9.0);
            const double lakeEnd = 0.74;
            double r, g, b;
            if (v < skyline) {
                const double c = std::clamp((cloud(u * 4.0, v * 8.0, 6) - 0.45) * 3.0, 0.0, 1.0);
                r = 120 + 90 * v + 110 * c, g = 160 + 70 * v + 85 * c, b = 230 + 20 * c;
            } else if (v < shore) {
                const double t = rock(u * 40.0, v * 40.0, 6);
                const double light = 0.45 + 0.8 * rock(u * 5.0 + 7.0, v * 5.0, 4); // sunlit and shaded faces
                const double shade = light * (0.5 + t);
                r = 110 * shade, g = 100 * shade, b = 95 * shade;
                if (v > skyline + 0.12) // forest on the lower slopes
                    r *= 0.5, g *= 0.8, b *= 0.45;
            } else if (v < lakeEnd) {
                const double w = ripple(u * 60.0, v * 200.0, 3);
                r = 70 + 60 * w, g = 110 + 60 * w, b = 150 + 70 * w;
            } else {
                const double t = grass(u * 120.0, v * 90.0, 5);
                const bool tree = trees(u * 18.0, v * 10.0, 3) > 0.68;
                r = tree ? 25 + 20 * t : 80 + 90 * t, g = tree ? 45 + 25 * t : 120 + 100 * t,
                b = tree ? 20 : 40 + 40 * t;
            }
            const double rim = 1.0 - 0.35 * ((u - 0.5) * (u - 0.5) + (v - 0.5) * (v - 0.5));
            const auto channel = [&](double c) {
                return std::clamp(static_cast<int>(c * rim + noise(sensor)), 0, 255);
            };
            row[x] = qRgb(channel(r), channel(g), channel(b));
        }
    }
    return picture;
}

// The state after a generate button on `picture` with the sliders at `yaw`
// and `pitch` (positions in degrees).
std::unique_ptr<ModelState> GeneratedRelief(std::int64_t lastIndex, const QImage &picture, Int16 yaw, Int16 pitch)
{
    auto state = std::make_unique<ModelState>();
    const GeneratePreset preset = PresetForSide(static_cast<int>(lastIndex) + 1).value();
    (void)Generate(*state, picture, {preset});
    state->View.Yaw = PositionToAngle(yaw);
    state->View.Pitch = PositionToAngle(pitch);
    return state;
}

// The state after a generate button and a turn of both sliders. Each
// iteration then moves the horizontal slider one step further, as a builder
// dragging it would, so no two redraws in a row are alike.
std::unique_ptr<ModelState> TurnedRelief(std::int64_t lastIndex)
{
    return GeneratedRelief(lastIndex, ReliefPicture(), 300, 55);
}

void StepHorizontalSlider(ModelState &state, int step)
{
    state.View.Yaw = PositionToAngle(static_cast<Int16>(300 + step % 16));
}

void BM_Draw3D(benchmark::State &bench)
{
    const auto state = TurnedRelief(bench.range(0));
    PreviewCanvas canvas(kPreviewSurfaceSize);
    int step = 0;
    for (auto _ : bench) {
        StepHorizontalSlider(*state, step++);
        state->View.ViewCenter = Draw3D(*state, canvas);
        benchmark::DoNotOptimize(canvas.Image().constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Draw3D)->Name("Draw3D")->Arg(63)->Arg(127)->Arg(255)->Unit(benchmark::kMillisecond);

// The plain way: the same segments, each through its own QPainter call.
void BM_Draw3DPerSegmentQPainter(benchmark::State &bench)
{
    const auto state = TurnedRelief(bench.range(0));
    QImage image(kPreviewSurfaceSize, QImage::Format_RGB32);
    const QColor green(0, 255, 0);
    int step = 0;
    for (auto _ : bench) {
        StepHorizontalSlider(*state, step++);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(green);
        state->View.ViewCenter = reference::ForEachSegment(*state, static_cast<float>(image.width()),
                                                           static_cast<float>(image.height()),
                                                           [&painter](float x1, float y1, float x2, float y2) {
                                                               painter.drawLine(QLineF(x1, y1, x2, y2));
                                                           });
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Draw3DPerSegmentQPainter)->Name("Draw3DPerSegmentQPainter")->Arg(255)->Unit(benchmark::kMillisecond);

// One view held still at 256, redrawn again and again: low views light
// the most pixels, a view from above the fewest.
struct SliderView {
    Int16 yaw, pitch;
};
constexpr std::array<SliderView, 7> kViews{{{270, 86}, {300, 55}, {0, 45}, {45, 30}, {180, 10}, {270, 0}, {315, 90}}};

void BM_Draw3DView(benchmark::State &bench, const QImage *picture, SliderView view)
{
    const auto state = GeneratedRelief(255, *picture, view.yaw, view.pitch);
    PreviewCanvas canvas(kPreviewSurfaceSize);
    for (auto _ : bench) {
        state->View.ViewCenter = Draw3D(*state, canvas);
        benchmark::DoNotOptimize(canvas.Image().constBits());
        benchmark::ClobberMemory();
    }
}

// "Draw3DView/<yaw>_<pitch>/bench" on the picture of the other benchmarks,
// ".../photo" on the landscape.
[[maybe_unused]] const bool kViewsRegistered = [] {
    static const QImage benchPicture = ReliefPicture();
    static const QImage photo = LandscapePhotograph();
    for (const auto &[picture, label] : {std::pair{&benchPicture, "bench"}, std::pair{&photo, "photo"}})
        for (const SliderView view : kViews)
            benchmark::RegisterBenchmark(
                ("Draw3DView/" + std::to_string(view.yaw) + "_" + std::to_string(view.pitch) + "/" + label).c_str(),
                BM_Draw3DView, picture, view)
                ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace

// The levers of the redraw one by one, at 256 on the benchmark relief: the
// projection path and the number of threads, at the start view and at a low
// view. "Draw3DLevers/<path>/<threads>/<yaw>_<pitch>".
void BM_Draw3DLevers(benchmark::State &bench, const ColumnProjectionPath *path, int shares, SliderView view)
{
    static const QImage picture = ReliefPicture();
    const auto state = GeneratedRelief(255, picture, view.yaw, view.pitch);
    QImage image(kPreviewSurfaceSize, QImage::Format_RGB32);
    MeshDrawer drawer(shares, path->Project);
    const ScreenPoint center = PreviewCenter(static_cast<float>(image.width()), static_cast<float>(image.height()));
    for (auto _ : bench) {
        image.fill(ToQRgb(kPreviewBackground));
        const LineRaster raster(reinterpret_cast<QRgb *>(image.bits()), image.bytesPerLine() / 4, image.width(),
                                image.height());
        drawer.Draw(*state, center, raster, ToQRgb(kPreviewLines));
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

[[maybe_unused]] const bool kLeversRegistered = [] {
    for (const ColumnProjectionPath &path : ColumnProjectionPaths())
        for (const int shares : {1, 2, 4})
            for (const SliderView view : {SliderView{270, 86}, SliderView{180, 10}})
                benchmark::RegisterBenchmark((std::string("Draw3DLevers/") + path.Name + "/" + std::to_string(shares)
                                              + "/" + std::to_string(view.yaw) + "_" + std::to_string(view.pitch))
                                                 .c_str(),
                                             BM_Draw3DLevers, &path, shares, view)
                    ->Unit(benchmark::kMillisecond);
    return true;
}();
