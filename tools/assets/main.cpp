// Draws VELDRAKE's built-in pictures and its icon and writes them into the
// assets folder given on the command line:
//   sample.png     the picture the window shows before the first paste
//   legend.png     the "High"/"Deep" key beside it
//   veldrake.ico   the window and program icon: 16- and 2-colour pixel
//                  images, and smooth 32-bit ones up to 256 pixels
//   icon-N.png     the same icon for the desktop at each theme size N
//
// Every shape, the letters included, is drawn from geometry in this folder,
// so the output depends on no font installed on the machine. QPainter only
// measures how much of each pixel a shape covers (coverage.h); every colour is
// then mixed from those coverages in integers, so the output comes out the
// same byte for byte on every run and on every processor, whichever of Qt's
// vectorised blending and conversion routines it picks.
//
// Beside this file, one job each: the background gradients (gradients), the
// outlines (shapes), the letters (glyphs) and their setting into words
// (words), the grey pictures (grey_canvas, built_in_pictures), the icon's
// drawing (icon_drawing) and the icon file (ico_writer). This file decides
// what goes into the folder and writes it.

#include "tools/assets/asset_catalogue.h"
#include "tools/assets/built_in_pictures.h"
#include "tools/assets/failure.h"
#include "tools/assets/ico_writer.h"
#include "tools/assets/icon_drawing.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QString>

#include <cstdio>
#include <string>
#include <vector>

namespace veldrake::assets {
namespace {

[[nodiscard]] QByteArray PngBytes(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    Require(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"), "a picture could not be encoded");
    return bytes;
}

[[nodiscard]] IconEntry IconEntryFor(const IconFileImage &image)
{
    switch (image.storage) {
    case IconStorage::Palette: {
        const IconImage icon = image.bitsPerPixel == 1 ? TwoColourIcon(image.size) : SixteenColourIcon(image.size);
        Require(icon.bitsPerPixel == image.bitsPerPixel, "no pixel image of this depth");
        return {icon.size, icon.bitsPerPixel, 1u << icon.bitsPerPixel, IconBitmap(icon)};
    }
    case IconStorage::TrueColour:
        return {image.size, 32, 0, TrueColourBitmap(SmoothIcon(image.size))};
    case IconStorage::Png:
        return {image.size, 32, 0, PngBytes(SmoothIcon(image.size))};
    }
    Fail("unknown icon storage");
}

void WriteBytes(const QByteArray &bytes, const QDir &folder, const std::string &name)
{
    const QString path = folder.filePath(QString::fromStdString(name));
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
            "a file could not be written");
    std::printf("wrote %s\n", qPrintable(path));
}

} // namespace
} // namespace veldrake::assets

int main(int argc, char **argv)
{
    using namespace veldrake::assets;
    if (argc != 2) {
        std::fprintf(stderr, "usage: veldrake-make-assets <assets folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    Require(folder.exists(), "the assets folder does not exist");

    WriteBytes(PngBytes(DrawSample()), folder, "sample.png");
    WriteBytes(PngBytes(DrawLegend()), folder, "legend.png");

    std::vector<IconEntry> icons;
    for (const IconFileImage &image : kIconFileImages) {
        icons.push_back(IconEntryFor(image));
    }
    WriteBytes(IconFile(icons), folder, "veldrake.ico");
    for (const int size : kDesktopIconSizes) {
        WriteBytes(PngBytes(DesktopIcon(size)), folder, DesktopIconName(size));
    }
    return 0;
}
