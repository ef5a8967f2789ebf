#pragma once
// Files written in full, then all given their names or none.

#include "model/result.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace veldrake::cli {

struct OutFile {
    QString Path;
    QString What; // "texture", "preview", "mesh": as a failure names it
    QByteArray Bytes;
};

// A file that cannot be written or put in place leaves every file as it was.
[[nodiscard]] Result<void> WriteTogether(const std::vector<OutFile> &files);

} // namespace veldrake::cli
