// Speed of a generate button's model work on a large photograph: sampling
// the picture into the height grid and painting the sculpt texture.

#include "model/height_sampling.h"
#include "model/model_state.h"
#include "model/sculpt_texture.h"
#include "preview/generation.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <cstdint>
#include <memory>
#include <random>

namespace {

using namespace veldrake;

// A 24-megapixel photograph: 6000 x 4000 pixels of noise over a gradient,
// 96 MB, far more than any cache, so each sample is a trip to memory.
const QImage &Photograph()
{
    static const QImage picture = [] {
        QImage p(6000, 4000, QImage::Format_RGB32);
        std::mt19937 grain(7);
        for (int y = 0; y < p.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(p.scanLine(y));
            for (int x = 0; x < p.width(); ++x) {
                const auto noise = static_cast<int>(grain() % 64);
                row[x] = qRgb((x / 30 + noise) % 256, (y / 20 + noise) % 256, (x + y) / 40 % 256);
            }
        }
        return p;
    }();
    return picture;
}

void GenModelAndTexture(benchmark::State &bench)
{
    const QImage &picture = Photograph();
    const GeneratePreset preset = PresetForSide(static_cast<int>(bench.range(0)) + 1).value();
    auto state = std::make_unique<ModelState>();
    BeginGenerate(*state, preset.LastIndex);
    const PictureReader reader(picture, kPictureBoxBackground);
    QImage texture(preset.LastIndex + 1, preset.LastIndex + 1, QImage::Format_RGB32);

    for (auto _ : bench) {
        GenModel(*state, reader);
        DrawTexture(*state, texture);
        benchmark::DoNotOptimize(texture.constBits());
        benchmark::ClobberMemory();
    }
    bench.SetItemsProcessed(bench.iterations() * (preset.LastIndex + 1) * (preset.LastIndex + 1));
}
BENCHMARK(GenModelAndTexture)->Arg(63)->Arg(127)->Arg(255)->Unit(benchmark::kMicrosecond);

// The two halves on their own, at the largest size, to tell which one costs.
void GenModelOnly(benchmark::State &bench)
{
    const QImage &picture = Photograph();
    auto state = std::make_unique<ModelState>();
    BeginGenerate(*state, kPreset256.LastIndex);
    const PictureReader reader(picture, kPictureBoxBackground);
    for (auto _ : bench) {
        GenModel(*state, reader);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(GenModelOnly)->Arg(255)->Unit(benchmark::kMicrosecond);

void DrawTextureOnly(benchmark::State &bench)
{
    auto state = std::make_unique<ModelState>();
    BeginGenerate(*state, kPreset256.LastIndex);
    QImage texture(256, 256, QImage::Format_RGB32);
    for (auto _ : bench) {
        DrawTexture(*state, texture);
        benchmark::DoNotOptimize(texture.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DrawTextureOnly)->Arg(255)->Unit(benchmark::kMicrosecond);

} // namespace
