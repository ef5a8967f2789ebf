/*
 * Turns one picture file into a Generation by loading it and then generating from it, with the
 * failures of both steps returned as a Result.
 */
#include "picture_texture.h"

#include "files/picture_file.h"
#include "model/model_state.h"

#include <new>

namespace veldrake::cli {

QString TextureFailure(const QString &input, const QString &reason)
{
    return QStringLiteral("cannot make the texture of '%1': %2").arg(input, reason);
}

Result<Generation> GenerateFromPictureFile(const QString &input, const GenerationRequest &request,
                                           const BeforeDecoding &beforeDecoding)
{
    const Result<QImage> load = LoadPicture(input, beforeDecoding);
    // Passed on unchanged, since the reader's error is already a whole sentence.
    if (!load.ok())
        return PassOn<Generation>(load);
    try {
        // Made anew for each call, so that no settings carry over from one picture to the next.
        ModelState state;
        return Generate(state, load.value(), request);
    } catch (const RuntimeFailure &failure) {
        return ErrorText{TextureFailure(input, QString::fromUtf8(failure.what()))};
    } catch (const std::bad_alloc &) {
        return ErrorText{TextureFailure(input, QStringLiteral("out of memory"))};
    }
}

} // namespace veldrake::cli
