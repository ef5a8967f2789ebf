#pragma once
// Sculpt maps in Truevision TGA, the format many builders keep them in. Qt
// reads TGA only with an image plugin that is seldom installed, so the maps
// are read here: true colour and grey, plain or run-length encoded, either
// row order. Colour-mapped files are refused.

#include "files/texture_file.h"

#include <QByteArray>
#include <QString>

namespace veldrake {

// The picture in `bytes`, or the reason it cannot be read, as LoadPicture
// words it ("cannot read picture 'NAME': REASON").
[[nodiscard]] PictureLoad DecodeTga(const QByteArray &bytes, const QString &name);

// A sculpt map from a file: a name ending in .tga (any case) is read by
// DecodeTga, any other by LoadPicture; the same checks of what the name is
// come first, and the same words on failure.
[[nodiscard]] PictureLoad LoadSculptMap(const QString &path);

} // namespace veldrake
