/*
 * Turns palette images and 32-bit pictures into icon bitmaps and joins finished images into one
 * icon file. Both bitmap functions append to a growing byte array through the same helpers, header
 * first and AND mask last, so the order of the calls is the layout of the bytes. IconFile copies
 * each image's bytes unchanged and needs only their lengths to work out where each one starts.
 */
#include "tools/assets/ico_writer.h"

#include "files/little_endian.h"
#include "tools/assets/failure.h"

#include <QColor>
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace veldrake::assets {
namespace {

void PutU8(QByteArray &out, unsigned value)
{
    out.append(static_cast<char>(value & 0xffu));
}

// Bytes per row of a bitmap: rows are padded to whole 32-bit words.
[[nodiscard]] int RowBytes(int width, int bitsPerPixel)
{
    // Integer division rounds up to whole words: 16 pixels at 1 bit give 47 / 32 = 1 word, 4
    // bytes; 32 pixels at 4 bits give 159 / 32 = 4 words, 16 bytes.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// The bitmap header of an icon image: its height counts the colour bitmap and
// the AND mask together.
void PutIconBitmapHeader(QByteArray &out, int size, int bitsPerPixel)
{
    const int colourRow = RowBytes(size, bitsPerPixel);
    const int maskRow = RowBytes(size, 1);
    AppendLe32(out, 40);
    AppendLe32(out, static_cast<std::uint32_t>(size));
    AppendLe32(out, static_cast<std::uint32_t>(2 * size));
    AppendLe16(out, 1); // planes
    AppendLe16(out, static_cast<std::uint16_t>(bitsPerPixel));
    AppendLe32(out, 0); // no compression
    // Counts both bitmaps with their row padding, but neither header nor palette: 32 pixels square
    // at 4 bits make (16 + 4) * 32 = 640.
    AppendLe32(out, static_cast<std::uint32_t>((colourRow + maskRow) * size));
    AppendLe32(out, 0); // no resolution
    AppendLe32(out, 0);
    AppendLe32(out, 0); // the full palette of 2^bits colours, or none
    AppendLe32(out, 0);
}

// The one-bit AND mask, bottom row first: 1 where the desktop shows through.
template <typename ClearFn>
void PutAndMask(QByteArray &out, int size, ClearFn clear)
{
    const int maskRow = RowBytes(size, 1);
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < size; ++x) {
            if (clear(x, y)) {
                // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x20 in byte 1.
                row[x / 8] = static_cast<char>(static_cast<unsigned char>(row[x / 8]) | (0x80 >> (x % 8)));
            }
        }
        out.append(row);
    }
}

} // namespace

QByteArray IconBitmap(const IconImage &icon)
{
    const int colourRow = RowBytes(icon.size, icon.bitsPerPixel);
    QByteArray out;
    PutIconBitmapHeader(out, icon.size, icon.bitsPerPixel);
    // The header's zero colour count promises a full palette, so a shorter or longer one would
    // shift where a reader looks for the pixels. At 4 bits that means 16 entries.
    Require(icon.palette.size() == (1u << icon.bitsPerPixel), "an icon palette has the wrong length");
    for (QRgb colour : icon.palette) {
        PutU8(out, static_cast<unsigned>(qBlue(colour)));
        PutU8(out, static_cast<unsigned>(qGreen(colour)));
        PutU8(out, static_cast<unsigned>(qRed(colour)));
        PutU8(out, 0);
    }
    const auto pixel = [&](int x, int y) { return icon.pixels[static_cast<std::size_t>(y * icon.size + x)]; };
    for (int y = icon.size - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < icon.size; ++x) {
            // A clear pixel is black under a set mask bit: the desktop shows unchanged.
            const int index = std::max(pixel(x, y), 0);
            const int bit = x * icon.bitsPerPixel;
            // Pixels fill a byte from the high end. At 4 bits, x = 2 starts at bit 8 and is
            // shifted by 4, while x = 3 starts at bit 12 and is shifted by 0, both in byte 1. An
            // index must fit in its bits, or it would spill into the neighbouring pixel.
            const int shift = 8 - icon.bitsPerPixel - bit % 8;
            row[bit / 8] = static_cast<char>(static_cast<unsigned char>(row[bit / 8]) | (index << shift));
        }
        out.append(row);
    }
    PutAndMask(out, icon.size, [&](int x, int y) { return pixel(x, y) == kTransparent; });
    return out;
}

QByteArray TrueColourBitmap(const QImage &picture)
{
    // One side length serves for both directions below, and the rows are read directly as QRgb
    // values, which holds only for a 32-bit format.
    Require(picture.width() == picture.height() && picture.format() == QImage::Format_ARGB32,
            "a 32-bit icon image must be square with straight alpha");
    const int size = picture.width();
    QByteArray out;
    PutIconBitmapHeader(out, size, 32);
    for (int y = size - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            PutU8(out, static_cast<unsigned>(qBlue(row[x])));
            PutU8(out, static_cast<unsigned>(qGreen(row[x])));
            PutU8(out, static_cast<unsigned>(qRed(row[x])));
            PutU8(out, static_cast<unsigned>(qAlpha(row[x])));
        }
    }
    // Only alpha 0 sets the mask; a pixel with alpha 1 already counts as drawn.
    PutAndMask(out, size, [&](int x, int y) { return qAlpha(picture.pixel(x, y)) == 0; });
    return out;
}

QByteArray IconFile(std::span<const IconEntry> icons)
{
    constexpr int directoryHeader = 6;
    constexpr int directoryEntry = 16;
    QByteArray out;
    AppendLe16(out, 0);
    AppendLe16(out, 1); // an icon, not a cursor
    AppendLe16(out, static_cast<std::uint16_t>(icons.size()));
    // The first image follows the whole directory: with three images it starts at 6 + 3 * 16 = 54.
    std::uint32_t offset = directoryHeader + directoryEntry * static_cast<std::uint32_t>(icons.size());
    for (const IconEntry &icon : icons) {
        Require(icon.size >= 1 && icon.size <= 256, "an icon image must be 1 to 256 pixels square");
        // A side of 256 does not fit the byte and is written as 0.
        PutU8(out, static_cast<unsigned>(icon.size % 256));
        PutU8(out, static_cast<unsigned>(icon.size % 256));
        PutU8(out, icon.colourCount);
        PutU8(out, 0);
        AppendLe16(out, 1); // planes
        AppendLe16(out, static_cast<std::uint16_t>(icon.bitsPerPixel));
        AppendLe32(out, static_cast<std::uint32_t>(icon.data.size()));
        AppendLe32(out, offset);
        offset += static_cast<std::uint32_t>(icon.data.size());
    }
    // The images must follow in directory order with nothing between them, since each offset was
    // summed from the lengths before it.
    for (const IconEntry &icon : icons) {
        out.append(icon.data);
    }
    return out;
}

} // namespace veldrake::assets
