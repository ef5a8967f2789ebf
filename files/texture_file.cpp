#include "texture_file.h"

#include "files/bgr_rows.h"
#include "files/bmp_file.h"
#include "files/pending_file.h"
#include "files/tga_file.h"

#include <QBuffer>
#include <QDate>
#include <QIODevice>
#include <QLatin1Char>
#include <QTime>

#include <algorithm>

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
        if (!AsRgb32(image).save(&buffer, "PNG"))
            return {};
        return out;
    }
    }
    return {};
}

QByteArray EncodePreviewPng(const QImage &preview)
{
    if (preview.isNull())
        return {};
    const QImage rgb = AsRgb32(preview);
    QImage bits(rgb.size(), QImage::Format_Mono);
    bits.setColorTable({kPreviewFileGround, kPreviewFileLines});
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *const out = bits.scanLine(y);
        std::fill(out, out + bits.bytesPerLine(), uchar{0});
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = in[x] | 0xff000000u;
            if (pixel == kPreviewFileLines)
                out[x >> 3] |= static_cast<uchar>(0x80u >> (x & 7)); // the leftmost pixel in the highest bit
            else if (pixel != kPreviewFileGround)
                return EncodeImage(preview, TextureFormat::Png);
        }
    }
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    // Qt writes a 1-bit image with a colour table as a palette PNG.
    if (!bits.save(&buffer, "PNG"))
        return {};
    return out;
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
Result<void> WriteAtomically(const QByteArray &bytes, const QString &path, const char *what)
{
    PendingFile file(path, QLatin1String(what), Placement::Replace);
    if (Result<void> written = file.Write(bytes); !written.ok())
        return written;
    return Placed(file.Commit());
}

} // namespace

Result<void> WriteTextureFile(const QImage &texture, const QString &path, TextureFormat format)
{
    return WriteAtomically(EncodeImage(texture, format), path, "texture");
}

Result<void> WritePreviewFile(const QImage &preview, const QString &path)
{
    return WriteAtomically(EncodePreviewPng(preview), path, "preview");
}

Result<void> WriteTextureAndPreviewFiles(const QImage &texture, const QString &texturePath, TextureFormat format,
                                         const QImage &preview, const QString &previewPath)
{
    PendingFile textureFile(texturePath, QStringLiteral("texture"), Placement::Replace);
    if (Result<void> written = textureFile.Write(EncodeImage(texture, format)); !written.ok())
        return written;
    if (previewPath.isEmpty())
        return Placed(textureFile.Commit());
    PendingFile previewFile(previewPath, QStringLiteral("preview"), Placement::Replace);
    if (Result<void> written = previewFile.Write(EncodePreviewPng(preview)); !written.ok())
        return written;
    PendingFile *const both[] = {&textureFile, &previewFile};
    return CommitTogether(both);
}

Result<QString> WriteNewTextureFile(const QImage &texture, const QString &path, TextureFormat format)
{
    PendingFile file(path, QStringLiteral("texture"), Placement::NextFreeName);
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
