// Speed of the relief preview: one full redraw, as every slider step makes
// it, against drawing the same segments one by one through QPainter.

#include "model/model_state.h"
#include "preview/generation.h"
#include "preview/wireframe.h"

#include <benchmark/benchmark.h>

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>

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
            const int v = std::clamp(static_cast<int>(x * 0.35 + y * 0.25 + bump) + (disc ? 70 : 0) + noise(grain), 0, 255);
            row[x] = qRgb(v, std::clamp(v + 10, 0, 255), std::clamp(v - 10, 0, 255));
        }
    }
    return picture;
}

// The state after a generate button and a turn of both sliders. Each
// iteration then moves the horizontal slider one step further, as a builder
// dragging it would, so no two redraws in a row are alike.
std::unique_ptr<ModelState> TurnedRelief(std::int64_t lastIndex)
{
    auto state = std::make_unique<ModelState>();
    const GeneratePreset preset = PresetForSide(static_cast<int>(lastIndex) + 1).value();
    (void)Generate(*state, ReliefPicture(), {preset});
    state->Yaw = PositionToAngle(300);
    state->Pitch = PositionToAngle(55);
    return state;
}

void StepHorizontalSlider(ModelState &state, int step)
{
    state.Yaw = PositionToAngle(static_cast<Int16>(300 + step % 16));
}

void BM_Draw3D(benchmark::State &bench)
{
    const auto state = TurnedRelief(bench.range(0));
    PreviewCanvas canvas(kPreviewSurfaceSize);
    int step = 0;
    for (auto _ : bench) {
        StepHorizontalSlider(*state, step++);
        Draw3D(*state, canvas);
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
        ForEachSegment(*state, static_cast<float>(image.width()), static_cast<float>(image.height()),
                       [&painter](float x1, float y1, float x2, float y2) {
                           painter.drawLine(QLineF(x1, y1, x2, y2));
                       });
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Draw3DPerSegmentQPainter)->Name("Draw3DPerSegmentQPainter")->Arg(255)->Unit(benchmark::kMillisecond);

} // namespace
