#pragma once
// The input of the mesh fuzzer: a sculpt map's pixels with the options and
// the view to build and draw it with, in a plain form that a mutation can
// change bit by bit without first having to keep a file format whole (the
// picture and TGA fuzzers try the files themselves).
//
//   byte 0     bits 0-1 the level of detail, 2-3 the stitching (plane,
//              cylinder, torus, sphere), 4 mirror, 5 inside out, 6 the
//              wire, 7 the OBJ text with Y up
//   byte 1     yaw, in steps of 360 / 256 degrees
//   byte 2     pitch, -90 + 180 x byte / 255 degrees
//   byte 3     zoom, from kMinZoom at 0 to kMaxZoom at 255
//   bytes 4-7  the map's width and height less one, two bytes each, little
//              endian, taken modulo kMaxMeshInputSide
//   bytes 8-9  the width and height of the shaded view, 0 to 255 (0 gives
//              an empty view)
//   then       the pixels, red, green and blue, row after row from the top;
//              when they run out they start again from the first, and a
//              map with none is black
//
// Fewer than kMeshInputHeader bytes stand for a header of zeros after them.
// Every input decodes to a map, so that no mutation is wasted on being
// refused before the mesh.

#include "inworld/obj_text.h"
#include "inworld/sculpt_mesh.h"
#include "inworld/shaded_view.h"

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QSize>

#include <cmath>
#include <cstdint>

namespace veldrake::fuzz {

inline constexpr int kMeshInputHeader = 10;
// Past 128 x 128 pixels the world halves the map; this is room for that,
// and for long thin maps, and small enough for the fuzzer to build and
// measure the mesh of a map of channels that hop about in some tens of
// milliseconds.
inline constexpr int kMaxMeshInputSide = 256;

struct MeshInput {
    QImage Map; // Format_RGB32
    SculptOptions Options;
    ShadedView View;
    QSize ViewSize;
    UpAxis Up = UpAxis::Z; // of the OBJ text
};

[[nodiscard]] inline MeshInput DecodeMeshInput(const QByteArray &bytes)
{
    const auto byte = [&bytes](int at) {
        return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : std::uint8_t{0};
    };
    MeshInput input;
    const int flags = byte(0);
    input.Options.Level = flags & 3;
    input.Options.Stitch = static_cast<Stitching>((flags >> 2) & 3);
    input.Options.Mirror = (flags & 0x10) != 0;
    input.Options.InsideOut = (flags & 0x20) != 0;
    input.View.Wire = (flags & 0x40) != 0;
    input.Up = (flags & 0x80) != 0 ? UpAxis::Y : UpAxis::Z;
    input.View.YawDegrees = byte(1) * 360.0 / 256.0;
    input.View.PitchDegrees = -90.0 + 180.0 * byte(2) / 255.0;
    input.View.Zoom = kMinZoom * std::pow(kMaxZoom / kMinZoom, byte(3) / 255.0);
    const int width = 1 + (byte(4) | byte(5) << 8) % kMaxMeshInputSide;
    const int height = 1 + (byte(6) | byte(7) << 8) % kMaxMeshInputSide;
    input.ViewSize = QSize(byte(8), byte(9));

    input.Map = QImage(width, height, QImage::Format_RGB32);
    const qsizetype pixels = (bytes.size() - kMeshInputHeader) / 3;
    qsizetype next = 0;
    for (int row = 0; row < height; ++row) {
        auto *line = reinterpret_cast<QRgb *>(input.Map.scanLine(row));
        for (int x = 0; x < width; ++x) {
            if (pixels <= 0) {
                line[x] = qRgb(0, 0, 0);
                continue;
            }
            const int at = kMeshInputHeader + static_cast<int>(next) * 3;
            line[x] = qRgb(byte(at), byte(at + 1), byte(at + 2));
            next = (next + 1) % pixels;
        }
    }
    return input;
}

// The input that decodes to `map` (at most kMaxMeshInputSide a side) with
// these options, this view and this up of the OBJ text, every pixel written
// out once; the view's angles and zoom are rounded to the nearest step of
// the form.
[[nodiscard]] inline QByteArray EncodeMeshInput(const QImage &map, const SculptOptions &options, const ShadedView &view,
                                                QSize viewSize, UpAxis up = UpAxis::Z)
{
    QByteArray bytes(kMeshInputHeader, '\0');
    bytes[0] = static_cast<char>((options.Level & 3) | (static_cast<int>(options.Stitch) & 3) << 2
                                 | (options.Mirror ? 0x10 : 0) | (options.InsideOut ? 0x20 : 0) | (view.Wire ? 0x40 : 0)
                                 | (up == UpAxis::Y ? 0x80 : 0));
    bytes[1] = static_cast<char>(std::lround(view.YawDegrees * 256.0 / 360.0) & 0xff);
    bytes[2] = static_cast<char>(std::lround((view.PitchDegrees + 90.0) * 255.0 / 180.0));
    bytes[3] = static_cast<char>(std::lround(std::log(view.Zoom / kMinZoom) / std::log(kMaxZoom / kMinZoom) * 255.0));
    const auto put16 = [&bytes](int at, int value) {
        bytes[at] = static_cast<char>(value & 0xff);
        bytes[at + 1] = static_cast<char>(value >> 8);
    };
    put16(4, map.width() - 1);
    put16(6, map.height() - 1);
    bytes[8] = static_cast<char>(viewSize.width());
    bytes[9] = static_cast<char>(viewSize.height());
    for (int row = 0; row < map.height(); ++row)
        for (int x = 0; x < map.width(); ++x) {
            const QRgb p = map.pixel(x, row);
            bytes.append(static_cast<char>(qRed(p)));
            bytes.append(static_cast<char>(qGreen(p)));
            bytes.append(static_cast<char>(qBlue(p)));
        }
    return bytes;
}

} // namespace veldrake::fuzz
