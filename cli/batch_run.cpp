// Many pictures into one folder, on every core.

#include "cli_run.h"

#include "cli/batch_report.h"
#include "cli/file_clashes.h"
#include "cli/messages.h"
#include "cli/picture_texture.h"
#include "files/file_system.h"
#include "files/texture_file.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <new>
#include <thread>
#include <vector>

namespace veldrake::cli {

namespace {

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

// The sentence of one picture that failed, or an empty one.
QString ConvertOne(const QString &input, const GenerationRequest &request, const QString &output, TextureFormat format)
{
    try {
        const Result<Generation> made = GenerateFromPictureFile(input, request);
        if (!made.ok())
            return made.error();
        return WriteTextureFile(made->Texture, output, format).error();
    } catch (const std::bad_alloc &) {
        return TextureFailure(input, QStringLiteral("out of memory"));
    }
}

} // namespace

int RunBatch(const BatchOptions &options, std::FILE *messages, bool progress)
{
    QStringList outputs;
    outputs.reserve(options.Inputs.size());
    for (const QString &input : options.Inputs)
        outputs.append(BatchOutputPath(options.OutputDir, input, options.Format));
    if (const std::optional<QString> clash = BatchClash(options.Inputs, outputs)) {
        Say(messages, *clash);
        return kExitUsage;
    }
    if (const std::optional<QString> problem = FolderProblem(options.OutputDir)) {
        Say(messages, *problem);
        return kExitFailure;
    }

    const int total = static_cast<int>(options.Inputs.size());
    BatchReport report(messages, progress, total);
    std::atomic<int> next{0};
    std::atomic<bool> anyFailed{false};
    const GenerationRequest request{options.Preset, options.Invert, false, std::nullopt, std::nullopt};
    const auto work = [&] {
        for (int i = next++; i < total; i = next++) {
            if (const QString error = ConvertOne(options.Inputs[i], request, outputs[i], options.Format);
                !error.isEmpty()) {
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
    WarnIfStoredLossy(messages, options.Preset);
    return anyFailed ? kExitFailure : kExitOk;
}

} // namespace veldrake::cli
