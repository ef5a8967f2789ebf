#pragma once
// Standard error set aside for the whole run of the batch command.

#include <cstdio>

namespace veldrake::cli {

// The image libraries write their own complaints about damaged files straight
// to the process's standard error, past any message handler, and the builder
// should read one sentence of ours instead. While this object lives,
// standard error leads to a file of its own, kept in memory, and Stream() is
// where the real one went. A message that ends the process is not lost
// there: a sanitizer reports straight to the real standard error, and when
// the process dies of a fatal signal (an abort after glibc's, Qt's or the
// C++ runtime's last words, a crash) the end of what was set aside is
// copied to it first. Made once per process, before any thread starts:
// moving standard error is not something threads may do to each other.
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

} // namespace veldrake::cli
