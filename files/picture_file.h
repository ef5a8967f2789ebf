#pragma once
// The one reader of picture files, for the window, the batch command and
// the mesh command alike: a picture to make a texture of and a sculpt map to
// make a mesh of are read by the same code and refused in the same words.
// No widgets: QtGui only.

#include "model/result.h"

#include <QIODevice>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

namespace veldrake {

// Largest picture, in megabytes of decoded pixels, that is accepted; pasted
// photographs of tens of megapixels are normal.
inline constexpr int kPictureAllocationLimitMB = 1024;

// Told the size of a picture once its header is read and the file passes
// its checks, just before the pixels are decoded; an invalid size where the
// header does not tell. The batch command waits here for room in the memory
// its pictures share.
using BeforeDecoding = std::function<void(QSize size)>;

// Reads a picture file: TGA (a name ending in .tga, any case) with the
// decoder of tga_file.h, any other in any format the installed image plugins
// know. The picture comes back in the format its decoder produced
// (PictureReader reads them all alike), turned upright when the file records
// an orientation, as a viewer shows it before it is copied to the clipboard.
// A picture that would take more than kPictureAllocationLimitMB at four
// bytes per pixel is refused before any pixel is decoded, and so is a file
// that is cut short (CheckPictureComplete). Only a regular file is opened: a
// named pipe or a device would never end. A failure reads
// "cannot read picture 'NAME': REASON". `beforeDecoding`, where given, is
// called once, before the pixels are decoded, and not for a file refused
// before that.
[[nodiscard]] Result<QImage> LoadPicture(const QString &path, const BeforeDecoding &beforeDecoding = {});

// The decoding half of LoadPicture, from `device`, a random-access device
// open for reading at the picture's first byte; `name` stands for it in the
// error and, by its ending, chooses the TGA decoder as the file's name does.
// `allocationLimitMB` takes the place of kPictureAllocationLimitMB (the
// picture fuzzer keeps its pictures small this way).
[[nodiscard]] Result<QImage> ReadPicture(QIODevice &device, const QString &name,
                                         int allocationLimitMB = kPictureAllocationLimitMB,
                                         const BeforeDecoding &beforeDecoding = {});

} // namespace veldrake
