#pragma once
// The Windows icon file: a directory of images, then the images, each a
// palette bitmap, a 32-bit bitmap with alpha, or a whole PNG file.

#include "tools/assets/icon_image.h"

#include <QByteArray>
#include <QImage>

#include <span>

namespace veldrake::assets {

// One image of the icon file: what its directory entry says and its bytes.
struct IconEntry {
    int size = 0;
    int bitsPerPixel = 0;
    unsigned colourCount = 0; // palette length; 0 for 32-bit images
    QByteArray data;
};

// One palette image as an icon file stores it: the bitmap header, the
// palette, the colour bitmap, then the AND mask, both bottom row first.
[[nodiscard]] QByteArray IconBitmap(const IconImage &icon);

// A 32-bit image as an icon file stores it: blue, green, red and straight
// alpha per pixel, bottom row first, then an AND mask for readers that know
// no alpha, set where the picture is fully clear.
[[nodiscard]] QByteArray TrueColourBitmap(const QImage &picture);

// The icon file: a directory of the images, then the images in that order.
[[nodiscard]] QByteArray IconFile(std::span<const IconEntry> icons);

} // namespace veldrake::assets
