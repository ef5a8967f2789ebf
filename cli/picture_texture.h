#pragma once
// The texture (and on request the preview) of one picture file, as the
// window makes them of the same picture pasted.

#include "files/picture_file.h"
#include "model/result.h"
#include "preview/generation.h"

#include <QString>

namespace veldrake::cli {

// The sentence of a picture whose texture could not be made.
[[nodiscard]] QString TextureFailure(const QString &input, const QString &reason);

// The picture read and generated from in a state of its own, or the
// sentence saying why there is nothing: the picture's reading failure as the
// reader words it, or TextureFailure. `beforeDecoding` is LoadPicture's. The
// decoded picture is gone when this returns.
[[nodiscard]] Result<Generation> GenerateFromPictureFile(const QString &input, const GenerationRequest &request,
                                                         const BeforeDecoding &beforeDecoding = {});

} // namespace veldrake::cli
