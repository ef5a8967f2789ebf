#include "texture_file.h"

#include "files/bgr_rows.h"
#include "files/bmp_file.h"
#include "files/file_text.h"
#include "files/pending_file.h"
#include "files/tga_file.h"

#include <QBuffer>
#include <QDate>
#include <QIODevice>
#include <QLatin1Char>
#include <QTime>

#include <array>
#include <cstdint>

namespace veldrake {

std::optional<TextureFormat> TextureFormatForPath(const QString &path)
{
    const auto endsWith = [&path](const char *ending) {
        return path.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
    };
    if (endsWith(".bmp"))
        return TextureFormat::Bmp;
    if (endsWith(".png"))
        return TextureFormat::Png;
    if (endsWith(".tga"))
        return TextureFormat::Tga;
    return std::nullopt;
}

QByteArray EncodeImage(const QImage &image, TextureFormat format)
{
    switch (format) {
    case TextureFormat::Bmp:
        return EncodeBmp24(image);
    case TextureFormat::Tga:
        return EncodeTga24(image);
    case TextureFormat::Png: {
        if (image.isNull())
            return {};
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        // RGB32 is saved as 8-bit RGB without alpha. Every compression level
        // is lossless; the strongest took several times as long to write a
        // preview, for a file only a sixth smaller.
        // The resolution is the bitmap's fixed one, not whatever screen the
        // image was drawn for: the window and the batch command then write
        // the same bytes for the same texture.
        QImage rgb = AsRgb32(image);
        rgb.setDotsPerMeterX(kBmpPixelsPerMetre);
        rgb.setDotsPerMeterY(kBmpPixelsPerMetre);
        if (!rgb.save(&buffer, "PNG"))
            return {};
        return out;
    }
    }
    return {};
}

namespace {

// The check sum of PNG chunks (ISO 3309, as zlib's crc32).
std::uint32_t Crc32(const char *data, qsizetype size, std::uint32_t crc = 0)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) != 0 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (qsizetype i = 0; i < size; ++i)
        crc = table[(crc ^ static_cast<std::uint8_t>(data[i])) & 0xffu] ^ (crc >> 8);
    return ~crc;
}

void PutBigEndian32(QByteArray &out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(static_cast<char>((value >> shift) & 0xffu));
}

// One chunk: its length, its kind, its data and the check sum of kind and data.
void PutChunk(QByteArray &png, const char (&kind)[5], const QByteArray &data)
{
    PutBigEndian32(png, static_cast<std::uint32_t>(data.size()));
    const qsizetype start = png.size();
    png.append(kind, 4);
    png.append(data);
    PutBigEndian32(png, Crc32(png.constData() + start, png.size() - start));
}

} // namespace

QByteArray EncodePreviewPng(const QImage &preview)
{
    if (preview.isNull())
        return {};
    const QImage rgb = AsRgb32(preview);
    const int width = rgb.width(), height = rgb.height();
    // The rows as PNG filters them: a byte saying "no filter", then eight
    // pixels to a byte, the leftmost in the highest bit, 1 for a line.
    const qsizetype rowBytes = (width + 7) / 8;
    QByteArray rows(height * (rowBytes + 1), '\0');
    for (int y = 0; y < height; ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        char *const out = rows.data() + y * (rowBytes + 1) + 1;
        for (int x = 0; x < width; x += 8) {
            unsigned byte = 0, other = 0;
            for (int i = 0; i < 8 && x + i < width; ++i) {
                const QRgb pixel = in[x + i] | 0xff000000u;
                byte |= static_cast<unsigned>(pixel == kPreviewFileLines) << (7 - i);
                other |= static_cast<unsigned>(pixel != kPreviewFileLines && pixel != kPreviewFileGround);
            }
            if (other != 0)
                return EncodeImage(preview, TextureFormat::Png);
            out[x >> 3] = static_cast<char>(byte);
        }
    }
    // Written here rather than by Qt's PNG writer: of a run of the batch
    // command that writes a preview, the writer's own setting up took the
    // larger part of the preview's time.
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    PutBigEndian32(header, static_cast<std::uint32_t>(width));
    PutBigEndian32(header, static_cast<std::uint32_t>(height));
    header.append("\x01\x03\x00\x00\x00", 5); // 1 bit, palette, deflate, no filter choice, not interlaced
    PutChunk(png, "IHDR", header);
    QByteArray palette;
    for (const QRgb colour : {kPreviewFileGround, kPreviewFileLines})
        for (const int channel : {qRed(colour), qGreen(colour), qBlue(colour)})
            palette.append(static_cast<char>(channel));
    PutChunk(png, "PLTE", palette);
    // qCompress puts the length in front of a zlib stream, which is what
    // the image data chunk holds. Lines on black pack as small at the
    // fastest level as at the usual one, in a third of the time or less.
    PutChunk(png, "IDAT", qCompress(rows, 1).mid(4));
    PutChunk(png, "IEND", {});
    return png;
}

