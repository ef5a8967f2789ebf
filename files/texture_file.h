#pragma once
// Picture files in and texture files out, for the window and the batch
// command alike. No widgets: QtGui only.

#include "files/file_result.h"

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QImage>
#include <QString>

#include <optional>

namespace veldrake {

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

// Reads a picture file in any format the installed image plugins know. The
// picture comes back in the format its decoder produced (PictureReader reads
// them all alike), turned upright when the file records an orientation, as a
// viewer shows it before it is copied to the clipboard. A picture that
// would take more than kPictureAllocationLimitMB at four bytes per pixel is
// refused before any pixel is decoded, and so is a file that is cut short
// (CheckPictureComplete). Only a regular file is opened: a named pipe or a
// device would never end. On failure `picture` is null and `error` reads
// "cannot read picture 'NAME': REASON".
[[nodiscard]] PictureLoad LoadPicture(const QString &path);

// The decoding half of LoadPicture, from `device`, a random-access device
// open for reading at the picture's first byte; `name` stands for it in the
// error. `allocationLimitMB` takes the place of kPictureAllocationLimitMB
// (the picture fuzzer keeps its pictures small this way).
[[nodiscard]] PictureLoad ReadPicture(QIODevice &device, const QString &name,
                                      int allocationLimitMB = kPictureAllocationLimitMB);

enum class TextureFormat { Bmp, Png, Tga };

// The format a texture file takes from its name's ending (.bmp, .png, .tga,
// any case), or nothing for another ending.
[[nodiscard]] std::optional<TextureFormat> TextureFormatForPath(const QString &path);

// Both resolution fields of the bitmap header: 2835 pixels per metre, i.e.
// 72 dots per inch, the value most painting programs write. A texture has no
// physical size; the value only keeps viewers from showing a size of zero.
inline constexpr int kBmpPixelsPerMetre = 2835;

// The uncompressed 24-bit bitmap of `texture`: 54-byte header, rows bottom
// up, each pixel blue, green, red, rows filled to a multiple of four bytes
// (texture rows of 64, 128 or 256 pixels need no filling). A null image
// gives an empty array.
[[nodiscard]] QByteArray EncodeBmp24(const QImage &texture);

// The uncompressed 24-bit Truevision TGA of `texture`: 18-byte header (image
// type 2, no colour map, origin at the bottom left), then the rows bottom up,
// each pixel blue, green, red. A null image gives an empty array.
[[nodiscard]] QByteArray EncodeTga24(const QImage &texture);

// `image` in `format`: the two encoders above, or an 8-bit-per-channel PNG,
// all lossless. A null image gives an empty array.
[[nodiscard]] QByteArray EncodeImage(const QImage &image, TextureFormat format);

// Writes `texture` to `path` in `format`, atomically: the bytes go to a
// temporary file beside the target, which then replaces it in one rename. On
// any failure no partial or temporary file is left and a file of that name
// that existed before is unchanged. A file replaced keeps its mode; a name
// that is a folder, a named pipe or a device is refused, and a symbolic link
// is written through. The error reads "cannot write texture 'NAME': REASON".
[[nodiscard]] FileResult WriteTextureFile(const QImage &texture, const QString &path, TextureFormat format);

// Writes a picture of the preview as PNG to `path`, as atomically as
// WriteTextureFile; the error reads "cannot write preview 'NAME': REASON".
[[nodiscard]] FileResult WritePreviewFile(const QImage &preview, const QString &path);

// Writes `texture` and, unless `previewPath` is empty, `preview` as the two
// functions above do, as one: both files are written in full before either
// takes its name, and when one of them cannot be put in place, neither file
// that was there before has changed.
[[nodiscard]] FileResult WriteTextureAndPreviewFiles(const QImage &texture, const QString &texturePath,
                                                     TextureFormat format, const QImage &preview,
                                                     const QString &previewPath);

// Writes `texture` under `path` if nothing has that name yet, else under the
// first free name of `path` with "_2", "_3" ... before its ending; nothing is
// replaced, and two programs saving in the same folder at once take two
// names. Atomic as WriteTextureFile. On success `path` of the result is the
// name written; the error reads "cannot write texture 'NAME': REASON".
[[nodiscard]] WrittenFile WriteNewTextureFile(const QImage &texture, const QString &path, TextureFormat format);

// "MyWork_dd-MM-yyyy_HH-mm-ss.bmp" (day-month-year, then hours on the 24-hour
// clock, minutes, seconds), 30 characters with ASCII digits and fixed dashes
// whatever the locale. Date and time come from one reading of the clock, so
// a save at midnight never pairs yesterday's date with today's time.
[[nodiscard]] QString TextureFileName(const QDateTime &now);

} // namespace veldrake
