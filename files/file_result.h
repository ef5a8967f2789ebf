#pragma once
// The outcomes of file operations, for the window and the batch command
// alike.

#include <QString>

namespace veldrake {

// The outcome of a file operation: empty `error` means success; otherwise one
// sentence naming the file and the reason, fit to show the builder.
struct FileResult {
    QString error;
    [[nodiscard]] bool ok() const { return error.isEmpty(); }
};

// The outcome of writing a file whose final name is settled only while it is
// written: on success `path` is the name the file now has; on failure `path`
// is empty and `error` is one sentence as in FileResult.
struct WrittenFile {
    QString path;
    QString error;
    [[nodiscard]] bool ok() const { return error.isEmpty(); }
};

} // namespace veldrake
