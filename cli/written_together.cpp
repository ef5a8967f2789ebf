/*
 * Writes each file's bytes into its own pending file and asks for the final names only after the
 * last write succeeded.
 */
#include "written_together.h"

#include "files/pending_file.h"

#include <memory>

namespace veldrake::cli {

Result<void> WriteTogether(const std::vector<OutFile> &files)
{
    std::vector<std::unique_ptr<PendingFile>> pending;
    // Growing `pending` moves the owners, not the files these point to.
    std::vector<PendingFile *> all;
    for (const OutFile &file : files) {
        pending.push_back(std::make_unique<PendingFile>(file.Path, file.What, Placement::Replace));
        if (Result<void> written = pending.back()->Write(file.Bytes); !written.ok())
            return written;
        all.push_back(pending.back().get());
    }
    return CommitTogether(all);
}

} // namespace veldrake::cli
