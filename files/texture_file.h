#pragma once
// Texture and preview files out, for the window and the batch command
// alike: the format a name asks for, the encoders behind it, the atomic
// writers and the name of a saved texture. No widgets: QtGui only.

#include "model/result.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QRgb>
#include <QString>

#include <optional>

namespace veldrake {

enum class TextureFormat { Bmp, Png, Tga };

// The format a texture file takes from its name's ending (.bmp, .png, .tga,
// any case), or nothing for another ending.
[[nodiscard]] std::optional<TextureFormat> TextureFormatForPath(const QString &path);

// `image` in `format`: EncodeBmp24 (bmp_file.h), EncodeTga24 (tga_file.h),
// or an 8-bit-per-channel PNG, all lossless. A null image gives an empty
// array.
[[nodiscard]] QByteArray EncodeImage(const QImage &image, TextureFormat format);

// Writes `texture` to `path` in `format`, atomically: the bytes go to a
// temporary file beside the target, which then replaces it in one rename. On
// any failure no partial or temporary file is left and a file of that name
// that existed before is unchanged. A file replaced keeps its mode; a name
// that is a folder, a named pipe or a device is refused, and a symbolic link
// is written through. The error reads "cannot write texture 'NAME': REASON".
[[nodiscard]] Result<void> WriteTextureFile(const QImage &texture, const QString &path, TextureFormat format);

// The relief preview's two colours, black ground and green lines.
inline constexpr QRgb kPreviewFileGround = 0xff000000u;
inline constexpr QRgb kPreviewFileLines = 0xff00ff00u;

// A picture of the preview as PNG: a 1-bit palette image of exactly the
// preview's two colours (ground first), which compresses in a fraction of
// the time and to a third of the bytes of 8-bit RGB. A picture with any
// other colour in it is written as EncodeImage writes a PNG, so that it too
// reads back pixel for pixel. A null image gives an empty array.
[[nodiscard]] QByteArray EncodePreviewPng(const QImage &preview);

// Writes a picture of the preview as EncodePreviewPng encodes it to `path`,
// as atomically as WriteTextureFile; the error reads "cannot write preview
// 'NAME': REASON".
[[nodiscard]] Result<void> WritePreviewFile(const QImage &preview, const QString &path);

// Writes `texture` and, unless `previewPath` is empty, `preview` as the two
// functions above do, as one: both files are written in full before either
// takes its name, and when one of them cannot be put in place, neither file
// that was there before has changed.
[[nodiscard]] Result<void> WriteTextureAndPreviewFiles(const QImage &texture, const QString &texturePath,
                                                       TextureFormat format, const QImage &preview,
                                                       const QString &previewPath);

// Writes `texture` under `path` if nothing has that name yet, else under the
// first free name of `path` with "_2", "_3" ... before its ending; nothing is
// replaced, and two programs saving in the same folder at once take two
// names. Atomic as WriteTextureFile. The value is the name written; the
// error reads "cannot write texture 'NAME': REASON".
[[nodiscard]] Result<QString> WriteNewTextureFile(const QImage &texture, const QString &path, TextureFormat format);

// "MyWork_dd-MM-yyyy_HH-mm-ss.bmp" (day-month-year, then hours on the 24-hour
// clock, minutes, seconds), 30 characters with ASCII digits and fixed dashes
// whatever the locale. Date and time come from one reading of the clock, so
// a save at midnight never pairs yesterday's date with today's time.
[[nodiscard]] QString TextureFileName(const QDateTime &now);

} // namespace veldrake
