// Speed of the in-world shape: building the mesh the world builds from a
// texture, measuring its departure, and drawing the shaded view at level 3,
// with and without the picture laid on it, as every new generation and every
// step of a drag in the in-world window would.

#include "fixtures/sculpt_map_fixtures.h"
#include "inworld/inworld_shape.h"
#include "inworld/picture_coordinates.h"
#include "inworld/sculpt_map.h"
#include "inworld/sculpt_mesh.h"
#include "inworld/shaded_view.h"
#include "model/model_state.h"
#include "preview/generation.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPointF>
#include <QRgb>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace veldrake;

// A relief with gentle slopes, a round plateau with a cliff and fine ripples,
// so the mesh has faces turned every way and the departure has something
// to find.
QImage ReliefPicture()
{
    QImage picture(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const double bump = 90.0 * std::exp(-((x - 260.0) * (x - 260.0) + (y - 120.0) * (y - 120.0)) / 4000.0);
            const bool disc = (x - 120) * (x - 120) + (y - 180) * (y - 180) < 60 * 60;
            const double ripple = 12.0 * std::sin(x * 0.3) * std::cos(y * 0.25);
            const int v = std::clamp(static_cast<int>(x * 0.3 + y * 0.2 + bump + ripple) + (disc ? 70 : 0), 0, 255);
            row[x] = qRgb(v, v, v);
        }
    }
    return picture;
}

QImage VeldrakeTexture(int side)
{
    auto state = std::make_unique<ModelState>();
    GenerationRequest request;
    request.Preset = PresetForSide(side).value();
    return Generate(*state, ReliefPicture(), request).Texture;
}

void BM_BuildSculptMesh(benchmark::State &bench)
{
    const QImage texture = VeldrakeTexture(static_cast<int>(bench.range(0)));
    const SculptOptions options; // level 3, plane
    for (auto _ : bench) {
        const Result<SculptMesh> built = BuildSculptMesh(texture, options);
        benchmark::DoNotOptimize(built->Points.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BuildSculptMesh)->Name("BuildSculptMesh")->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);

// The mesh with its height departure: what a new generation costs the window.
void BM_BuildInWorldShape(benchmark::State &bench)
{
    const QImage texture = VeldrakeTexture(static_cast<int>(bench.range(0)));
    const SculptOptions options;
    for (auto _ : bench) {
        const Result<InWorldShape> built = BuildInWorldShape(texture, options);
        benchmark::DoNotOptimize(built->Departure.Mean);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BuildInWorldShape)->Name("BuildInWorldShape")->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);

// A 4096 x 4096 map drawn to load the height departure as heavily as a map
// can, beside a VELDRAKE texture of the same size: the sampled blocks lie on
// the corners of the square of places, so that every triangle covers half of
// it, and the other pixels take every colour in turn, so that every place is
// held by pixels of nearly every blue. What `mesh` costs on each, without
// reading the file.
void BM_BuildInWorldShapeOfLargeMap(benchmark::State &bench)
{
    const bool crafted = bench.range(0) != 0;
    const QImage map = crafted
        ? fixtures::CornerSampledMap(4096,
                                     [](std::int64_t i) { return static_cast<QRgb>(0xff000000u | (i & 0xffffff)); })
        : VeldrakeTexture(256).scaled(4096, 4096);
    const SculptOptions options;
    for (auto _ : bench) {
        const Result<InWorldShape> built = BuildInWorldShape(map, options);
        benchmark::DoNotOptimize(built->Departure.Mean);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BuildInWorldShapeOfLargeMap)
    ->Name("BuildInWorldShapeOfLargeMap")
    ->ArgNames({"crafted"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// One step of a drag: the level 3 mesh (2048 triangles) of a 64 or a 256
// texture shaded at the size of a window's view, turned a little further
// each time, with or without the wire, on the threads the window draws it
// with.
void BM_RenderShaded(benchmark::State &bench)
{
    const SculptMesh mesh = BuildSculptMesh(VeldrakeTexture(static_cast<int>(bench.range(0))), SculptOptions{}).value();
    ShadedView view;
    view.Wire = bench.range(1) != 0;
    const QSize size(640, 480);
    ShadedRenderer renderer;
    for (auto _ : bench) {
        view = TurnedByDrag(view, QPointF(3, 0));
        const QImage image = renderer.Render(mesh, view, size);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RenderShaded)
    ->Name("RenderShaded")
    ->ArgNames({"side", "wire"})
    ->ArgsProduct({{64, 256}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The same drag step with the picture laid on the shape, as "Show the
// picture" draws it: the relief's picture scaled smoothly to 512 pixels
// square, as the window scales it for a view of this size.
void BM_RenderShadedWithPicture(benchmark::State &bench)
{
    const SculptMesh mesh = BuildSculptMesh(VeldrakeTexture(256), SculptOptions{}).value();
    const std::vector<PictureCoordinate> coordinates = SculptPictureCoordinates(mesh);
    const QImage laid = ReliefPicture().scaled(512, 512, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ShadedView view;
    view.Wire = bench.range(0) != 0;
    const QSize size(640, 480);
    ShadedRenderer renderer;
    for (auto _ : bench) {
        view = TurnedByDrag(view, QPointF(3, 0));
        const QImage image = renderer.Render(mesh, view, size, SurfacePicture{laid, coordinates});
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RenderShadedWithPicture)
    ->Name("RenderShadedWithPicture/side:256")
    ->ArgNames({"wire"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The threads as a lever: the 256 texture's shape at 640 x 480 and at
// 3840 x 2080 (a 4K screen's view), drawn with 1, 2 or 4 shares.
// "RenderShadedLevers/<width>x<height>/shares:<n>/wire:<0|1>".
void BM_RenderShadedLevers(benchmark::State &bench, QSize size, int shares, bool wire)
{
    static const SculptMesh mesh = BuildSculptMesh(VeldrakeTexture(256), SculptOptions{}).value();
    ShadedView view;
    view.Wire = wire;
    ShadedRenderer renderer(shares);
    for (auto _ : bench) {
        view = TurnedByDrag(view, QPointF(3, 0));
        const QImage image = renderer.Render(mesh, view, size);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

[[maybe_unused]] const bool kLeversRegistered = [] {
    for (const QSize size : {QSize(640, 480), QSize(3840, 2080)})
        for (const int shares : {1, 2, 4})
            for (const bool wire : {false, true})
                benchmark::RegisterBenchmark(("RenderShadedLevers/" + std::to_string(size.width()) + "x"
                                              + std::to_string(size.height()) + "/shares:" + std::to_string(shares)
                                              + "/wire:" + (wire ? "1" : "0"))
                                                 .c_str(),
                                             BM_RenderShadedLevers, size, shares, wire)
                    ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
