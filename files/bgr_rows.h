#pragma once
// The pixel rows that the bitmap and the TGA writers share: both formats
// store a texture bottom row first, three bytes a pixel in the order blue,
// green, red.

#include <QByteArray>
#include <QImage>
#include <QtGlobal>

namespace veldrake {

// The image's pixels as opaque 0xffRRGGBB, whatever the image's format.
[[nodiscard]] QImage AsRgb32(const QImage &image);

// Writes the rows of `rgb32` bottom up, three bytes blue, green, red per
// pixel, each row followed by `rowPadding` zero bytes, starting at `offset`;
// `out` must already hold them all.
void PutRowsBottomUp(QByteArray &out, qsizetype offset, const QImage &rgb32, int rowPadding);

} // namespace veldrake
