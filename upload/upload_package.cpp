#include "upload_package.h"

#include "upload/collada_text.h"
#include "upload/download_weight.h"
#include "upload/face_texture.h"
#include "upload/greedy_triangulation.h"
#include "upload/upload_text.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>

namespace veldrake {

namespace {

bool InRange(double value, double low, double high)
{
    return std::isfinite(value) && value >= low && value <= high;
}

// The levels are prefixes of one greedy run, each made into a mesh (and
// its bytes estimated) only once, however often the choice looks at it.
class LevelMaker {
public:
    LevelMaker(const GreedyTriangulation &run, const HeightField &field, const ReliefSize &size, double base)
        : run_(run), field_(field), size_(size), base_(base)
    { }

    const UploadLevel &After(int insertions)
    {
        auto [it, added] = made_.try_emplace(insertions);
        if (added) {
            UploadLevel &level = it->second;
            level.Mesh = BuildReliefMesh(field_, run_.MeshAfter(insertions), size_, base_);
            level.Triangles = level.Mesh.Triangles.size();
            level.Vertices = level.Mesh.Vertices();
            level.LargestError = run_.LargestErrorAfter(insertions);
            level.Bytes = EstimateLevelBytes(level.Mesh);
        }
        return it->second;
    }

private:
    const GreedyTriangulation &run_;
    const HeightField &field_;
    const ReliefSize &size_;
    double base_;
    std::map<int, UploadLevel> made_;
};

// The levels, high first, as insertions of the run. Every prefix of the run
// is a level the method could give. The high level is the run as it stopped;
// each lower one is the longest prefix within two budgets: its triangles (at
// most half the level above's for medium and low, kLowestLevelTriangles for
// lowest), and its share of the download weight, no more than the level
// above's: a level seen from farther away should not cost more than the one
// seen closer. Of the last prefixes within those budgets the one of least
// error is taken, since an insertion can make a sliver that the next one
// mends. No level drops the first point inserted, the field's highest (the
// corners lie on the zero ring, so it is the point farthest from their two
// triangles): without it a level's box would be lower, and the uploader,
// which scales each level to its own box, would stretch it.
std::array<int, 4> ChooseLevels(const GreedyTriangulation &run, std::size_t baseTriangles, LevelMaker &levels)
{
    const int end = run.Insertions();
    const int fewest = std::min(1, end);
    const auto total = [&](int k) { return run.TrianglesAfter(k) + baseTriangles; };
    const auto leastErrorBelow = [&](int most) {
        int best = most;
        const int window = std::max(16, most / 50);
        for (int k = most - 1; k >= std::max(fewest, most - window); --k)
            if (run.LargestErrorAfter(k) < run.LargestErrorAfter(best))
                best = k;
        return best;
    };
    const auto longestWithinTriangles = [&](std::size_t budget, int most) {
        int k = fewest;
        while (k < most && total(k + 1) <= budget)
            ++k;
        return k;
    };
    // Bytes grow with the prefix about in step with its triangles: each
    // guess is the prefix that would fill the budget at the bytes per
    // triangle last measured, and closes in on the longest that fits. The
    // first rate is the level above's, so few and small levels are made.
    const auto longestWithinBytes = [&](double budget, int most, double bytesPerTriangle) {
        int good = fewest;
        int bad = most + 1; // the first prefix known not to fit
        if (levels.After(good).Bytes > budget)
            return good;
        double rate = bytesPerTriangle;
        for (int tries = 0; tries < 8 && bad - good > std::max(1, good / 50); ++tries) {
            const double triangles = budget / rate - static_cast<double>(baseTriangles);
            const int guess = std::clamp(static_cast<int>((triangles - 2) / 2), good + 1, bad - 1);
            const UploadLevel &level = levels.After(guess);
            (level.Bytes <= budget ? good : bad) = guess;
            rate = level.Bytes / static_cast<double>(level.Triangles);
        }
        return good;
    };

    std::array<int, 4> chosen{};
    chosen[0] = leastErrorBelow(end);
    const double radius = ShapeRadius(BoundsOf(levels.After(chosen[0]).Mesh));
    const std::array<double, 4> weights = LevelWeights(radius);
    for (std::size_t level = 1; level < 4; ++level) {
        const int above = chosen[level - 1];
        const std::size_t budget = level == 3 ? static_cast<std::size_t>(kLowestLevelTriangles) : total(above) / 2;
        const int most = longestWithinTriangles(budget, above);
        // The bytes at which this level costs what the level above does; a
        // level below kMetadataDiscount + kMinimumLevelBytes costs the least
        // any level can, so that much is always allowed.
        const double cost = weights[level - 1] * LevelTriangles(levels.After(above).Bytes);
        const double bytes = std::max(kMetadataDiscount + kMinimumLevelBytes,
                                      kMetadataDiscount + kBytesPerTriangle * cost / weights[level]);
        const UploadLevel &aboveLevel = levels.After(above);
        chosen[level] = leastErrorBelow(
            longestWithinBytes(bytes, most, aboveLevel.Bytes / static_cast<double>(aboveLevel.Triangles)));
    }
    return chosen;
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

    // The face texture does not depend on the relief: it is scaled and
    // encoded on a thread of its own from the start, and its encoding, the
    // longest single step, is done by the time the levels are.
    struct Face {
        QImage Texture;
        QByteArray Png;
    };
    std::future<Face> face = std::async(std::launch::async, [&picture, background] {
        Face made{FaceTexture(picture, background), {}};
        made.Png = EncodeFaceTexture(made.Texture);
        return made;
    });
    model.Heights = SampleHeightField(picture, background, model.Field, options.Invert);

    // A zero ring keeps the outline at the four corners: its points lie on
    // the corners' triangles exactly and are never inserted.
    const std::size_t base = options.Base > 0 ? BaseTriangles(4) : 0;
    GreedyTriangulation run(model.Heights);
    run.Refine(options.MaxError, static_cast<std::size_t>(options.Triangles) - base);
    LevelMaker levels(run, model.Heights, model.Size, options.Base);
    const std::array<int, 4> insertions = ChooseLevels(run, base, levels);
    for (const Level level : kLevels) {
        const auto i = static_cast<std::size_t>(level);
        model.Levels[i] = levels.After(insertions[i]);
    }
    const MeshBox bounds = BoundsOf(model.At(Level::High).Mesh);
    model.Physics = BuildPhysicsBox(bounds);
    model.Radius = ShapeRadius(bounds);
    std::array<int, 4> bytes{};
    for (const Level level : kLevels)
        bytes[static_cast<std::size_t>(level)] = model.At(level).Bytes;
    model.DownloadWeight = DownloadWeight(bytes, model.Radius);
    Face made = face.get();
    model.FaceTexture = std::move(made.Texture);
    model.FaceTexturePng = std::move(made.Png);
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

std::vector<UploadFile> UploadFilesNamed(const UploadFileNames &names, const QString &heightFieldPath)
{
    std::vector<UploadFile> files;
    for (const QString &level : names.Levels)
        files.push_back({level, UploadText::tr("mesh"), {}});
    files.push_back({names.Physics, UploadText::tr("mesh"), {}});
    files.push_back({names.FaceTexture, UploadText::tr("face texture"), {}});
    if (!heightFieldPath.isEmpty())
        files.push_back({heightFieldPath, UploadText::tr("height field"), {}});
    return files;
}

std::vector<UploadFile> UploadFiles(const UploadModel &model, const UploadFileNames &names, const QDateTime &created,
                                    const QString &heightFieldPath)
{
    static const std::array<const char *, 4> suffixes{"", "_LOD2", "_LOD1", "_LOD0"};
    const QString texture = QFileInfo(names.FaceTexture).fileName();
    std::vector<UploadFile> files = UploadFilesNamed(names, heightFieldPath);
    for (const Level level : kLevels) {
        const auto i = static_cast<std::size_t>(level);
        const ColladaDocument document{names.Stem + QLatin1String(suffixes[i]), texture, created};
        files[i].Bytes = ColladaText(model.At(level).Mesh, document);
    }
    files[4].Bytes = ColladaText(model.Physics, {names.Stem + QStringLiteral("_PHYS"), texture, created});
    files[5].Bytes = model.FaceTexturePng;
    if (!heightFieldPath.isEmpty())
        files[6].Bytes = EncodeHeightFieldPgm(model.Heights);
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
