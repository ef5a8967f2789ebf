#pragma once
// The texture (and on request the preview) of one picture file, as the
// window makes them of the same picture pasted.

#include "model/result.h"
#include "preview/generation.h"

#include <QString>

namespace veldrake::cli {

// The sentence of a picture whose texture could not be made.
[[nodiscard]] QString TextureFailure(const QString &input, const QString &reason);

// The picture read and generated from in a state of its own, or the
// sentence saying why there is nothing: the picture's reading failure as the
// reader words it, or TextureFailure.
[[nodiscard]] Result<Generation> GenerateFromPictureFile(const QString &input, const GenerationRequest &request);

} // namespace veldrake::cli
