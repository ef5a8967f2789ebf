#include "cli_run.h"

#include "files/file_system.h"
#include "files/pending_file.h"
#include "files/texture_file.h"
#include "files/tga_picture.h"
#include "inworld/inworld_shape.h"
#include "inworld/obj_text.h"
#include "inworld/sculpt_map.h"
#include "model/model_state.h"
#include "preview/generation.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace veldrake::cli {

StandardErrorAside::StandardErrorAside()
{
#ifdef Q_OS_UNIX
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    if (saved_ < 0)
        return;
    std::FILE *stream = ::fdopen(saved_, "w");
    const int null = ::open("/dev/null", O_WRONLY);
    if (stream == nullptr || null < 0) {
        if (stream != nullptr)
            std::fclose(stream);
        else
            ::close(saved_);
        if (null >= 0)
            ::close(null);
        saved_ = -1;
        return;
    }
    ::dup2(null, STDERR_FILENO);
    ::close(null);
    stream_ = stream;
#endif
}

StandardErrorAside::~StandardErrorAside()
{
#ifdef Q_OS_UNIX
    if (saved_ < 0)
        return;
    std::fflush(stream_);
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    std::fclose(stream_); // closes saved_
#endif
}

bool StandardErrorAside::IsTerminal() const
{
#ifdef Q_OS_UNIX
    return ::isatty(::fileno(stream_)) == 1;
#else
    return false;
#endif
}

void Say(std::FILE *messages, const QString &sentence)
{
    std::fprintf(messages, "%s: %s\n", kCommandName, qPrintable(sentence));
    std::fflush(messages);
}

void Warn(std::FILE *messages, QString text)
{
    text = text.trimmed();
    if (text.startsWith(QLatin1String("Warning: ")))
        text.remove(0, 9);
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    Say(messages, QStringLiteral("warning: ") + text);
}

namespace {

QString MakeFailure(const QString &input, const QString &reason)
{
    return QStringLiteral("cannot make the texture of '%1': %2").arg(input, reason);
}

// The texture of one picture, or the sentence saying why there is none.
struct Made {
    Generation generation;
    QString error;
};

Made MakeTexture(const QString &input, const GenerationRequest &request)
{
    const PictureLoad load = LoadPicture(input);
    if (!load.ok())
        return {{}, load.error};
    try {
        ModelState state;
        return {Generate(state, load.picture, request), {}};
    } catch (const RuntimeFailure &failure) {
        return {{}, MakeFailure(input, QString::fromUtf8(failure.what()))};
    } catch (const std::bad_alloc &) {
        return {{}, MakeFailure(input, QStringLiteral("out of memory"))};
    }
}

// The texture or the preview written over the picture it is made from would
// destroy the picture, and one written over the other would lose the first:
// names are compared by the file they lead to, through links of any kind.
std::optional<QString> FileClash(const ConvertOptions &options)
{
    if (SameFile(options.input, options.output))
        return QStringLiteral("the texture '%1' is the picture '%2' itself; writing it would destroy the picture")
            .arg(options.output, options.input);
    if (options.preview.isNull())
        return std::nullopt;
    if (SameFile(options.input, options.preview))
        return QStringLiteral("the preview '%1' is the picture '%2' itself; writing it would destroy the picture")
            .arg(options.preview, options.input);
    if (SameFile(options.output, options.preview))
        return QStringLiteral("the texture '%1' and the preview '%2' are the same file")
            .arg(options.output, options.preview);
    return std::nullopt;
}

std::optional<QString> MeshClash(const ConvertOptions &options)
{
    if (options.obj.isNull())
        return std::nullopt;
    if (SameFile(options.input, options.obj))
        return QStringLiteral("the mesh '%1' is the picture '%2' itself; writing it would destroy the picture")
            .arg(options.obj, options.input);
    if (SameFile(options.output, options.obj))
        return QStringLiteral("the texture '%1' and the mesh '%2' are the same file").arg(options.output, options.obj);
    if (!options.preview.isNull() && SameFile(options.preview, options.obj))
        return QStringLiteral("the preview '%1' and the mesh '%2' are the same file").arg(options.preview, options.obj);
    return std::nullopt;
}

// The words a builder reads after the files are written: the world's lossy
// reading of a large map, and the placeholder it draws for a shape it
// refuses.
void WarnAboutTheShape(std::FILE *messages, const InWorldShape &shape)
{
    if (shape.Mesh.Approximate)
        Warn(messages, LossyUploadAdvice());
    if (const QString placeholder = PlaceholderWarning(shape.Mesh); !placeholder.isEmpty())
        Warn(messages, placeholder);
}

// Whether the world stores a texture of this preset lossy: a builder who
// asked for 256 x 256 is told once what the world makes of it.
[[nodiscard]] bool StoredLossy(const GeneratePreset &preset)
{
    const int side = preset.LastIndex + 1;
    return IsStoredLossy(QSize(side, side));
}

// Files written in full, then all given their names or none.
struct OutFile {
    QString path;
    QString what;
    QByteArray bytes;
};

FileResult WriteTogether(const std::vector<OutFile> &files)
{
    std::vector<std::unique_ptr<PendingFile>> pending;
    std::vector<PendingFile *> all;
    for (const OutFile &file : files) {
        pending.push_back(std::make_unique<PendingFile>(file.path, file.what, Placement::Replace));
        if (const FileResult written = pending.back()->Write(file.bytes); !written.ok())
            return written;
        all.push_back(pending.back().get());
    }
    return CommitTogether(all);
}

} // namespace

