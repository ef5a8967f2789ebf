#pragma once
// What a folder holds, read without the code under test: for the tests that
// must show a failed write left no temporary file behind, or that a refused
// run left everything as it found it.

#include "support/file_kinds.h"
#include "support/image_files.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <string>

namespace veldrake::test {

// The names in a folder, hidden ones included, sorted: a temporary file left
// by a failed write would show here.
inline QStringList EntriesOf(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

enum class SnapshotContents {
    EntriesOnly,  // name, kind, file number and device: a special file replaced by a regular one shows
    WithContents, // also a link's target and a regular file's bytes
};

// One line for every entry of the folder, links not followed (EntryState),
// in the order of EntriesOf. Two snapshots taken around a run that may
// change nothing must be equal.
inline std::string FolderSnapshot(const QString &folder, SnapshotContents contents)
{
    const QDir dir(folder);
    std::string text;
    for (const QString &name : EntriesOf(folder)) {
        const QString path = dir.filePath(name);
        text += name.toStdString() + ": " + EntryState(path);
        if (contents == SnapshotContents::WithContents) {
            const QFileInfo info(path);
            if (info.isSymLink())
                text += ", link to " + info.symLinkTarget().toStdString();
            else if (IsRegularEntry(path))
                text += ", bytes " + ReadBytes(path).toHex().toStdString();
        }
        text += "\n";
    }
    return text;
}

} // namespace veldrake::test
