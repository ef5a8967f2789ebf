/*
 * Turns the bytes of a TGA file into a QImage, and a QImage into an uncompressed 24-bit TGA. A
 * reader passes the header to TgaBytesToRead, fetches up to that many bytes, then hands header and
 * data together to DecodeTga with the same limit. Both parse the header into a Layout and put it
 * through Refusal, so they agree on which headers are read. Failures are bare reasons without the
 * file's name, which the caller adds.
 */
#include "tga_file.h"

#include "files/bgr_rows.h"
#include "files/file_text.h"
#include "files/little_endian.h"
#include "files/picture_reasons.h"

#include <QtGlobal>

#include <cstdint>

namespace veldrake {

namespace {

constexpr qsizetype kHeaderSize = kTgaHeaderSize;

// Through unsigned, since a plain char may be signed and 0xff would come out as -1. The index is
// not checked here; callers test the length first.
std::uint8_t Byte(const QByteArray &bytes, qsizetype at)
{
    return static_cast<std::uint8_t>(bytes[at]);
}

// The fields of a header that decide how many bytes follow it and what they
// mean.
struct Layout {
    int IdLength = 0;
    int ColourMapType = 0;
    int Type = 0;
    int Width = 0;
    int Height = 0;
    int Depth = 0;
    int Descriptor = 0;
    [[nodiscard]] bool RunLength() const { return Type == 10 || Type == 11; }
    [[nodiscard]] bool Grey() const { return Type == 3 || Type == 11; }
    [[nodiscard]] bool TrueColour() const { return Type == 2 || Type == 10; }
    // A colour map that is there but unused is skipped, as the format allows.
    [[nodiscard]] qsizetype MapBytes(const QByteArray &header) const
    {
        // Entry count times entry size, with the bits rounded up to whole bytes: 256 entries of 15
        // bits take 256 * 2 = 512 bytes.
        return ColourMapType == 1 ? qsizetype{ReadLe16(header, 5)} * ((Byte(header, 7) + 7) / 8) : 0;
    }
};

Layout LayoutOf(const QByteArray &header)
{
    // Filled by position, so the order here must match the order of the fields in Layout. The
    // header must be complete, as bytes up to 17 are read.
    return Layout{Byte(header, 0),      Byte(header, 1),  Byte(header, 2), ReadLe16(header, 12),
                  ReadLe16(header, 14), Byte(header, 16), Byte(header, 17)};
}

// Why the header's picture is not read, before any pixel is; empty when it is
// read.
QString Refusal(const Layout &layout, int allocationLimitMB)
{
    if (layout.ColourMapType > 1 || !(layout.Grey() || layout.TrueColour()))
        return layout.Type == 1 || layout.Type == 9
            ? FileText::tr("a TGA picture with a colour map, which this tool does not read")
            : UnknownFormatReason();
    // Past this test a pixel is 1, 3 or 4 whole bytes, which the size sums and the decoder's pixel
    // offsets rely on.
    if ((layout.TrueColour() && layout.Depth != 24 && layout.Depth != 32) || (layout.Grey() && layout.Depth != 8))
        return FileText::tr("a TGA picture of %1 bits per pixel, which this tool does not read").arg(layout.Depth);
    // The two top bits of the descriptor store the rows in two or four
    // interleaved passes; read as plain rows, the picture would come out
    // shuffled.
    if ((layout.Descriptor & 0xc0) != 0)
        return FileText::tr("a TGA picture with interleaved rows, which this tool does not read");
    if (layout.Width == 0 || layout.Height == 0)
        return NoPixelsReason();
    // Worked out in 64 bits, as 65535 x 65535 x 4 overflows an int. At a limit of 1024 MB, 16384 x
    // 16384 pixels is exactly the limit and still passes.
    if (std::int64_t{layout.Width} * layout.Height * 4 > std::int64_t{allocationLimitMB} * 1024 * 1024)
        return TooLargeReason(layout.Width, layout.Height, allocationLimitMB);
    return {};
}

} // namespace

QSize TgaPictureSize(const QByteArray &header)
{
    if (header.size() < kHeaderSize)
        return {};
    const Layout layout = LayoutOf(header);
    return {layout.Width, layout.Height};
}

qint64 TgaBytesToRead(const QByteArray &header, int allocationLimitMB)
{
    if (header.size() < kHeaderSize)
        return kHeaderSize;
    const Layout layout = LayoutOf(header);
    // For a refused header nothing beyond it is worth reading; DecodeTga finds the same refusal
    // from the header alone.
    if (!Refusal(layout, allocationLimitMB).isEmpty())
        return kHeaderSize;
    // An upper bound for run-length data: 100 x 50 pixels of 24 bits give 5000 * 4 = 20000 bytes,
    // against 15000 uncompressed. A shorter file can still be whole, so DecodeTga decides that.
    const qint64 pixels = qint64{layout.Width} * layout.Height;
    const qint64 pixelBytes = layout.Depth / 8;
    // A packet byte before every pixel at worst.
    const qint64 stored = pixels * (layout.RunLength() ? 1 + pixelBytes : pixelBytes);
    return kHeaderSize + layout.IdLength + layout.MapBytes(header) + stored;
}

bool IsTgaName(const QString &path)
{
    return path.endsWith(QLatin1String(".tga"), Qt::CaseInsensitive);
}

Result<QImage> DecodeTga(const QByteArray &bytes, int allocationLimitMB)
{
    if (bytes.isEmpty())
        return ErrorText{EmptyFileReason()};
    if (bytes.size() < kHeaderSize)
        return ErrorText{CutShortReason()};
    const Layout layout = LayoutOf(bytes);
    if (const QString refusal = Refusal(layout, allocationLimitMB); !refusal.isEmpty())
        return ErrorText{refusal};
    const int width = layout.Width;
    const int height = layout.Height;
    const int depth = layout.Depth;
    const bool runLength = layout.RunLength();
    const bool grey = layout.Grey();
    // May already lie past the end of a short file; the length tests in the loop catch that before
    // a pixel is read.
    qsizetype at = kHeaderSize + layout.IdLength + layout.MapBytes(bytes);
    const int pixelBytes = depth / 8;
    const bool topDown = (layout.Descriptor & 0x20) != 0;
    const bool rightToLeft = (layout.Descriptor & 0x10) != 0;

    // QImage leaves new pixels uninitialised. That does no harm, because the picture is returned
    // only once all `total` pixels have been put.
    QImage picture(width, height, depth == 32 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (picture.isNull())
        return ErrorText{FileText::tr("the picture is too large")};
    const auto colourAt = [&](qsizetype p) -> QRgb {
        if (grey)
            return qRgb(Byte(bytes, p), Byte(bytes, p), Byte(bytes, p));
        const int alpha = pixelBytes == 4 ? Byte(bytes, p + 3) : 255;
        // Colour bytes are stored blue, green, red, with alpha fourth at 32 bits.
        return qRgba(Byte(bytes, p + 2), Byte(bytes, p + 1), Byte(bytes, p), alpha);
    };
    const std::int64_t total = std::int64_t{width} * height;
    std::int64_t done = 0;
    // Places the next pixel in stored order. In a 4 x 3 picture, done = 5 is stored row 1, column
    // 1: y is 1 from either end, and x is 1, or 2 when right to left.
    const auto put = [&](QRgb colour) {
        const int stored = static_cast<int>(done / width);
        const int column = static_cast<int>(done % width);
        const int y = topDown ? stored : height - 1 - stored;
        const int x = rightToLeft ? width - 1 - column : column;
        reinterpret_cast<QRgb *>(picture.scanLine(y))[x] = colour;
        ++done;
    };
    while (done < total) {
        if (!runLength) {
            if (at + pixelBytes > bytes.size())
                return ErrorText{CutShortReason()};
            put(colourAt(at));
            at += pixelBytes;
            continue;
        }
        if (at >= bytes.size())
            return ErrorText{CutShortReason()};
        const int packet = Byte(bytes, at++);
        // The low seven bits hold the count less one, the top bit the kind: 0x83 repeats one pixel
        // 4 times, 0x03 is followed by 4 separate pixels.
        const int count = (packet & 0x7f) + 1;
        // `put` has no bounds test of its own, so an overlong packet must stop here, before it
        // writes outside the image. A packet may run on across a row's end.
        if (count > total - done)
            return ErrorText{FileText::tr("the file is damaged (a run goes past the last pixel)")};
        if ((packet & 0x80) != 0) {
            if (at + pixelBytes > bytes.size())
                return ErrorText{CutShortReason()};
            const QRgb colour = colourAt(at);
            at += pixelBytes;
            for (int i = 0; i < count; ++i)
                put(colour);
        } else {
            if (at + qsizetype{count} * pixelBytes > bytes.size())
                return ErrorText{CutShortReason()};
            for (int i = 0; i < count; ++i, at += pixelBytes)
                put(colourAt(at));
        }
    }
    return picture;
}

QByteArray EncodeTga24(const QImage &texture)
{
    // The header holds each side in 16 bits; a width of 65536 would be stored as 0.
    if (texture.isNull() || texture.width() > 0xffff || texture.height() > 0xffff)
        return {};
    const QImage rgb = AsRgb32(texture);
    // Starting with qsizetype keeps the whole product from overflowing an int.
    QByteArray out(kHeaderSize + qsizetype{3} * rgb.width() * rgb.height(), '\0');
    out[0] = 0; // no image identification field
    out[1] = 0; // no colour map
    out[2] = 2; // uncompressed true-colour
    // Bytes 3..7: first entry, length and entry size of the colour map, all
    // zero without one.
    StoreLe16(out, 8, 0);  // x origin
    StoreLe16(out, 10, 0); // y origin
    StoreLe16(out, 12, static_cast<std::uint16_t>(rgb.width()));
    StoreLe16(out, 14, static_cast<std::uint16_t>(rgb.height()));
    out[16] = 24; // bits per pixel
    out[17] = 0;  // no alpha bits, first row stored is the bottom one
    // Bottom row first, to match the clear 0x20 bit in byte 17; otherwise DecodeTga would return
    // the picture upside down.
    PutRowsBottomUp(out, kHeaderSize, rgb, 0);
    return out;
}

} // namespace veldrake
