#pragma once
// What the fuzz targets share: Qt's messages kept quiet, a finding reported
// in the target's name, and the sampling of an accepted picture into a
// texture as the batch command goes on with it. A crash, a leak, a sanitizer
// report, an exception or a broken promise of the code is a finding; a
// refusal with its reason is not.

#include "model/arith16.h"
#include "model/model_state.h"
#include "preview/generation.h"

#include <QImage>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace veldrake::fuzz {

// The loader's own limit on the pixels a header may claim, made small: the
// batch command's gigabyte would let one header of 16000 x 16000 pixels cost
// the fuzzer seconds and most of its memory, and the checks in front of the
// decoder are the same at any limit. 16 MB is 2048 x 2048 pixels, above
// every seed.
inline constexpr int kAllocationLimitMB = 16;

// The fuzz target's name, for its findings; each target sets it once.
inline const char *targetName = "veldrake-fuzz";

// The loader keeps Qt's and the decoders' words from the builder; here they
// would only bury the fuzzer's own.
inline void Quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

[[noreturn]] inline void Finding(const char *what)
{
    std::fprintf(stderr, "%s: %s\n", targetName, what);
    std::abort();
}

// Every accepted picture must sample at every size without a failure of the
// relief arithmetic; the size and the inversion follow from `seed` (the
// input's length) so that each is tried.
inline void SamplePicture(const QImage &picture, std::size_t seed)
{
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1)
        Finding("an accepted picture has no pixels");
    constexpr GeneratePreset kPresets[] = {kPreset64, kPreset128, kPreset256};
    GenerationRequest request;
    request.Preset = kPresets[seed % 3];
    request.Invert = seed % 2 == 1;
    try {
        const auto state = std::make_unique<ModelState>(); // too large for a fuzzer's stack
        const Generation made = Generate(*state, picture, request);
        const int side = request.Preset.LastIndex + 1;
        if (made.Texture.width() != side || made.Texture.height() != side)
            Finding("the texture is not of the size asked for");
    } catch (const RuntimeFailure &failure) {
        std::fprintf(stderr, "%s: sampling failed: %s\n", targetName, failure.what());
        std::abort();
    }
}

} // namespace veldrake::fuzz
