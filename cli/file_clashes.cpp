/*
 * Finds a write that would land on a file the run reads, or on another file it writes, and returns
 * the sentence to print, or nothing when all the names stay apart. The commands that write a few
 * files compare them pair by pair with SameFile, while the batch looks each texture up in tables
 * filled as it goes. Each check returns at the first clash it meets, so the order of the
 * comparisons decides which sentence is shown.
 */
#include "file_clashes.h"

#include "files/file_system.h"

#include <QHash>
#include <QtGlobal>

#include <cstddef>
#include <map>

namespace veldrake::cli {

namespace {

QString DestroysThePicture(const QString &what, const QString &output, const QString &input)
{
    return QStringLiteral("the %1 '%2' is the picture '%3' itself; writing it would destroy the picture")
        .arg(what, output, input);
}

// The name a write ends at, in the form two names of one file share: on
// the file systems of Windows and macOS, which ignore case, "out/A.bmp" is
// the file "out/a.bmp".
std::optional<QString> TargetKey(const QString &path)
{
    std::optional<QString> target = WriteTarget(path);
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    if (target)
        target = target->toCaseFolded();
#endif
    // Empty when WriteTarget finds no target; the callers then leave this name out of the
    // comparison by name.
    return target;
}

} // namespace

std::optional<QString> ConvertClash(const ConvertOptions &options)
{
    if (SameFile(options.Input, options.Output))
        return DestroysThePicture(QStringLiteral("texture"), options.Output, options.Input);
    // A null path means that the file was not asked for, so it is compared with nothing; the same
    // holds for the mesh below.
    if (!options.Preview.isNull()) {
        if (SameFile(options.Input, options.Preview))
            return DestroysThePicture(QStringLiteral("preview"), options.Preview, options.Input);
        if (SameFile(options.Output, options.Preview))
            return QStringLiteral("the texture '%1' and the preview '%2' are the same file")
                .arg(options.Output, options.Preview);
    }
    if (options.Obj.isNull())
        return std::nullopt;
    if (SameFile(options.Input, options.Obj))
        return DestroysThePicture(QStringLiteral("mesh"), options.Obj, options.Input);
    if (SameFile(options.Output, options.Obj))
        return QStringLiteral("the texture '%1' and the mesh '%2' are the same file").arg(options.Output, options.Obj);
    if (!options.Preview.isNull() && SameFile(options.Preview, options.Obj))
        return QStringLiteral("the preview '%1' and the mesh '%2' are the same file").arg(options.Preview, options.Obj);
    return std::nullopt;
}

std::optional<QString> MeshClash(const MeshOptions &options)
{
    if (SameFile(options.Map, options.Output))
        return QStringLiteral("the mesh '%1' is the sculpt map '%2' itself; writing it would destroy the map")
            .arg(options.Output, options.Map);
    return std::nullopt;
}

std::optional<QString> DaeClash(const QString &picture, const std::vector<OutFile> &outputs)
{
    // Each file is held against the picture, then against those before it only, so that no pair is
    // compared twice: the file at index 2 meets those at 0 and 1. The earlier one is named first.
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (SameFile(picture, outputs[i].Path))
            return DestroysThePicture(outputs[i].What, outputs[i].Path, picture);
        for (std::size_t j = 0; j < i; ++j)
            if (SameFile(outputs[j].Path, outputs[i].Path))
                return QStringLiteral("the %1 '%2' and the %3 '%4' are the same file")
                    .arg(outputs[j].What, outputs[j].Path, outputs[i].What, outputs[i].Path);
    }
    return std::nullopt;
}

// By the identities of the files that exist, and for the rest the name a
// write would end at, so that a folder of thousands is not compared pair by
// pair.
std::optional<QString> BatchClash(const QStringList &inputs, const QStringList &outputs)
{
    std::map<FileIdentity, qsizetype> inputFiles;
    QHash<QString, qsizetype> inputTargets;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        // An input listed twice keeps its first index here and its last in inputTargets; either
        // one leads to the same picture for the sentence.
        if (const std::optional<FileIdentity> identity = IdentityOf(inputs[i]))
            inputFiles.emplace(*identity, i);
        if (const std::optional<QString> target = TargetKey(inputs[i]))
            inputTargets.insert(*target, i);
    }
    std::map<FileIdentity, qsizetype> outputFiles;
    QHash<QString, qsizetype> outputTargets;
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        const std::optional<FileIdentity> identity = IdentityOf(outputs[i]);
        const std::optional<QString> target = TargetKey(outputs[i]);
        qsizetype picture = -1;
        // A texture that already exists is judged against the pictures by its identity alone. The
        // name counts only where there is no file yet, since a folded name could match a different
        // file on a volume that tells upper and lower case apart.
        if (identity && inputFiles.contains(*identity))
            picture = inputFiles.at(*identity);
        else if (!identity && target && inputTargets.contains(*target))
            picture = inputTargets.value(*target);
        // -1 stands for no clash, because 0 is the index of the first picture.
        if (picture >= 0)
            return DestroysThePicture(QStringLiteral("texture"), outputs[i], inputs[picture]);

        // Two textures not yet on the disk have no identity, so their names must find them: if
        // x/a.png and y/a.png both go to out/a.bmp, index 0 stores the name and index 1 finds it,
        // with earlier = 0.
        qsizetype earlier = -1;
        if (identity && outputFiles.contains(*identity))
            earlier = outputFiles.at(*identity);
        else if (target && outputTargets.contains(*target))
            earlier = outputTargets.value(*target);
        // The index of a texture is also the index of its picture, so both lists must have the
        // same length and order.
        if (earlier >= 0)
            return QStringLiteral("the pictures '%1' and '%2' would both be written to '%3'; convert them apart")
                .arg(inputs[earlier], inputs[i], outputs[i]);
        // Stored only after both lookups, or a texture would clash with itself.
        if (identity)
            outputFiles.emplace(*identity, i);
        if (target)
            outputTargets.insert(*target, i);
    }
    return std::nullopt;
}

} // namespace veldrake::cli
