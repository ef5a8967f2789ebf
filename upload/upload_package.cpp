#include "upload_package.h"

#include "upload/collada_text.h"
#include "upload/download_weight.h"
#include "upload/face_texture.h"
#include "upload/greedy_triangulation.h"
#include "upload/upload_text.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace veldrake {

namespace {

bool InRange(double value, double low, double high)
{
    return std::isfinite(value) && value >= low && value <= high;
}

// The insertions of each level, high first. Every prefix of the run is a
// level the method could give; each takes the longest that fits its budget:
// medium at most half the high level's triangles, low half of medium's,
// lowest at most kLowestLevelTriangles. A level never drops the first point
// inserted, the field's highest (the corners lie on the zero ring, so it is
// the point farthest from their two triangles): without it a level's box
// would be lower, and the uploader, which scales each level to its own box,
// would stretch it.
std::array<int, 4> ChooseLevels(const GreedyTriangulation &run, std::size_t baseTriangles)
{
    const int high = run.Insertions();
    const auto total = [&](int k) { return run.TrianglesAfter(k) + baseTriangles; };
    const auto longestWithin = [&](std::size_t budget, int most) {
        int k = std::min(1, high);
        while (k < most && total(k + 1) <= budget)
            ++k;
        return k;
    };
    const int medium = longestWithin(total(high) / 2, high);
    const int low = longestWithin(total(medium) / 2, medium);
    const int lowest = longestWithin(static_cast<std::size_t>(kLowestLevelTriangles), low);
    return {high, medium, low, lowest};
}

QByteArray EncodePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(image);
    return bytes;
}

QString Percent(double fraction)
{
    return QString::number(fraction * 100.0, 'f', 2);
}

} // namespace

Result<void> CheckUploadOptions(const UploadOptions &options)
{
    if (options.Grid && (*options.Grid < kMinFieldPoints || *options.Grid > kMaxFieldPoints))
        return ErrorText{UploadText::tr("the grid must have %1 to %2 points on the long side, not %3")
                             .arg(kMinFieldPoints)
                             .arg(kMaxFieldPoints)
                             .arg(*options.Grid)};
    if (!InRange(options.MaxError, 0.0, 1.0))
        return ErrorText{UploadText::tr("the largest error must be a fraction of the depth from 0 to 1, not %1")
                             .arg(options.MaxError)};
    const int fewest = kMinUploadTriangles + (options.Base > 0 ? static_cast<int>(BaseTriangles(4)) : 0);
    if (options.Triangles < fewest || options.Triangles > kMaxUploadTriangles)
        return ErrorText{UploadText::tr("the high level must have %1 to %2 triangles, not %3")
                             .arg(fewest)
                             .arg(kMaxUploadTriangles)
                             .arg(options.Triangles)};
    if (!InRange(options.Width, 0.0, kMaxUploadSide) || !(options.Width > 0))
        return ErrorText{UploadText::tr("the width must be more than 0 and at most %1 metres, not %2")
                             .arg(kMaxUploadSide)
                             .arg(options.Width)};
    if (!InRange(options.Depth, 0.0, kMaxUploadSide) || !(options.Depth > 0))
        return ErrorText{UploadText::tr("the depth must be more than 0 and at most %1 metres, not %2")
                             .arg(kMaxUploadSide)
                             .arg(options.Depth)};
    if (!InRange(options.Base, 0.0, kMaxUploadSide))
        return ErrorText{
            UploadText::tr("the base must be 0 to %1 metres, not %2").arg(kMaxUploadSide).arg(options.Base)};
    return {};
}

QString LevelName(Level level)
{
    switch (level) {
    case Level::High:
        return QStringLiteral("high");
    case Level::Medium:
        return QStringLiteral("medium");
    case Level::Low:
        return QStringLiteral("low");
    case Level::Lowest:
        return QStringLiteral("lowest");
    }
    return {};
}

Result<UploadModel> BuildUploadModel(const QImage &picture, QColor background, const UploadOptions &options)
{
    if (const Result<void> checked = CheckUploadOptions(options); !checked)
        return PassOn<UploadModel>(checked);
    const Result<FieldSize> size = FieldSizeFor(picture.size(), options.Grid);
    if (!size)
        return PassOn<UploadModel>(size);

    UploadModel model;
    model.Field = size.value();
    model.Size = ReliefSizeFor(picture.size(), options.Width, options.Depth);
    model.Heights = SampleHeightField(PictureReader(picture, background), model.Field, options.Invert);

    // A zero ring keeps the outline at the four corners: its points lie on
    // the corners' triangles exactly and are never inserted.
    const std::size_t base = options.Base > 0 ? BaseTriangles(4) : 0;
    GreedyTriangulation run(model.Heights);
    run.Refine(options.MaxError, static_cast<std::size_t>(options.Triangles) - base);
    const std::array<int, 4> insertions = ChooseLevels(run, base);
    for (const Level level : kLevels) {
        const int k = insertions[static_cast<std::size_t>(level)];
        UploadLevel &out = model.Levels[static_cast<std::size_t>(level)];
        out.Mesh = BuildReliefMesh(model.Heights, run.MeshAfter(k), model.Size, options.Base);
        out.Triangles = out.Mesh.Triangles.size();
        out.Vertices = out.Mesh.Vertices();
        out.LargestError = run.LargestErrorAfter(k);
        out.Bytes = EstimateLevelBytes(out.Mesh);
    }
    const MeshBox bounds = BoundsOf(model.At(Level::High).Mesh);
    model.Physics = BuildPhysicsBox(bounds);
    model.Radius = ShapeRadius(bounds);
    std::array<int, 4> bytes{};
    for (const Level level : kLevels)
        bytes[static_cast<std::size_t>(level)] = model.At(level).Bytes;
    model.DownloadWeight = DownloadWeight(bytes, model.Radius);
    model.FaceTexture = FaceTexture(picture, background);
    return model;
}

