// Speed of the upload mesh on a photograph: the triangulation of its field
// (Triangulate/<points on the long side>/<largest error>), at the default
// budget and densely, the sampling of a 12-megapixel photograph, the face
// texture's PNG, and the whole upload of it at the defaults, decoding
// included, as the batch command makes it.

#include "bench/photograph.h"
#include "upload/face_texture.h"
#include "upload/greedy_triangulation.h"
#include "upload/height_field.h"
#include "upload/upload_package.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

#include <map>
#include <string>
#include <utility>

namespace {

using namespace veldrake;

const QColor kWhite(255, 255, 255);

// The 12-megapixel photograph, and as the JPEG a camera would write.
const QImage &Photograph12()
{
    static const QImage picture = bench::MakePhotograph(4000, 3000);
    return picture;
}

const QByteArray &Photograph12Jpeg()
{
    static const QByteArray jpeg = [] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        Photograph12().save(&buffer, "JPG", 90);
        return bytes;
    }();
    return jpeg;
}

// The field of a photograph of `points` x 2/3 points, sampled one point to a
// pixel, as the defaults sample a picture of that size.
const HeightField &PhotographField(int points)
{
    static std::map<int, HeightField> fields;
    auto it = fields.find(points);
    if (it == fields.end()) {
        const QImage picture = bench::MakePhotograph(points, (points * 2 + 2) / 3);
        const FieldSize size = FieldSizeFor(picture.size(), points).value();
        it = fields.emplace(points, SampleHeightField(picture, kWhite, size, false)).first;
    }
    return it->second;
}

void Triangulate(benchmark::State &state, int points, double maxError, std::size_t budget)
{
    const HeightField &field = PhotographField(points);
    std::size_t triangles = 0;
    for (auto _ : state) {
        GreedyTriangulation run(field);
        run.Refine(maxError, budget);
        triangles = run.Triangles();
        benchmark::DoNotOptimize(triangles);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * triangles));
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["field_points"] = static_cast<double>(field.Heights.size());
}

void SamplePhotograph(benchmark::State &state)
{
    const QImage &picture = Photograph12();
    const FieldSize size = FieldSizeFor(picture.size(), std::nullopt).value();
    for (auto _ : state) {
        HeightField field = SampleHeightField(picture, kWhite, size, false);
        benchmark::DoNotOptimize(field.Heights.data());
    }
    state.SetItemsProcessed(state.iterations() * picture.width() * picture.height());
}

// What `dae` does with a 12-megapixel JPEG at the defaults, but for writing
// the files: decode, sample, triangulate, choose the levels, write the
// documents and the face texture into memory.
void UploadFromJpeg(benchmark::State &state)
{
    const QByteArray &jpeg = Photograph12Jpeg();
    double weight = 0;
    for (auto _ : state) {
        QImage picture;
        picture.loadFromData(jpeg, "JPG");
        const Result<UploadPackage> made = MakeUpload(picture, kWhite, QStringLiteral("photograph.dae"),
                                                      UploadOptions{});
        weight = made->Model.DownloadWeight;
        benchmark::DoNotOptimize(made->Files.data());
    }
    state.counters["download_weight"] = weight;
}

// The photograph's face texture, 1024 x 1024, encoded as its file holds it.
void EncodeFacePng(benchmark::State &state)
{
    const QImage face = FaceTexture(Photograph12(), kWhite);
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray png = EncodeFaceTexture(face);
        bytes = png.size();
        benchmark::DoNotOptimize(png.constData());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The decoding alone: what the sculpt texture of the same file mostly costs.
void DecodeJpeg(benchmark::State &state)
{
    const QByteArray &jpeg = Photograph12Jpeg();
    for (auto _ : state) {
        QImage picture;
        picture.loadFromData(jpeg, "JPG");
        benchmark::DoNotOptimize(picture.constBits());
    }
}

[[maybe_unused]] const bool kRegistered = [] {
    // The default budget on a 1025 x 683 field, and a dense run that only
    // the budget stops, to 250,000 triangles; then the default budget on the
    // finest field a photograph gives.
    benchmark::RegisterBenchmark("Triangulate/1025/0.002", [](benchmark::State &s) {
        Triangulate(s, 1025, 0.002, 10000);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Triangulate/1025/0", [](benchmark::State &s) {
        Triangulate(s, 1025, 0.0, 250000);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Triangulate/4097/0.002", [](benchmark::State &s) {
        Triangulate(s, 4097, 0.002, 10000);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SamplePhotograph/4000x3000", SamplePhotograph)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("EncodeFacePng/1024x1024", EncodeFacePng)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("DecodeJpeg/4000x3000", DecodeJpeg)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("UploadFromJpeg/4000x3000", UploadFromJpeg)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return true;
}();

} // namespace