namespace {

// A file put in place under the name asked for: only whether it failed
// matters.
Result<void> Placed(const Result<QString> &committed)
{
    if (!committed.ok())
        return PassOn<void>(committed);
    return {};
}

// One atomic write: the bytes go to a temporary file beside the target and
// take its name only once every byte is on disk; until then the old file
// stays as it was, and a failed write removes its temporary file.
Result<void> WriteAtomically(const QByteArray &bytes, const QString &path, const QString &what)
{
    PendingFile file(path, what, Placement::Replace);
    if (Result<void> written = file.Write(bytes); !written.ok())
        return written;
    return Placed(file.Commit());
}

} // namespace

Result<void> WriteTextureFile(const QImage &texture, const QString &path, TextureFormat format)
{
    return WriteAtomically(EncodeImage(texture, format), path, FileText::tr("texture"));
}

Result<void> WritePreviewFile(const QImage &preview, const QString &path)
{
    return WriteAtomically(EncodePreviewPng(preview), path, FileText::tr("preview"));
}

Result<void> WriteTextureAndPreviewFiles(const QImage &texture, const QString &texturePath, TextureFormat format,
                                         const QImage &preview, const QString &previewPath)
{
    PendingFile textureFile(texturePath, FileText::tr("texture"), Placement::Replace);
    if (Result<void> written = textureFile.Write(EncodeImage(texture, format)); !written.ok())
        return written;
    if (previewPath.isEmpty())
        return Placed(textureFile.Commit());
    PendingFile previewFile(previewPath, FileText::tr("preview"), Placement::Replace);
    if (Result<void> written = previewFile.Write(EncodePreviewPng(preview)); !written.ok())
        return written;
    PendingFile *const both[] = {&textureFile, &previewFile};
    return CommitTogether(both);
}

Result<QString> WriteNewTextureFile(const QImage &texture, const QString &path, TextureFormat format)
{
    PendingFile file(path, FileText::tr("texture"), Placement::NextFreeName);
    if (const Result<void> written = file.Write(EncodeImage(texture, format)); !written.ok())
        return PassOn<QString>(written);
    return file.Commit();
}

QString TextureFileName(const QDateTime &now)
{
    // Digits formatted by hand: the locale's date and time formats may use
    // other digits or separators, and the name must be the same everywhere.
    const auto digits = [](int value, int width) {
        return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
    };
    const QDate date = now.date();
    const QTime time = now.time();
    return QStringLiteral("MyWork_") + digits(date.day(), 2) + QLatin1Char('-') + digits(date.month(), 2)
        + QLatin1Char('-') + digits(date.year(), 4) + QLatin1Char('_') + digits(time.hour(), 2) + QLatin1Char('-')
        + digits(time.minute(), 2) + QLatin1Char('-') + digits(time.second(), 2) + QStringLiteral(".bmp");
}

} // namespace veldrake
