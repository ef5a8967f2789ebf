#pragma once
// One pixel image of the icon as the icon drawing makes it and the icon file
// stores it.

#include <QColor>

#include <span>
#include <vector>

namespace veldrake::assets {

constexpr int kTransparent = -1;

// One image of the icon: palette indices, or kTransparent where the AND mask
// lets the desktop show through.
struct IconImage {
    int size = 0;
    int bitsPerPixel = 0;
    std::span<const QRgb> palette;
    std::vector<int> pixels;
};

} // namespace veldrake::assets