QStringList UploadFileNames::All() const
{
    QStringList all(Levels.begin(), Levels.end());
    all << Physics << FaceTexture;
    return all;
}

Result<UploadFileNames> UploadFileNamesFor(const QString &meshPath)
{
    const QFileInfo info(meshPath);
    const QString file = info.fileName();
    if (!file.endsWith(QStringLiteral(".dae"), Qt::CaseInsensitive) || file.size() <= 4)
        return ErrorText{UploadText::tr("the mesh file name must end in .dae after a name: '%1'").arg(meshPath)};
    const QString stem = file.left(file.size() - 4);
    const QString folderPrefix = meshPath.left(meshPath.size() - file.size());
    UploadFileNames names;
    names.Stem = ColladaName(stem);
    names.Levels = {meshPath, folderPrefix + stem + QStringLiteral("_LOD2.dae"),
                    folderPrefix + stem + QStringLiteral("_LOD1.dae"),
                    folderPrefix + stem + QStringLiteral("_LOD0.dae")};
    names.Physics = folderPrefix + stem + QStringLiteral("_PHYS.dae");
    names.FaceTexture = folderPrefix + stem + QStringLiteral(".png");
    return names;
}

std::vector<UploadFile> UploadFiles(const UploadModel &model, const UploadFileNames &names, const QDateTime &created,
                                    const QString &heightFieldPath)
{
    static const std::array<const char *, 4> suffixes{"", "_LOD2", "_LOD1", "_LOD0"};
    const QString texture = QFileInfo(names.FaceTexture).fileName();
    std::vector<UploadFile> files;
    for (const Level level : kLevels) {
        const auto i = static_cast<std::size_t>(level);
        const ColladaDocument document{names.Stem + QLatin1String(suffixes[i]), texture, created};
        files.push_back(
            {names.Levels[i], UploadText::tr("mesh"), ColladaText(model.At(level).Mesh, document)});
    }
    files.push_back({names.Physics, UploadText::tr("mesh"),
                     ColladaText(model.Physics, {names.Stem + QStringLiteral("_PHYS"), texture, created})});
    files.push_back({names.FaceTexture, UploadText::tr("face texture"), EncodePng(model.FaceTexture)});
    if (!heightFieldPath.isEmpty())
        files.push_back({heightFieldPath, UploadText::tr("height field"), EncodeHeightFieldPgm(model.Heights)});
    return files;
}

QJsonObject UploadSummaryJson(const UploadModel &model, const UploadFileNames &names)
{
    QJsonArray lods;
    for (const Level level : kLevels) {
        const UploadLevel &l = model.At(level);
        lods.append(QJsonObject{
            {QStringLiteral("name"), LevelName(level)},
            {QStringLiteral("file"), names.Levels[static_cast<std::size_t>(level)]},
            {QStringLiteral("triangles"), static_cast<qint64>(l.Triangles)},
            {QStringLiteral("vertices"), static_cast<qint64>(l.Vertices)},
            {QStringLiteral("max_error"), l.LargestError},
            {QStringLiteral("bytes"), l.Bytes},
        });
    }
    return QJsonObject{
        {QStringLiteral("lods"), lods},
        {QStringLiteral("physics"),
         QJsonObject{{QStringLiteral("file"), names.Physics},
                     {QStringLiteral("triangles"), static_cast<qint64>(model.Physics.Triangles.size())}}},
        {QStringLiteral("radius"), model.Radius},
        {QStringLiteral("download_weight"), model.DownloadWeight},
    };
}

QStringList UploadSummaryLines(const UploadModel &model, const UploadFileNames &names)
{
    QStringList lines;
    for (const Level level : kLevels) {
        const UploadLevel &l = model.At(level);
        lines << UploadText::tr("%1 level '%2': %3 triangles, %4 vertices, largest error %5 % of the depth, "
                                "%6 bytes to upload")
                     .arg(LevelName(level), names.Levels[static_cast<std::size_t>(level)])
                     .arg(l.Triangles)
                     .arg(l.Vertices)
                     .arg(Percent(l.LargestError))
                     .arg(l.Bytes);
    }
    lines << UploadText::tr("physics '%1': %2 triangles").arg(names.Physics).arg(model.Physics.Triangles.size());
    lines << UploadText::tr("estimated download weight %1 (radius %2 m); the world decides, and counts an "
                            "unscripted mesh as at least 0.5")
                 .arg(QString::number(model.DownloadWeight, 'f', 2), QString::number(model.Radius, 'f', 3));
    return lines;
}

Result<UploadPackage> MakeUpload(const QImage &picture, QColor background, const QString &meshPath,
                                 const UploadOptions &options)
{
    Result<UploadFileNames> names = UploadFileNamesFor(meshPath);
    if (!names)
        return PassOn<UploadPackage>(names);
    Result<UploadModel> model = BuildUploadModel(picture, background, options);
    if (!model)
        return PassOn<UploadPackage>(model);
    const QDateTime created = options.Created.isValid() ? options.Created : QDateTime::currentDateTimeUtc();
    UploadPackage package{std::move(model).value(), std::move(names).value(), {}};
    package.Files = UploadFiles(package.Model, package.Names, created, options.HeightFieldPath);
    return package;
}

} // namespace veldrake
