#pragma once
// Everything an upload of the relief as a mesh needs, made from a picture in
// one step: the four levels of detail and the physics shape the uploader
// asks for, the face texture, the figures a builder weighs before paying to
// upload, and every file's bytes, in memory, so that the batch command and
// the window put them in place together or not at all.
//
// For a picture and NAME.dae the files are NAME.dae (high), NAME_LOD2.dae
// (medium), NAME_LOD1.dae (low), NAME_LOD0.dae (lowest), NAME_PHYS.dae
// (physics) and NAME.png (the face texture), and the height field when asked
// for. The uploader loads each level "from file" and matches the models by
// these suffixes on the node names. The batch command and the window both
// make them with MakeUpload and write them with WriteTogether.
//
// The levels are prefixes of one greedy run, so each has a subset of the
// points of the level above and all four share one bounding box. The high
// level stops at the error or the triangle budget; medium and low take at
// most half the triangles of the level above, lowest at most 64, and each
// takes no more of the download weight than the level above it, which keeps
// a 1 m relief at the defaults well under 1.

#include "files/written_together.h"
#include "model/result.h"
#include "upload/height_field.h"
#include "upload/relief_mesh.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace veldrake {

// The most triangles the high level may have: the uploader takes fewer than
// 65,532 corners on a face, and a level of this many has about half as many
// corners, with the base's walls and bottom.
inline constexpr int kMaxUploadTriangles = 130000;
// The fewest: the corners' two triangles and two more, so that every level
// can hold the field's highest point.
inline constexpr int kMinUploadTriangles = 4;
// The lowest level's budget of triangles.
inline constexpr int kLowestLevelTriangles = 64;
// The world's largest object side, in metres.
inline constexpr double kMaxUploadSide = 64.0;

struct UploadOptions {
    bool Invert = false;     // dark is high
    std::optional<int> Grid; // points on the long side; none: the long side in pixels, at most 1025
    double MaxError = 0.002; // largest vertical error allowed, as a fraction of the depth
    int Triangles = 10000;   // the high level's budget, base included
    double Width = 1.0;      // metres on the long side
    double Depth = 0.1;      // metres from the lowest to the highest grey level
    double Base = 0.0;       // metres of solid below the relief; 0 for none
    QString HeightFieldPath; // where the 16-bit PGM of the field goes; empty for none
    QDateTime Created;       // the documents' created time; invalid for now
};

// Why `options` cannot be made, in the builder's words, or nothing: the
// batch command checks this before it reads the picture.
[[nodiscard]] Result<void> CheckUploadOptions(const UploadOptions &options);

enum class Level { High, Medium, Low, Lowest };
inline constexpr std::array<Level, 4> kLevels{Level::High, Level::Medium, Level::Low, Level::Lowest};

// "high", "medium", "low", "lowest".
[[nodiscard]] QString LevelName(Level level);

struct UploadLevel {
    ReliefMesh Mesh;
    std::size_t Triangles = 0;
    std::size_t Vertices = 0; // as the uploader counts them
    double LargestError = 0;  // largest vertical error over the field, as a fraction of the depth
    int Bytes = 0;            // EstimateLevelBytes
};

// The mesh of one picture, before any file is named: what the window shows.
struct UploadModel {
    FieldSize Field;
    ReliefSize Size;
    HeightField Heights;
    std::array<UploadLevel, 4> Levels; // high, medium, low, lowest
    ReliefMesh Physics;
    QImage FaceTexture;
    QByteArray FaceTexturePng; // FaceTexture as its file holds it
    double Radius = 0;         // metres
    double DownloadWeight = 0; // the viewer's estimate

    [[nodiscard]] const UploadLevel &At(Level level) const { return Levels[static_cast<std::size_t>(level)]; }
};

// The model of `picture`, its transparent parts seen over `background` (the
// window's picture box's colour, which the sculpt texture uses too). Fails
// for options CheckUploadOptions refuses and for a picture with no pixels.
[[nodiscard]] Result<UploadModel> BuildUploadModel(const QImage &picture, QColor background,
                                                   const UploadOptions &options);

// The files of NAME.dae.
struct UploadFileNames {
    QString Stem;                  // NAME, as the node names take it (ColladaName)
    std::array<QString, 4> Levels; // paths: NAME.dae, NAME_LOD2.dae, NAME_LOD1.dae, NAME_LOD0.dae
    QString Physics;               // path: NAME_PHYS.dae
    QString FaceTexture;           // path: NAME.png

    // Every path above, the high level first.
    [[nodiscard]] QStringList All() const;
};

// The names that go with `meshPath`, which must end in ".dae" (any case) after
// a name of at least one character; the other files lie in its folder.
[[nodiscard]] Result<UploadFileNames> UploadFileNamesFor(const QString &meshPath);

// A file of the upload and its bytes; What is "mesh", "face texture" or
// "height field", as a failure to write it says. WriteTogether puts them in
// place together or not at all.
using UploadFile = OutFile;

// The files of an upload under `names`, high level first, then the physics
// shape, the face texture and, when `heightFieldPath` is not empty, the
// height field, each with its What and no bytes yet: what a command checks
// before it reads the picture.
[[nodiscard]] std::vector<UploadFile> UploadFilesNamed(const UploadFileNames &names,
                                                       const QString &heightFieldPath = {});

// The six files of `model` under `names` (and the height field when
// `heightFieldPath` is not empty), documents made at `created`, in the order
// of UploadFilesNamed.
[[nodiscard]] std::vector<UploadFile> UploadFiles(const UploadModel &model, const UploadFileNames &names,
                                                  const QDateTime &created, const QString &heightFieldPath = {});

// The figures as one JSON object: {"lods": [{"name", "file", "triangles",
// "vertices", "max_error", "bytes"}, ...], "physics": {"file", "triangles"},
// "radius", "download_weight"}.
[[nodiscard]] QJsonObject UploadSummaryJson(const UploadModel &model, const UploadFileNames &names);

// The figures in lines for a person: one per level, then the estimate.
[[nodiscard]] QStringList UploadSummaryLines(const UploadModel &model, const UploadFileNames &names);

struct UploadPackage {
    UploadModel Model;
    UploadFileNames Names;
    std::vector<UploadFile> Files;
};

// The whole upload of `picture` as NAME.dae at `meshPath`.
[[nodiscard]] Result<UploadPackage> MakeUpload(const QImage &picture, QColor background, const QString &meshPath,
                                               const UploadOptions &options);

} // namespace veldrake
