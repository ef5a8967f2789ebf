#pragma once
// The input of the COLLADA fuzzer: two bytes of upload options, then a
// picture file as the `dae` command reads it. The options stay within what
// the command accepts, with a field and a triangle budget small enough for
// a run to take milliseconds; the picture is the mutation's to break.
//
//   byte 0   bit 0 invert, bit 1 a base below the relief, bit 2 the file
//            named .tga (read by our own TGA decoder), bit 3 the height
//            field written too, bits 4-5 the points on the long side (3, 9,
//            33, 65), bits 6-7 the largest error (0, 0.002, 0.05, 0.5)
//   byte 1   the high level's triangles beyond the fewest the options allow
//   then     the picture file's bytes
//
// Fewer than kColladaInputHeader bytes stand for a header of zeros after
// them.

#include "upload/upload_package.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <array>
#include <cstdint>

namespace veldrake::fuzz {

inline constexpr int kColladaInputHeader = 2;
inline constexpr std::array<int, 4> kColladaGrids{3, 9, 33, 65};
inline constexpr std::array<double, 4> kColladaErrors{0, 0.002, 0.05, 0.5};
// The base's height when asked for, in metres.
inline constexpr double kColladaBase = 0.02;
// The path the files are named after, and their stem.
inline constexpr char kColladaMeshPath[] = "fuzz.dae";
inline constexpr char kColladaHeightFieldPath[] = "fuzz.pgm";

struct ColladaInput {
    UploadOptions Options;
    bool Tga = false;
    QByteArray Picture;

    // The name the loader sees, which chooses the TGA decoder by its ending.
    [[nodiscard]] QString FileName() const { return Tga ? QStringLiteral("fuzz.tga") : QStringLiteral("fuzz"); }
};

// The fewest triangles the high level may have with or without a base, as
// CheckUploadOptions allows them.
[[nodiscard]] inline int FewestTriangles(bool base)
{
    return kMinUploadTriangles + (base ? static_cast<int>(BaseTriangles(4)) : 0);
}

[[nodiscard]] inline ColladaInput DecodeColladaInput(const QByteArray &bytes)
{
    const auto at = [&bytes](int i) { return i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0; };
    const std::uint8_t flags = at(0);
    ColladaInput input;
    input.Options.Invert = (flags & 1) != 0;
    input.Options.Base = (flags & 2) != 0 ? kColladaBase : 0.0;
    input.Tga = (flags & 4) != 0;
    if ((flags & 8) != 0)
        input.Options.HeightFieldPath = QLatin1String(kColladaHeightFieldPath);
    input.Options.Grid = kColladaGrids[(flags >> 4) & 3];
    input.Options.MaxError = kColladaErrors[(flags >> 6) & 3];
    input.Options.Triangles = FewestTriangles(input.Options.Base > 0) + at(1);
    // A fixed time, so that a run's documents are the same on every replay.
    input.Options.Created = QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
    input.Picture = bytes.mid(kColladaInputHeader);
    return input;
}

// The input of `picture` (a file's bytes) with the options of the header:
// `grid` and `error` are indices into kColladaGrids and kColladaErrors.
struct ColladaFlags {
    bool Invert = false;
    bool Base = false;
    bool Tga = false;
    bool HeightField = false;
    int Grid = 1;
    int Error = 1;
    int ExtraTriangles = 60;
};

[[nodiscard]] inline QByteArray EncodeColladaInput(const ColladaFlags &flags, const QByteArray &picture)
{
    QByteArray bytes;
    bytes.append(static_cast<char>((flags.Invert ? 1 : 0) | (flags.Base ? 2 : 0) | (flags.Tga ? 4 : 0)
                                   | (flags.HeightField ? 8 : 0) | (flags.Grid & 3) << 4 | (flags.Error & 3) << 6));
    bytes.append(static_cast<char>(flags.ExtraTriangles & 0xff));
    return bytes + picture;
}

} // namespace veldrake::fuzz
