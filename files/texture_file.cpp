#include "texture_file.h"

#include "files/file_system.h"
#include "files/little_endian.h"
#include "files/pending_file.h"
#include "files/picture_checks.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QImageReader>
#include <QSize>
#include <QStringList>
#include <QTime>
#include <QtGlobal>

#include <cstdint>
#include <mutex>
#include <utility>

namespace veldrake {

namespace {

QString ReadError(const QString &path, const QString &reason)
{
    return QStringLiteral("cannot read picture '%1': %2").arg(path, reason);
}

PictureLoad LoadFailure(const QString &path, const QString &reason)
{
    return PictureLoad{QImage(), ReadError(path, reason)};
}

// Qt's decoders end their reasons with no full stop and sometimes with a
// capital letter; the builder sees them after a colon.
QString Reason(QString text)
{
    text = text.trimmed();
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text.size() > 1 && text[0].isUpper() && text[1].isLower())
        text[0] = text[0].toLower();
    return text;
}

// Collects what the image decoders say while one picture is read, so that
// their warnings neither clutter the builder's terminal nor go unheeded: a
// JPEG decoder that runs out of data says so only in a warning and fills the
// rest of the picture with grey. Pictures may be read on many threads at
// once (the batch command converts a folder on every core): the decoder
// speaks on the thread that reads, so each thread has its own collector, and
// one handler serves them all for as long as any of them reads. Messages of
// threads that are not reading go on to the handler that was there before.
class DecoderMessages {
public:
    DecoderMessages() : outer_(active_)
    {
        active_ = this;
        const std::lock_guard lock(mutex_);
        if (readers_++ == 0)
            previous_ = qInstallMessageHandler(&Record);
    }
    ~DecoderMessages()
    {
        {
            const std::lock_guard lock(mutex_);
            if (--readers_ == 0)
                qInstallMessageHandler(previous_);
        }
        active_ = outer_;
    }
    DecoderMessages(const DecoderMessages &) = delete;
    DecoderMessages &operator=(const DecoderMessages &) = delete;

    [[nodiscard]] bool SawDataEnd() const
    {
        for (const QString &m : messages_)
            if (m.contains(QLatin1String("premature end"), Qt::CaseInsensitive))
                return true;
        return false;
    }

private:
    static void Record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (active_ != nullptr && type != QtFatalMsg) {
            active_->messages_.append(message);
            return;
        }
        QtMessageHandler previous = nullptr;
        {
            const std::lock_guard lock(mutex_);
            previous = previous_;
        }
        if (previous != nullptr)
            previous(type, context, message);
    }

    static thread_local inline DecoderMessages *active_ = nullptr;
    static inline std::mutex mutex_;
    static inline int readers_ = 0;
    static inline QtMessageHandler previous_ = nullptr;
    DecoderMessages *outer_;
    QStringList messages_;
};

} // namespace

PictureLoad LoadPicture(const QString &path)
{
    if (path.isEmpty())
        return LoadFailure(path, QStringLiteral("no file name given"));
    // What the name is decides before the file is opened: opening a named
    // pipe waits for a writer, and a device never ends.
    const Entry entry = InspectPath(path);
    if (const PictureCheck check = CheckPictureEntry(entry); !check.ok())
        return LoadFailure(path, check.problem);
    if (!QFileInfo(path).isReadable())
        return LoadFailure(path, QStringLiteral("permission denied"));
    if (entry.size == 0)
        return LoadFailure(path, QStringLiteral("the file is empty"));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return LoadFailure(path, Reason(file.errorString()));
    return ReadPicture(file, path);
}

