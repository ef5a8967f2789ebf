#pragma once
// Windows bitmaps, written here: the 24-bit file the window saves every
// texture in. Reading a bitmap is left to Qt, behind the checks of
// picture_checks.h.

#include <QByteArray>
#include <QImage>

namespace veldrake {

// Both resolution fields of the bitmap header: 2835 pixels per metre, i.e.
// 72 dots per inch, the value most painting programs write. A texture has no
// physical size; the value only keeps viewers from showing a size of zero.
inline constexpr int kBmpPixelsPerMetre = 2835;

// The uncompressed 24-bit bitmap of `texture`: 54-byte header, rows bottom
// up, each pixel blue, green, red, rows filled to a multiple of four bytes
// (texture rows of 64, 128 or 256 pixels need no filling). A null image
// gives an empty array.
[[nodiscard]] QByteArray EncodeBmp24(const QImage &texture);

} // namespace veldrake