int RunConvert(const ConvertOptions &options, std::FILE *messages)
{
    if (std::optional<QString> clash = FileClash(options); clash || (clash = MeshClash(options))) {
        Say(messages, *clash);
        return kExitUsage;
    }
    const Made made = MakeTexture(options.input,
                                  {options.preset, options.invert, !options.preview.isNull(), options.yaw,
                                   options.pitch});
    if (!made.error.isEmpty()) {
        Say(messages, made.error);
        return kExitFailure;
    }
    if (options.obj.isNull()) {
        // Both files or neither: a preview that cannot be written leaves the
        // texture that was there before, too.
        if (const FileResult written = WriteTextureAndPreviewFiles(made.generation.Texture, options.output,
                                                                   options.format, made.generation.Preview,
                                                                   options.preview);
            !written.ok()) {
            Say(messages, written.error);
            return kExitFailure;
        }
        if (StoredLossy(options.preset))
            Warn(messages, LossyUploadAdvice());
        return kExitOk;
    }

    // The mesh the world builds from the texture as it is uploaded, with the
    // stitching of a relief: a plane.
    const Result<InWorldShape> shape = BuildInWorldShape(made.generation.Texture,
                                                         SculptOptions{options.lod, Stitching::Plane, false, false});
    if (!shape.ok()) {
        Say(messages, QStringLiteral("cannot make the mesh of '%1': %2").arg(options.input, shape.error()));
        return kExitFailure;
    }
    std::vector<OutFile> files{
        {options.output, QStringLiteral("texture"), EncodeImage(made.generation.Texture, options.format)}};
    if (!options.preview.isNull())
        files.push_back(
            {options.preview, QStringLiteral("preview"), EncodeImage(made.generation.Preview, TextureFormat::Png)});
    files.push_back({options.obj, QStringLiteral("mesh"),
                     ObjText(shape.value(), QStringLiteral("texture of '%1'").arg(options.input))});
    if (const FileResult written = WriteTogether(files); !written.ok()) {
        Say(messages, written.error);
        return kExitFailure;
    }
    WarnAboutTheShape(messages, shape.value());
    return kExitOk;
}

int RunMesh(const MeshOptions &options, std::FILE *messages)
{
    if (SameFile(options.map, options.output)) {
        Say(messages,
            QStringLiteral("the mesh '%1' is the sculpt map '%2' itself; writing it would destroy the map")
                .arg(options.output, options.map));
        return kExitUsage;
    }
    const PictureLoad load = LoadSculptMap(options.map);
    if (!load.ok()) {
        Say(messages, load.error);
        return kExitFailure;
    }
    const Result<InWorldShape> shape = BuildInWorldShape(load.picture, options.sculpt);
    if (!shape.ok()) {
        Say(messages, QStringLiteral("cannot make the mesh of '%1': %2").arg(options.map, shape.error()));
        return kExitFailure;
    }
    if (const FileResult written = WriteTogether(
            {{options.output, QStringLiteral("mesh"), ObjText(shape.value(), options.map)}});
        !written.ok()) {
        Say(messages, written.error);
        return kExitFailure;
    }
    WarnAboutTheShape(messages, shape.value());
    return kExitOk;
}

namespace {

// The sentences of many workers, one whole line at a time, and the progress
// line beneath them on a terminal.
class BatchReport {
public:
    BatchReport(std::FILE *messages, bool progress, int total) : messages_(messages), progress_(progress), total_(total)
    {
        clock_.start();
    }

    void Failed(const QString &sentence)
    {
        const std::lock_guard lock(mutex_);
        if (progress_ && drawn_)
            std::fputs("\r\033[K", messages_);
        drawn_ = false;
        Say(messages_, sentence);
    }

    void Done()
    {
        const std::lock_guard lock(mutex_);
        ++done_;
        // A few redraws a second are enough to read, and a terminal that
        // draws thousands slows the batch down.
        if (progress_ && (done_ == total_ || !drawn_ || clock_.elapsed() >= 100))
            Draw();
    }

    // Leaves the last progress line standing on its own line.
    void End()
    {
        const std::lock_guard lock(mutex_);
        if (progress_) {
            Draw();
            std::fputc('\n', messages_);
            std::fflush(messages_);
        }
    }

private:
    void Draw()
    {
        std::fprintf(messages_, "\r%s: %d / %d", kCommandName, done_, total_);
        std::fflush(messages_);
        drawn_ = true;
        clock_.restart();
    }

