#pragma once
// Picture files in and texture files out, for the window and the batch
// command alike. No widgets: QtGui only.

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <optional>

namespace veldrake {

// The outcome of a file operation: empty `error` means success; otherwise one
// sentence naming the file and the reason, fit to show the builder.
struct FileResult {
    QString error;
    [[nodiscard]] bool ok() const { return error.isEmpty(); }
};

// A picture read from a file, or the reason it could not be read
// ("cannot read picture 'x.png': ...").
struct PictureLoad {
    QImage picture;
    QString error;
    [[nodiscard]] bool ok() const { return error.isEmpty(); }
};

// Largest picture, in megabytes of decoded pixels, that is accepted; pasted
// photographs of tens of megapixels are normal.
inline constexpr int kPictureAllocationLimitMB = 1024;

[[nodiscard]] PictureLoad LoadPicture(const QString &path);

enum class TextureFormat { Bmp, Png, Tga };

// The format a texture file takes from its name's ending (.bmp, .png, .tga,
// any case), or nothing for another ending.
[[nodiscard]] std::optional<TextureFormat> TextureFormatForPath(const QString &path);

// The uncompressed 24-bit bitmap of `texture`: 54-byte header, rows bottom
// up, each pixel blue, green, red.
[[nodiscard]] QByteArray EncodeBmp24(const QImage &texture);

// Writes `texture` to `path` in `format`, atomically: on any failure no
// partial file is left and a file of that name that existed before is
// unchanged.
[[nodiscard]] FileResult WriteTextureFile(const QImage &texture, const QString &path, TextureFormat format);

// "MyWork_dd-mm-yyyy_HH-mm-ss.bmp" for one reading of the clock, with ASCII
// digits whatever the locale.
[[nodiscard]] QString TextureFileName(const QDateTime &now);

} // namespace veldrake
