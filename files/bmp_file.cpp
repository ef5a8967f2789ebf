#include "bmp_file.h"

#include "files/bgr_rows.h"
#include "files/little_endian.h"

#include <QtGlobal>

#include <cstdint>

namespace veldrake {

QByteArray EncodeBmp24(const QImage &texture)
{
    if (texture.isNull())
        return {};
    const QImage rgb = AsRgb32(texture);
    const int width = rgb.width();
    const int height = rgb.height();
    const int rowBytes = 3 * width;
    const int padding = (4 - rowBytes % 4) % 4;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(rowBytes + padding) * static_cast<std::uint32_t>(height);
    constexpr int kHeaderSize = 54;

    QByteArray out(kHeaderSize + static_cast<qsizetype>(dataSize), '\0');
    out[0] = 'B';
    out[1] = 'M';
    StoreLe32(out, 2, kHeaderSize + dataSize); // file size
    StoreLe32(out, 6, 0);                      // two reserved words
    StoreLe32(out, 10, kHeaderSize);           // offset of the pixel data
    StoreLe32(out, 14, 40);                    // size of the information header
    StoreLe32(out, 18, static_cast<std::uint32_t>(width));
    StoreLe32(out, 22, static_cast<std::uint32_t>(height)); // positive: bottom-up rows
    StoreLe16(out, 26, 1);                                  // colour planes
    StoreLe16(out, 28, 24);                                 // bits per pixel
    StoreLe32(out, 30, 0);                                  // no compression
    StoreLe32(out, 34, dataSize);
    StoreLe32(out, 38, kBmpPixelsPerMetre);
    StoreLe32(out, 42, kBmpPixelsPerMetre);
    StoreLe32(out, 46, 0); // no palette
    StoreLe32(out, 50, 0); // every colour important
    PutRowsBottomUp(out, kHeaderSize, rgb, padding);
    return out;
}

} // namespace veldrake
