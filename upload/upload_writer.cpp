/*
 * Refuses duplicate paths first, then writes all bytes to pending files, and commits them in one
 * call only after every write has succeeded.
 */
#include "upload_writer.h"

#include "files/pending_file.h"
#include "upload/upload_text.h"

#include <QFileInfo>
#include <QSet>

#include <memory>

namespace veldrake {

Result<void> WriteUploadFiles(const std::vector<UploadFile> &files)
{
    QSet<QString> seen;
    for (const UploadFile &file : files) {
        // The absolute form lets a relative path match its full spelling.
        const QString key = QFileInfo(file.Path).absoluteFilePath();
        if (seen.contains(key))
            return ErrorText{UploadText::tr("cannot write %1 '%2': another file of the mesh has that name")
                                 .arg(file.What, file.Path)};
        seen.insert(key);
    }

    std::vector<std::unique_ptr<PendingFile>> pending;
    // Borrowed pointers for CommitTogether; the objects belong to `pending`, which must outlive
    // that call.
    std::vector<PendingFile *> all;
    for (const UploadFile &file : files) {
        pending.push_back(std::make_unique<PendingFile>(file.Path, file.What, Placement::Replace));
        // Returning here destroys the files pending so far, uncommitted.
        if (Result<void> written = pending.back()->Write(file.Bytes); !written.ok())
            return written;
        all.push_back(pending.back().get());
    }
    if (Result<void> placed = CommitTogether(all); !placed.ok())
        return placed;
    return {};
}

} // namespace veldrake
