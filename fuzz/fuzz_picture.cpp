// libFuzzer target: any bytes as a picture file, through the loader's own
// checks (cut-short GIF and bitmaps, the size limit), Qt's decoders, and the
// sampling and texture of whatever the loader accepts, as the batch command
// would go on with it. A crash, a leak or a sanitizer report is a finding.
//
//   build-fuzz/fuzz/veldrake-fuzz-picture -max_total_time=600 CORPUS fuzz/corpus/picture

#include "files/texture_file.h"
#include "model/height_sampling.h"
#include "model/model_state.h"
#include "model/sculpt_texture.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

// Small enough that a header claiming thousands of pixels square costs the
// fuzzer little time, large enough for every seed.
constexpr int kFuzzAllocationLimitMB = 16;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The image plugins (GIF, JPEG, ICO) are found through the application.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QBuffer file;
    file.setData(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    file.open(QIODevice::ReadOnly);
    const veldrake::PictureLoad load = veldrake::ReadPicture(file, QStringLiteral("fuzz"), kFuzzAllocationLimitMB);
    if (!load.ok())
        return 0;
    // Sampling must take any picture the loader accepts without a failure.
    veldrake::ModelState state;
    veldrake::BeginGenerate(state, veldrake::kPreset64);
    state.MeshSpacing = veldrake::kPreset64.MeshSpacing;
    veldrake::GenModel(state, veldrake::PictureReader(load.picture, veldrake::kPictureBoxBackground));
    const QImage texture = veldrake::MakeTexture(state);
    if (texture.width() != 64 || texture.height() != 64)
        __builtin_trap();
    return 0;
}
