#pragma once
// Truevision TGA, read and written here. Many builders keep their sculpt
// maps and pictures in it, and Qt reads it only with an image plugin that is
// seldom installed. Read: true colour and grey, plain or run-length encoded,
// either row order; colour-mapped and interleaved files are refused.
// Written: the plain 24-bit form a texture is saved in.

#include "model/result.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>

namespace veldrake {

// Whether a file of this name is read as TGA: it ends in .tga, in any case.
// The format has no signature to tell it by.
[[nodiscard]] bool IsTgaName(const QString &path);

inline constexpr qsizetype kTgaHeaderSize = 18;

// The picture size a TGA header gives; `header` holds the file's first
// kTgaHeaderSize bytes. An invalid size for a shorter header.
[[nodiscard]] QSize TgaPictureSize(const QByteArray &header);

// The most bytes of a TGA file with this header that its picture can use:
// the header, its identification field and colour map, and every pixel
// stored plainly or, run-length coded, each in a packet of its own at worst.
// Nothing past that changes the picture, so a reader stops there however
// large the file is. A header refused before any pixel (a picture over
// `allocationLimitMB`, an unknown depth) needs only itself.
[[nodiscard]] qint64 TgaBytesToRead(const QByteArray &header, int allocationLimitMB);

// The picture in `bytes`, a whole TGA file. A header that claims more than
// `allocationLimitMB` of pixels at four bytes each is refused before any
// pixel is made. A failure is the reason alone, fit to follow
// "cannot read picture 'NAME': "; LoadPicture words the whole sentence.
[[nodiscard]] Result<QImage> DecodeTga(const QByteArray &bytes, int allocationLimitMB);

// The uncompressed 24-bit TGA of `texture`: 18-byte header (image type 2, no
// colour map, origin at the bottom left), then the rows bottom up, each pixel
// blue, green, red. A null image, or one wider or taller than the header's
// 65535, gives an empty array.
[[nodiscard]] QByteArray EncodeTga24(const QImage &texture);

} // namespace veldrake
