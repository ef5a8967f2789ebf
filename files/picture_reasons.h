#pragma once
// Why a picture file is refused, in the builder's words, and the one
// sentence that carries the reason. The checks in front of Qt's decoders,
// the TGA decoder and the reader that picks between them all word a fault
// the same way, so that a sculpt map and a photograph cut short in the same
// place are told the same thing.

#include "model/result.h"

#include <QString>

namespace veldrake {

// "cannot read picture 'NAME': REASON".
[[nodiscard]] ErrorText PictureError(const QString &name, const QString &reason);

// The reasons more than one format can give. Each is fit to follow
// "cannot read picture 'NAME': ".
[[nodiscard]] QString EmptyFileReason();     // "the file is empty"
[[nodiscard]] QString CutShortReason();      // "the file is cut short"
[[nodiscard]] QString NoPixelsReason();      // "the picture has no pixels"
[[nodiscard]] QString UnknownFormatReason(); // "not a picture in a format this tool reads"

// A header that claims more than `allocationLimitMB` of pixels at four bytes
// each: "the picture is too large (W x H pixels; at most L MB of pixels are
// accepted)".
[[nodiscard]] QString TooLargeReason(int width, int height, int allocationLimitMB);

} // namespace veldrake