PictureLoad ReadPicture(QIODevice &device, const QString &name, int allocationLimitMB)
{
    if (device.size() == 0)
        return LoadFailure(name, QStringLiteral("the file is empty"));
    // Read before the decoder takes the device, which it then has alone.
    const PictureCheck whole = CheckPictureComplete(device);

    QImageReader reader(&device);
    reader.setAutoTransform(true);
    QImageReader::setAllocationLimit(allocationLimitMB);

    if (!reader.canRead()) {
        if (reader.error() == QImageReader::FileNotFoundError || reader.error() == QImageReader::DeviceError)
            return LoadFailure(name, Reason(reader.errorString()));
        return LoadFailure(name, QStringLiteral("not a picture in a format this tool reads"));
    }

    // The header's size decides before anything is decoded: a small file can
    // claim a picture of many gigabytes.
    const QSize size = reader.size();
    if (size.isValid()) {
        if (size.isEmpty())
            return LoadFailure(name, QStringLiteral("the picture has no pixels"));
        const std::int64_t bytes = std::int64_t{size.width()} * size.height() * 4;
        if (bytes > std::int64_t{allocationLimitMB} * 1024 * 1024)
            return LoadFailure(name,
                               QStringLiteral("the picture is too large (%1 x %2 pixels; at most %3 MB of pixels "
                                              "are accepted)")
                                   .arg(size.width())
                                   .arg(size.height())
                                   .arg(allocationLimitMB));
    }

    if (!whole.ok())
        return LoadFailure(name, whole.problem);

    QImage picture;
    bool dataEndedEarly = false;
    {
        const DecoderMessages messages;
        picture = reader.read();
        dataEndedEarly = messages.SawDataEnd();
    }
    if (dataEndedEarly)
        return LoadFailure(name, QStringLiteral("the file is cut short"));
    if (picture.isNull()) {
        const QString detail = Reason(reader.errorString());
        if (reader.error() == QImageReader::InvalidDataError || reader.error() == QImageReader::UnknownError)
            return LoadFailure(name, QStringLiteral("the file is damaged or cut short (%1)").arg(detail));
        return LoadFailure(name, detail.isEmpty() ? QStringLiteral("the picture could not be decoded") : detail);
    }
    if (picture.width() < 1 || picture.height() < 1)
        return LoadFailure(name, QStringLiteral("the picture has no pixels"));
    return PictureLoad{std::move(picture), QString()};
}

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

namespace {

// The texture's pixels as opaque 0xffRRGGBB, whatever the image's format.
QImage AsRgb32(const QImage &image)
{
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

// Writes the rows bottom up, three bytes blue, green, red per pixel, each row
// followed by `rowPadding` zero bytes, starting at `offset`.
void PutRowsBottomUp(QByteArray &out, qsizetype offset, const QImage &rgb32, int rowPadding)
{
    char *p = out.data() + offset;
    for (int y = rgb32.height() - 1; y >= 0; --y) {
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

} // namespace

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

QByteArray EncodeTga24(const QImage &texture)
{
    if (texture.isNull() || texture.width() > 0xffff || texture.height() > 0xffff)
        return {};
    const QImage rgb = AsRgb32(texture);
    constexpr int kHeaderSize = 18;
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

namespace {

// One atomic write: the bytes go to a temporary file beside the target and
// take its name only once every byte is on disk; until then the old file
// stays as it was, and a failed write removes its temporary file.
FileResult WriteAtomically(const QByteArray &bytes, const QString &path, const char *what)
{
    PendingFile file(path, QLatin1String(what), Placement::Replace);
    if (const FileResult written = file.Write(bytes); !written.ok())
        return written;
    return FileResult{file.Commit().error};
}

} // namespace

FileResult WriteTextureFile(const QImage &texture, const QString &path, TextureFormat format)
{
    return WriteAtomically(EncodeImage(texture, format), path, "texture");
}

FileResult WritePreviewFile(const QImage &preview, const QString &path)
{
    return WriteAtomically(EncodeImage(preview, TextureFormat::Png), path, "preview");
}

FileResult WriteTextureAndPreviewFiles(const QImage &texture, const QString &texturePath, TextureFormat format,
                                       const QImage &preview, const QString &previewPath)
{
    PendingFile textureFile(texturePath, QStringLiteral("texture"), Placement::Replace);
    if (const FileResult written = textureFile.Write(EncodeImage(texture, format)); !written.ok())
        return written;
    if (previewPath.isEmpty())
        return FileResult{textureFile.Commit().error};
    PendingFile previewFile(previewPath, QStringLiteral("preview"), Placement::Replace);
    if (const FileResult written = previewFile.Write(EncodeImage(preview, TextureFormat::Png)); !written.ok())
        return written;
    PendingFile *const both[] = {&textureFile, &previewFile};
    return CommitTogether(both);
}

WrittenFile WriteNewTextureFile(const QImage &texture, const QString &path, TextureFormat format)
{
    PendingFile file(path, QStringLiteral("texture"), Placement::NextFreeName);
    if (const FileResult written = file.Write(EncodeImage(texture, format)); !written.ok())
        return WrittenFile{QString(), written.error};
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
