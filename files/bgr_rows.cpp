/*
 * Brings an image to 32-bit pixels, then packs them into a byte array at three bytes each.
 */
#include "bgr_rows.h"

namespace veldrake {

QImage AsRgb32(const QImage &image)
{
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

void PutRowsBottomUp(QByteArray &out, qsizetype offset, const QImage &rgb32, int rowPadding)
{
    // Two rows of 3 pixels with padding 3 fill 24 bytes.
    char *p = out.data() + offset;
    for (int y = rgb32.height() - 1; y >= 0; --y) {
        // Reading a row as QRgb needs four bytes a pixel, as AsRgb32 gives.
        const auto *line = reinterpret_cast<const QRgb *>(rgb32.constScanLine(y));
        for (int x = 0; x < rgb32.width(); ++x) {
            *p++ = static_cast<char>(qBlue(line[x]));
            *p++ = static_cast<char>(qGreen(line[x]));
            *p++ = static_cast<char>(qRed(line[x]));
        }
        for (int i = 0; i < rowPadding; ++i)
            *p++ = 0;
    }
}

} // namespace veldrake
