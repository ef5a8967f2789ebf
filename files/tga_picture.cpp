/*
 * Turns the bytes of a TGA file into a QImage. LoadSculptMap chooses the reader by the name's
 * ending, reads a TGA file whole and hands its bytes to DecodeTga. There the header is checked
 * first and settles the pixel layout; then one loop advances two positions, the next byte to read
 * and the count of pixels placed. A failure at any step returns at once with a null picture and a
 * sentence naming the file.
 */
#include "tga_picture.h"

#include "files/file_system.h"
#include "files/picture_checks.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstdint>

namespace veldrake {

namespace {

PictureLoad Failure(const QString &name, const QString &reason)
{
    return PictureLoad{QImage(), QStringLiteral("cannot read picture '%1': %2").arg(name, reason)};
}

// The cast matters where char is signed: 0x80 would otherwise come out as -128 and spoil sizes and
// shifts. Callers check that the position is within the bytes.
std::uint8_t Byte(const QByteArray &bytes, qsizetype at)
{
    return static_cast<std::uint8_t>(bytes[at]);
}

// Low byte first: the bytes 0x00 0x02 give 512.
int U16(const QByteArray &bytes, qsizetype at)
{
    return Byte(bytes, at) | Byte(bytes, at + 1) << 8;
}

} // namespace

PictureLoad DecodeTga(const QByteArray &bytes, const QString &name)
{
    constexpr qsizetype kHeader = 18;
    if (bytes.isEmpty())
        return Failure(name, QStringLiteral("the file is empty"));
    if (bytes.size() < kHeader)
        return Failure(name, QStringLiteral("the file is cut short"));
    const int idLength = Byte(bytes, 0);
    const int colourMapType = Byte(bytes, 1);
    const int type = Byte(bytes, 2);
    const int width = U16(bytes, 12);
    const int height = U16(bytes, 14);
    const int depth = Byte(bytes, 16);
    const int descriptor = Byte(bytes, 17);
    const bool runLength = type == 10 || type == 11;
    const bool grey = type == 3 || type == 11;
    const bool trueColour = type == 2 || type == 10;
    if (colourMapType > 1 || !(grey || trueColour))
        return Failure(name,
                       type == 1 || type == 9
                           ? QStringLiteral("a TGA picture with a colour map, which this tool does not read")
                           : QStringLiteral("not a picture in a format this tool reads"));
    if ((trueColour && depth != 24 && depth != 32) || (grey && depth != 8))
        return Failure(name,
                       QStringLiteral("a TGA picture of %1 bits per pixel, which this tool does not read").arg(depth));
    if (width == 0 || height == 0)
        return Failure(name, QStringLiteral("the picture has no pixels"));
    // Widened before multiplying, since 65535 x 65535 x 4 does not fit in a 32-bit int.
    if (std::int64_t{width} * height * 4 > std::int64_t{kPictureAllocationLimitMB} * 1024 * 1024)
        return Failure(name,
                       QStringLiteral("the picture is too large (%1 x %2 pixels; at most %3 MB of pixels "
                                      "are accepted)")
                           .arg(width)
                           .arg(height)
                           .arg(kPictureAllocationLimitMB));
    // A colour map that is there but unused is skipped, as the format allows.
    const qsizetype mapBytes = colourMapType == 1 ? qsizetype{U16(bytes, 5)} * ((Byte(bytes, 7) + 7) / 8) : 0;
    // Map entries take whole bytes, so 256 entries of 15 bits skip 512 bytes. The sum may point
    // past the end of a short file; the size checks in the loop catch that.
    qsizetype at = kHeader + idLength + mapBytes;
    const int pixelBytes = depth / 8;
    const bool topDown = (descriptor & 0x20) != 0;
    const bool rightToLeft = (descriptor & 0x10) != 0;

    QImage picture(width, height, depth == 32 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (picture.isNull())
        return Failure(name, QStringLiteral("the picture is too large"));
    // Pixels are stored blue, green, red and then alpha, while qRgba takes red first. The caller
    // has already checked that the whole pixel is there.
    const auto colourAt = [&](qsizetype p) -> QRgb {
        if (grey)
            return qRgb(Byte(bytes, p), Byte(bytes, p), Byte(bytes, p));
        const int alpha = pixelBytes == 4 ? Byte(bytes, p + 3) : 255;
        return qRgba(Byte(bytes, p + 2), Byte(bytes, p + 1), Byte(bytes, p), alpha);
    };
    const std::int64_t total = std::int64_t{width} * height;
    std::int64_t done = 0;
    // Places pixels in file order, wherever packets begin or end. In a 4 x 3 picture stored bottom
    // up, pixel 9 is stored row 2, column 1, and lands at y = 0. It must not be called once done
    // reaches total, as the row would fall outside the picture.
    const auto put = [&](QRgb colour) {
        const int stored = static_cast<int>(done / width);
        const int column = static_cast<int>(done % width);
        const int y = topDown ? stored : height - 1 - stored;
        const int x = rightToLeft ? width - 1 - column : column;
        reinterpret_cast<QRgb *>(picture.scanLine(y))[x] = colour;
        ++done;
    };
    const QString cutShort = QStringLiteral("the file is cut short");
    while (done < total) {
        if (!runLength) {
            if (at + pixelBytes > bytes.size())
                return Failure(name, cutShort);
            put(colourAt(at));
            at += pixelBytes;
            continue;
        }
        if (at >= bytes.size())
            return Failure(name, cutShort);
        const int packet = Byte(bytes, at++);
        // The low seven bits hold the count less one, the top bit the kind: 0x82 repeats one pixel
        // three times, 0x02 is followed by three separate pixels.
        const int count = (packet & 0x7f) + 1;
        // Checked before the packet places anything, so put never runs past the last pixel. A
        // packet may still cross from one row into the next.
        if (count > total - done)
            return Failure(name, QStringLiteral("the file is damaged (a run goes past the last pixel)"));
        if ((packet & 0x80) != 0) {
            if (at + pixelBytes > bytes.size())
                return Failure(name, cutShort);
            const QRgb colour = colourAt(at);
            at += pixelBytes;
            for (int i = 0; i < count; ++i)
                put(colour);
        } else {
            // One check covers the whole packet, so the loop below needs none.
            if (at + qsizetype{count} * pixelBytes > bytes.size())
                return Failure(name, cutShort);
            for (int i = 0; i < count; ++i, at += pixelBytes)
                put(colourAt(at));
        }
    }
    // Bytes left after the last pixel are ignored.
    return PictureLoad{picture, QString()};
}

PictureLoad LoadSculptMap(const QString &path)
{
    if (!path.endsWith(QLatin1String(".tga"), Qt::CaseInsensitive))
        return LoadPicture(path);
    if (const PictureCheck check = CheckPictureEntry(InspectPath(path)); !check.ok())
        return Failure(path, check.problem);
    // The pixels are never more than the file holds, plus what its runs
    // repeat, which the header's size bounds: the file is read whole.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure(path, PlainReason(file.errorString()));
    const QByteArray bytes = file.readAll();
    // readAll reports no failure itself and may return only part of the file, so the error is
    // asked for before decoding.
    if (file.error() != QFileDevice::NoError)
        return Failure(path, PlainReason(file.errorString()));
    return DecodeTga(bytes, path);
}

} // namespace veldrake