    std::mutex mutex_;
    std::FILE *messages_;
    bool progress_;
    int total_;
    int done_ = 0;
    bool drawn_ = false;
    QElapsedTimer clock_;
};

// Why the output folder cannot take the textures, or nothing when it can.
std::optional<QString> FolderProblem(const QString &folder)
{
    const Entry entry = InspectPath(folder);
    switch (entry.kind) {
    case EntryKind::Folder:
        return std::nullopt;
    case EntryKind::Regular:
        return QStringLiteral("cannot write into '%1': it is a file, not a folder").arg(folder);
    case EntryKind::Missing:
        return QStringLiteral("cannot write into '%1': the folder does not exist").arg(folder);
    case EntryKind::Special:
    case EntryKind::Unreachable:
        break;
    }
    return QStringLiteral("cannot write into '%1': %2").arg(folder, entry.reason);
}

// A texture that would land on any of the pictures, or two textures on one
// file: found before anything is read, by the file each name leads to (the
// identities of the files that exist, and for the rest the name a write
// would end at), so that a folder of thousands is not compared pair by pair.
std::optional<QString> BatchClash(const QStringList &inputs, const QStringList &outputs)
{
    std::map<FileIdentity, qsizetype> inputFiles;
    QHash<QString, qsizetype> inputTargets;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        if (const std::optional<FileIdentity> identity = IdentityOf(inputs[i]))
            inputFiles.emplace(*identity, i);
        if (const std::optional<QString> target = WriteTarget(inputs[i]))
            inputTargets.insert(*target, i);
    }
    std::map<FileIdentity, qsizetype> outputFiles;
    QHash<QString, qsizetype> outputTargets;
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        const std::optional<FileIdentity> identity = IdentityOf(outputs[i]);
        const std::optional<QString> target = WriteTarget(outputs[i]);
        qsizetype picture = -1;
        if (identity && inputFiles.contains(*identity))
            picture = inputFiles.at(*identity);
        else if (!identity && target && inputTargets.contains(*target))
            picture = inputTargets.value(*target);
        if (picture >= 0)
            return QStringLiteral("the texture '%1' is the picture '%2' itself; writing it would destroy the picture")
                .arg(outputs[i], inputs[picture]);

        qsizetype earlier = -1;
        if (identity && outputFiles.contains(*identity))
            earlier = outputFiles.at(*identity);
        else if (target && outputTargets.contains(*target))
            earlier = outputTargets.value(*target);
        if (earlier >= 0)
            return QStringLiteral("the pictures '%1' and '%2' would both be written to '%3'; convert them apart")
                .arg(inputs[earlier], inputs[i], outputs[i]);
        if (identity)
            outputFiles.emplace(*identity, i);
        if (target)
            outputTargets.insert(*target, i);
    }
    return std::nullopt;
}

} // namespace

int RunBatch(const BatchOptions &options, std::FILE *messages, bool progress)
{
    QStringList outputs;
    outputs.reserve(options.inputs.size());
    for (const QString &input : options.inputs)
        outputs.append(BatchOutputPath(options.outputDir, input, options.format));
    if (const std::optional<QString> clash = BatchClash(options.inputs, outputs)) {
        Say(messages, *clash);
        return kExitUsage;
    }
    if (const std::optional<QString> problem = FolderProblem(options.outputDir)) {
        Say(messages, *problem);
        return kExitFailure;
    }

    const int total = static_cast<int>(options.inputs.size());
    BatchReport report(messages, progress, total);
    std::atomic<int> next{0};
    std::atomic<bool> anyFailed{false};
    const GenerationRequest request{options.preset, options.invert, false, std::nullopt, std::nullopt};
    const auto work = [&] {
        for (int i = next++; i < total; i = next++) {
            const QString &input = options.inputs[i];
            QString error;
            try {
                const Made made = MakeTexture(input, request);
                error = made.error;
                if (error.isEmpty())
                    error = WriteTextureFile(made.generation.Texture, outputs[i], options.format).error;
            } catch (const std::bad_alloc &) {
                error = MakeFailure(input, QStringLiteral("out of memory"));
            }
            if (!error.isEmpty()) {
                anyFailed = true;
                report.Failed(error);
            }
            report.Done();
        }
    };
    const int workers = std::clamp(QThread::idealThreadCount(), 1, total);
    {
        std::vector<std::jthread> threads;
        threads.reserve(static_cast<std::size_t>(workers - 1));
        for (int w = 1; w < workers; ++w)
            threads.emplace_back(work);
        work();
    }
    report.End();
    if (StoredLossy(options.preset))
        Warn(messages, LossyUploadAdvice());
    return anyFailed ? kExitFailure : kExitOk;
}

} // namespace veldrake::cli
