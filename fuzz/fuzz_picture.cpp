// libFuzzer target: any bytes as a picture file, through the loader's own
// checks (cut-short GIF and bitmaps, the size limit, the decoders' warnings),
// Qt's decoders and our own TGA decoder, and then the sampling and texture
// of whatever the loader accepts, as the batch command goes on with it. A crash, a leak, a
// sanitizer report, an exception or a texture of the wrong size is a
// finding; a refusal with its reason is not.
//
//   tools/ci-sanitize.sh fuzz                       (the bounded run of CI)
//   FUZZ_SECONDS=3600 tools/ci-sanitize.sh fuzz     (longer)

#include "files/picture_file.h"
#include "model/arith16.h"
#include "model/model_state.h"
#include "preview/generation.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The loader's own limit on the pixels a header may claim, made small: the
// batch command's gigabyte would let one header of 16000 x 16000 pixels cost
// the fuzzer seconds and most of its memory, and the checks in front of the
// decoder are the same at any limit. 16 MB is 2048 x 2048 pixels, above
// every seed.
constexpr int kFuzzAllocationLimitMB = 16;

// The loader keeps Qt's and the decoders' words from the builder; here they
// would only bury the fuzzer's own.
void Quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

[[noreturn]] void Finding(const char *what)
{
    std::fprintf(stderr, "veldrake-fuzz-picture: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The image plugins (GIF, JPEG, ICO) are found through the application.
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(Quiet);
    return 0;
}

namespace {

// The bytes as a file of that name, and the texture of whatever is accepted.
void ReadAndSample(const QByteArray &bytes, const QString &name)
{
    QBuffer file;
    file.setData(bytes);
    if (!file.open(QIODevice::ReadOnly))
        Finding("a buffer in memory did not open");
    const veldrake::Result<QImage> load = veldrake::ReadPicture(file, name, kFuzzAllocationLimitMB);
    if (!load.ok())
        return;
    const QImage &picture = load.value();
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1)
        Finding("an accepted picture has no pixels");

    // Every accepted picture must sample at every size without a failure of
    // the relief arithmetic; the size follows from the input so that each is
    // tried.
    constexpr veldrake::GeneratePreset kPresets[] = {veldrake::kPreset64, veldrake::kPreset128, veldrake::kPreset256};
    const veldrake::GeneratePreset preset = kPresets[bytes.size() % 3];
    const bool invert = bytes.size() % 2 == 1;
    try {
        veldrake::ModelState state;
        const veldrake::Generation made = veldrake::Generate(state, picture, {preset, invert});
        const int side = preset.LastIndex + 1;
        if (made.texture.width() != side || made.texture.height() != side)
            Finding("the texture is not of the size asked for");
    } catch (const veldrake::RuntimeFailure &failure) {
        std::fprintf(stderr, "veldrake-fuzz-picture: sampling failed: %s\n", failure.what());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // Once for Qt's decoders and the checks in front of them, and once for
    // our own TGA decoder: a TGA file has no signature and is told by its
    // name alone.
    ReadAndSample(bytes, QStringLiteral("fuzz"));
    ReadAndSample(bytes, QStringLiteral("fuzz.tga"));
    return 0;
}
