/*
 * Refuses paths that meet in one file, then writes each file as a PendingFile and calls
 * CommitTogether only once all are written.
 */
#include "written_together.h"

#include "files/file_system.h"
#include "files/file_text.h"
#include "files/pending_file.h"

#include <cstddef>
#include <memory>

namespace veldrake {

Result<void> WriteTogether(const std::vector<OutFile> &files)
{
    for (std::size_t i = 0; i < files.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (SameFile(files[j].Path, files[i].Path))
                return ErrorText{FileText::tr("cannot write %1 '%2': the %3 '%4' written with it is that file too")
                                     .arg(files[i].What, files[i].Path, files[j].What, files[j].Path)};

    // Owns the files; the plain pointers in `all` stay valid as this vector grows, because each
    // PendingFile has its own allocation.
    std::vector<std::unique_ptr<PendingFile>> pending;
    std::vector<PendingFile *> all;
    for (const OutFile &file : files) {
        pending.push_back(std::make_unique<PendingFile>(file.Path, file.What, Placement::Replace));
        // A failure here returns before anything is committed.
        if (Result<void> written = pending.back()->Write(file.Bytes); !written.ok())
            return written;
        all.push_back(pending.back().get());
    }
    return CommitTogether(all);
}

} // namespace veldrake
