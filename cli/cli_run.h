#pragma once
// The batch command's work once its command line is read: one picture, or
// many at once on every core. Each returns the exit status and writes its
// sentences ("veldrake-cli: ...", one line each) to `messages`.

#include "cli/cli_command_line.h"

#include <cstdio>

namespace veldrake::cli {

// Standard error set aside for the whole run: the image libraries write
// their own complaints about damaged files straight to the process's
// standard error, past any message handler, and the builder should read one
// sentence of ours instead. While this object lives, standard error leads
// nowhere and Stream() is where the real one went. Made once per process,
// before any thread starts: moving standard error is not something threads
// may do to each other.
class StandardErrorAside {
public:
    StandardErrorAside();
    ~StandardErrorAside();
    StandardErrorAside(const StandardErrorAside &) = delete;
    StandardErrorAside &operator=(const StandardErrorAside &) = delete;

    [[nodiscard]] std::FILE *Stream() const { return stream_; }
    // Whether the real standard error is a terminal, where a progress line
    // can be redrawn in place.
    [[nodiscard]] bool IsTerminal() const;

private:
    std::FILE *stream_ = stderr;
    int saved_ = -1;
};

// Writes "veldrake-cli: SENTENCE" and a line break.
void Say(std::FILE *messages, const QString &sentence);

// Writes "veldrake-cli: warning: TEXT", TEXT's first letter made small and
// its full stop dropped, as the command's other sentences read.
void Warn(std::FILE *messages, QString text);

// The texture, and the preview and the mesh where asked for, written
// together or not at all. With a mesh, the world's lossy reading of a
// 256-pixel texture and a placeholder shape are warned of after the files
// are written; the status stays kExitOk.
[[nodiscard]] int RunConvert(const ConvertOptions &options, std::FILE *messages);

// The mesh of a sculpt map, with the same warnings.
[[nodiscard]] int RunMesh(const MeshOptions &options, std::FILE *messages);

// Every input to its own texture in the output folder, as many at once as
// there are cores. Refused with kExitUsage before anything is read when a
// texture would land on any of the inputs or two textures on one file; a
// picture that fails gets its sentence and the others go on, and the status
// is then kExitFailure. With `progress`, a line "veldrake-cli: DONE / TOTAL"
// is redrawn in place as pictures finish (for a terminal only).
[[nodiscard]] int RunBatch(const BatchOptions &options, std::FILE *messages, bool progress);

} // namespace veldrake::cli
