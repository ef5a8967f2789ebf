#include "tga_file.h"

#include "files/bgr_rows.h"
#include "files/little_endian.h"
#include "files/picture_reasons.h"

#include <QtGlobal>

#include <cstdint>

namespace veldrake {

namespace {

constexpr qsizetype kHeaderSize = 18;

std::uint8_t Byte(const QByteArray &bytes, qsizetype at)
{
    return static_cast<std::uint8_t>(bytes[at]);
}

} // namespace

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
    const int idLength = Byte(bytes, 0);
    const int colourMapType = Byte(bytes, 1);
    const int type = Byte(bytes, 2);
    const int width = ReadLe16(bytes, 12);
    const int height = ReadLe16(bytes, 14);
    const int depth = Byte(bytes, 16);
    const int descriptor = Byte(bytes, 17);
    const bool runLength = type == 10 || type == 11;
    const bool grey = type == 3 || type == 11;
    const bool trueColour = type == 2 || type == 10;
    if (colourMapType > 1 || !(grey || trueColour))
        return ErrorText{type == 1 || type == 9
                             ? QStringLiteral("a TGA picture with a colour map, which this tool does not read")
                             : UnknownFormatReason()};
    if ((trueColour && depth != 24 && depth != 32) || (grey && depth != 8))
        return ErrorText{
            QStringLiteral("a TGA picture of %1 bits per pixel, which this tool does not read").arg(depth)};
    if (width == 0 || height == 0)
        return ErrorText{NoPixelsReason()};
    if (std::int64_t{width} * height * 4 > std::int64_t{allocationLimitMB} * 1024 * 1024)
        return ErrorText{TooLargeReason(width, height, allocationLimitMB)};
    // A colour map that is there but unused is skipped, as the format allows.
    const qsizetype mapBytes = colourMapType == 1 ? qsizetype{ReadLe16(bytes, 5)} * ((Byte(bytes, 7) + 7) / 8) : 0;
    qsizetype at = kHeaderSize + idLength + mapBytes;
    const int pixelBytes = depth / 8;
    const bool topDown = (descriptor & 0x20) != 0;
    const bool rightToLeft = (descriptor & 0x10) != 0;

    QImage picture(width, height, depth == 32 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (picture.isNull())
        return ErrorText{QStringLiteral("the picture is too large")};
    const auto colourAt = [&](qsizetype p) -> QRgb {
        if (grey)
            return qRgb(Byte(bytes, p), Byte(bytes, p), Byte(bytes, p));
        const int alpha = pixelBytes == 4 ? Byte(bytes, p + 3) : 255;
        return qRgba(Byte(bytes, p + 2), Byte(bytes, p + 1), Byte(bytes, p), alpha);
    };
    const std::int64_t total = std::int64_t{width} * height;
    std::int64_t done = 0;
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
        const int count = (packet & 0x7f) + 1;
        if (count > total - done)
            return ErrorText{QStringLiteral("the file is damaged (a run goes past the last pixel)")};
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
    if (texture.isNull() || texture.width() > 0xffff || texture.height() > 0xffff)
        return {};
    const QImage rgb = AsRgb32(texture);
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
    PutRowsBottomUp(out, kHeaderSize, rgb, 0);
    return out;
}

} // namespace veldrake
