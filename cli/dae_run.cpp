// One picture to the mesh to upload: the four levels, the physics shape and
// the face texture, with the figures a builder weighs before paying.

#include "cli_run.h"

#include "cli/file_clashes.h"
#include "cli/messages.h"
#include "files/picture_file.h"
#include "files/written_together.h"
#include "preview/generation.h"
#include "upload/upload_package.h"

#include <QJsonDocument>

#include <new>

namespace veldrake::cli {

int RunDae(const DaeOptions &options, std::FILE *messages, std::FILE *report)
{
    const Result<UploadFileNames> names = UploadFileNamesFor(options.Output);
    if (!names.ok()) {
        Say(messages, names.error());
        return kExitUsage;
    }
    if (const std::optional<QString> clash =
            DaeClash(options.Picture, UploadFilesNamed(names.value(), options.Upload.HeightFieldPath))) {
        Say(messages, *clash);
        return kExitUsage;
    }
    const Result<QImage> load = LoadPicture(options.Picture);
    if (!load.ok()) {
        Say(messages, load.error());
        return kExitFailure;
    }
    // The picture's transparent parts are seen over the picture box's
    // background, as the sculpt texture sees them.
    const Result<UploadPackage> made = MakeUpload(load.value(), kPictureBoxBackground, options.Output, options.Upload);
    if (!made.ok()) {
        Say(messages, QStringLiteral("cannot make the mesh of '%1': %2").arg(options.Picture, made.error()));
        return kExitFailure;
    }
    if (const Result<void> written = WriteTogether(made->Files); !written.ok()) {
        Say(messages, written.error());
        return kExitFailure;
    }
    const QByteArray text = options.Json
        ? QJsonDocument(UploadSummaryJson(made->Model, made->Names)).toJson(QJsonDocument::Compact) + '\n'
        : UploadSummaryLines(made->Model, made->Names).join(QLatin1Char('\n')).toUtf8() + '\n';
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), report);
    std::fflush(report);
    return kExitOk;
}

} // namespace veldrake::cli
