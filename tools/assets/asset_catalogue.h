#pragma once
// What the assets generator makes, for the generator and for the tests that
// read its output: the files, their sizes, the icon's palettes and the
// images of the icon file. Only facts that are true by definition live here;
// the tests keep their own expected gradients, panels and letter boxes, so
// that they catch the generator drawing them wrong.

#include <QColor>

#include <array>
#include <string>
#include <vector>

namespace veldrake::assets {

inline constexpr int kSampleWidth = 400;
inline constexpr int kSampleHeight = 300;
inline constexpr int kLegendWidth = 40;
inline constexpr int kLegendHeight = 70;

// The classic 16-colour palette of the desktop, in its usual order.
inline constexpr std::array<QRgb, 16> kSixteenColours{
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};
// The entries the icon is drawn in.
inline constexpr int kBlackIndex = 0;
inline constexpr int kGreyIndex = 8;
inline constexpr int kCyanIndex = 14;
inline constexpr int kWhiteIndex = 15;

inline constexpr std::array<QRgb, 2> kTwoColours{0xff000000, 0xffffffff};

// How one image of the icon file is stored.
enum class IconStorage {
    Palette,    // a bitmap of palette indices with its AND mask
    TrueColour, // a 32-bit bitmap with alpha, and an AND mask for old readers
    Png,        // a whole PNG file, the usual form of the 256-pixel image
};

struct IconFileImage {
    int size = 0;
    int bitsPerPixel = 0;
    IconStorage storage = IconStorage::Palette;
};

// The images of veldrake.ico in file order: first the three small pixel
// images, then the smooth 32-bit images that current desktops choose.
inline constexpr std::array<IconFileImage, 7> kIconFileImages{{
    {32, 4, IconStorage::Palette},
    {16, 4, IconStorage::Palette},
    {32, 1, IconStorage::Palette},
    {16, 32, IconStorage::TrueColour},
    {32, 32, IconStorage::TrueColour},
    {48, 32, IconStorage::TrueColour},
    {256, 32, IconStorage::Png},
}};

// The desktop's PNG icons, one per size of the freedesktop icon theme. The
// 16- and 32-pixel ones are the pixel images of the icon file; the others
// are drawn smooth at their own size.
inline constexpr std::array<int, 8> kDesktopIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

[[nodiscard]] inline std::string DesktopIconName(int size)
{
    return "icon-" + std::to_string(size) + ".png";
}

// Every file the generator writes into the assets folder.
[[nodiscard]] inline std::vector<std::string> GeneratedFiles()
{
    std::vector<std::string> names{"sample.png", "legend.png", "veldrake.ico"};
    for (const int size : kDesktopIconSizes)
        names.push_back(DesktopIconName(size));
    return names;
}

} // namespace veldrake::assets
