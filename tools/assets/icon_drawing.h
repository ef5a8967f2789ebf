#pragma once
// The program's icon: a small window leaning to the right, seen as if tilted
// back, with a cyan title bar and a grey shadow cast to the lower right. The
// small sizes are pixel images in the 16- and 2-colour palettes; the others
// are drawn smooth at their own size.

#include "tools/assets/icon_image.h"

#include <QImage>

namespace veldrake::assets {

// The 4-bit image in the 16-colour palette.
[[nodiscard]] IconImage SixteenColourIcon(int size);

// Black and white only: the title bar turns black and the shadow becomes a
// chequer of black and clear pixels, a half-tone over any desktop.
[[nodiscard]] IconImage TwoColourIcon(int size);

[[nodiscard]] QImage IconAsPicture(const IconImage &icon);

// The icon drawn smooth at the size asked for, rather than blown up from a
// smaller image: the same shapes and colours as the pixel images, only the
// slanted edges smoothed, with the outline laid inside the frame as it is
// there, one grid pixel wide rounded to whole pixels, never less than one.
[[nodiscard]] QImage SmoothIcon(int size);

// The icon as the desktop shows it at one size of its theme: the pixel image
// where there is one of that size, otherwise the smooth drawing.
[[nodiscard]] QImage DesktopIcon(int size);

} // namespace veldrake::assets
