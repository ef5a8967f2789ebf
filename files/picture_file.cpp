#include "picture_file.h"

#include "files/decoder_messages.h"
#include "files/file_system.h"
#include "files/file_text.h"
#include "files/picture_checks.h"
#include "files/picture_reasons.h"
#include "files/tga_file.h"

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QImageReader>
#include <QSize>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace veldrake {

namespace {

// Read only as far as the header says the picture can reach: a file padded
// to gigabytes behind a small picture costs no more than the picture.
Result<QImage> ReadTga(QIODevice &device, const QString &name, int allocationLimitMB,
                       const BeforeDecoding &beforeDecoding)
{
    QByteArray bytes = device.read(kTgaHeaderSize);
    const qint64 wanted = TgaBytesToRead(bytes, allocationLimitMB) - bytes.size();
    if (wanted > 0) {
        if (beforeDecoding)
            beforeDecoding(TgaPictureSize(bytes));
        const qint64 left = device.size() - device.pos();
        if (left > 0)
            bytes += device.read(std::min(wanted, left));
    }
    if (const auto *file = qobject_cast<const QFileDevice *>(&device);
        file != nullptr && file->error() != QFileDevice::NoError)
        return PictureError(name, PlainReason(file->errorString()));
    Result<QImage> picture = DecodeTga(bytes, allocationLimitMB);
    if (!picture.ok())
        return PictureError(name, picture.error());
    return picture;
}

// Through the installed image plugins, behind the checks of what Qt's
// decoders let pass.
Result<QImage> ReadWithQt(QIODevice &device, const QString &name, int allocationLimitMB,
                          const BeforeDecoding &beforeDecoding)
{
    // Read before the decoder takes the device, which it then has alone.
    const Result<void> whole = CheckPictureComplete(device);

    QImageReader reader(&device);
    reader.setAutoTransform(true);
    QImageReader::setAllocationLimit(allocationLimitMB);

    if (!reader.canRead()) {
        if (reader.error() == QImageReader::FileNotFoundError || reader.error() == QImageReader::DeviceError)
            return PictureError(name, PlainReason(reader.errorString()));
        return PictureError(name, UnknownFormatReason());
    }

    // The header's size decides before anything is decoded: a small file can
    // claim a picture of many gigabytes.
    const QSize size = reader.size();
    if (size.isValid()) {
        if (size.isEmpty())
            return PictureError(name, NoPixelsReason());
        const std::int64_t bytes = std::int64_t{size.width()} * size.height() * 4;
        if (bytes > std::int64_t{allocationLimitMB} * 1024 * 1024)
            return PictureError(name, TooLargeReason(size.width(), size.height(), allocationLimitMB));
    }

    if (!whole.ok())
        return PictureError(name, whole.error());
    if (beforeDecoding)
        beforeDecoding(size);

    QImage picture;
    bool dataEndedEarly = false;
    {
        const DecoderMessages messages;
        picture = reader.read();
        dataEndedEarly = messages.SawDataEnd();
    }
    if (dataEndedEarly)
        return PictureError(name, CutShortReason());
    if (picture.isNull()) {
        const QString detail = PlainReason(reader.errorString());
        if (reader.error() == QImageReader::InvalidDataError || reader.error() == QImageReader::UnknownError)
            return PictureError(name, FileText::tr("the file is damaged or cut short (%1)").arg(detail));
        return PictureError(name, detail.isEmpty() ? FileText::tr("the picture could not be decoded") : detail);
    }
    if (picture.width() < 1 || picture.height() < 1)
        return PictureError(name, NoPixelsReason());
    return picture;
}

} // namespace

Result<QImage> LoadPicture(const QString &path, const BeforeDecoding &beforeDecoding)
{
    if (path.isEmpty())
        return PictureError(path, FileText::tr("no file name given"));
    // What the name is decides before the file is opened: opening a named
    // pipe waits for a writer, and a device never ends.
    const Entry entry = InspectPath(path);
    if (const Result<void> check = CheckPictureEntry(entry); !check.ok())
        return PictureError(path, check.error());
    if (!QFileInfo(path).isReadable())
        return PictureError(path, FileText::tr("permission denied"));
    if (entry.Size == 0)
        return PictureError(path, EmptyFileReason());

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PictureError(path, PlainReason(file.errorString()));
    return ReadPicture(file, path, kPictureAllocationLimitMB, beforeDecoding);
}

Result<QImage> ReadPicture(QIODevice &device, const QString &name, int allocationLimitMB,
                           const BeforeDecoding &beforeDecoding)
{
    if (device.size() == 0)
        return PictureError(name, EmptyFileReason());
    if (IsTgaName(name))
        return ReadTga(device, name, allocationLimitMB, beforeDecoding);
    return ReadWithQt(device, name, allocationLimitMB, beforeDecoding);
}

} // namespace veldrake
