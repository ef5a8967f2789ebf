#pragma once
// Several files that belong together (a texture and its preview, a mesh's
// levels and its face texture) written in full, then all given their names
// or none, through PendingFile and CommitTogether: a builder never finds a
// new level beside an old one.

#include "model/result.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace veldrake {

struct OutFile {
    QString Path;
    QString What; // "texture", "preview", "mesh": as a failure names it
    QByteArray Bytes;
};

// Writes every file of `files`, each replacing a regular file of its name.
// Two of them that lead to one file (the same name, or links to one file)
// are refused before anything is written: the second would take the first's
// place. A file that cannot be written or put in place leaves every file as
// it was, and the error names it: "cannot write WHAT 'PATH': REASON".
[[nodiscard]] Result<void> WriteTogether(const std::vector<OutFile> &files);

} // namespace veldrake
