// Many pictures into one folder, on every core.

#include "cli_run.h"

#include "cli/background_commits.h"
#include "cli/batch_report.h"
#include "cli/file_clashes.h"
#include "cli/messages.h"
#include "cli/picture_texture.h"
#include "cli/pixel_budget.h"
#include "files/file_system.h"
#include "files/pending_file.h"
#include "files/picture_file.h"
#include "files/texture_file.h"
#include "model/result.h"

#include <QFileInfo>
#include <QSize>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace veldrake::cli {

namespace {

// The decoded pixels all workers may hold at once: one picture at the
// reader's limit.
constexpr std::int64_t kBatchPixelBudget = std::int64_t{kPictureAllocationLimitMB} * 1024 * 1024 / 4;

// Why the output folder cannot take the textures, or nothing when it can.
std::optional<QString> FolderProblem(const QString &folder)
{
    const Entry entry = InspectPath(folder);
    switch (entry.Kind) {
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
    return QStringLiteral("cannot write into '%1': %2").arg(folder, entry.Reason);
}

// A name that cannot be a picture file and has no texture name of its own
// ("in/", a folder): the reader names it as what it is, and it takes no part
// in the search for textures that would land on one file.
bool NoPictureFile(const QString &input)
{
    return QFileInfo(input).fileName().isEmpty() || InspectPath(input).Kind == EntryKind::Folder;
}

QString FolderFaultReason(FolderFault fault)
{
    switch (fault) {
    case FolderFault::Missing:
        return QStringLiteral("the folder does not exist");
    case FolderFault::ReadOnly:
        return QStringLiteral("the folder is read-only");
    case FolderFault::Full:
        return QStringLiteral("the disk is full");
    case FolderFault::None:
        break;
    }
    return QStringLiteral("the folder takes no more files");
}

// One picture's texture file, or the sentence of its failure. The pixels
// of the picture are held from `budget` while it is decoded and sampled.
Result<QByteArray> MakeTexture(const QString &input, const GenerationRequest &request, TextureFormat format,
                               PixelBudget &budget)
{
    try {
        Result<Generation> made = [&] {
            PixelBudget::Share share;
            // A size the header does not tell is taken for the whole budget.
            return GenerateFromPictureFile(input, request, [&](QSize size) {
                share = budget.Take(size.isValid() ? std::int64_t{size.width()} * size.height() : budget.Capacity());
            });
        }();
        if (!made.ok())
            return PassOn<QByteArray>(made);
        return EncodeImage(made->Texture, format);
    } catch (const std::bad_alloc &) {
        return ErrorText{TextureFailure(input, QStringLiteral("out of memory"))};
    }
}

} // namespace

int RunBatch(const BatchOptions &options, std::FILE *messages, bool progress)
{
    QStringList inputs;
    QStringList outputs;
    for (const QString &input : options.Inputs) {
        if (NoPictureFile(input))
            continue;
        inputs.append(input);
        outputs.append(BatchOutputPath(options.OutputDir, input, options.Format));
    }
    if (const std::optional<QString> clash = BatchClash(inputs, outputs)) {
        Say(messages, *clash);
        return kExitUsage;
    }
    if (const std::optional<QString> problem = FolderProblem(options.OutputDir)) {
        Say(messages, *problem);
        return kExitFailure;
    }

    const int total = static_cast<int>(options.Inputs.size());
    BatchReport report(messages, progress, total);
    PixelBudget budget(kBatchPixelBudget);
    std::atomic<bool> anyFailed{false};
    std::atomic<int> texturesWritten{0};
    // The first fault of the folder stops the batch: every further texture
    // would meet it too.
    std::atomic<bool> stopped{false};
    std::mutex stopMutex;
    FolderFault stopFault = FolderFault::None;
    const auto failed = [&](const QString &sentence, FolderFault fault) {
        anyFailed = true;
        if (fault != FolderFault::None) {
            const std::lock_guard lock(stopMutex);
            if (!stopped.exchange(true))
                stopFault = fault;
            return;
        }
        if (!stopped)
            report.Failed(sentence);
    };

    const int workers = std::clamp(QThread::idealThreadCount(), 1, total);
    // Enough files waiting to keep the disk busy, each an open file: a few
    // per worker, and never near the system's limit of open files.
    BackgroundCommits commits(std::min(2 * workers, 64), [&](const Result<QString> &committed, FolderFault fault) {
        if (committed.ok())
            ++texturesWritten;
        else
            failed(committed.error(), fault);
        report.Done();
    });
    const GenerationRequest request{options.Preset, options.Invert, false, std::nullopt, std::nullopt};
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int i = next++; i < total && !stopped; i = next++) {
            const QString &input = options.Inputs[i];
            Result<QByteArray> texture = MakeTexture(input, request, options.Format, budget);
            if (!texture.ok()) {
                failed(texture.error(), FolderFault::None);
                report.Done();
                continue;
            }
            // Written here, on many cores at once; pushed to the disk and named
            // behind the workers' backs.
            auto file = std::make_unique<PendingFile>(BatchOutputPath(options.OutputDir, input, options.Format),
                                                      QStringLiteral("texture"), Placement::Replace);
            if (const Result<void> written = file->Write(texture.value(), DiskSync::Begun); !written.ok()) {
                failed(written.error(), file->Fault());
                report.Done();
                continue;
            }
            commits.Add(std::move(file));
        }
    };
    {
        std::vector<std::jthread> threads;
        threads.reserve(static_cast<std::size_t>(workers - 1));
        for (int w = 1; w < workers; ++w)
            threads.emplace_back(work);
        work();
    }
    if (stopped)
        commits.DropWaiting();
    commits.Finish();
    report.End();
    if (stopped) {
        Say(messages,
            QStringLiteral("cannot write into '%1': %2; the batch stops with %3 of %4 textures written")
                .arg(options.OutputDir, FolderFaultReason(stopFault))
                .arg(texturesWritten.load())
                .arg(total));
        return kExitFailure;
    }
    WarnIfStoredLossy(messages, options.Preset);
    return anyFailed ? kExitFailure : kExitOk;
}

} // namespace veldrake::cli
