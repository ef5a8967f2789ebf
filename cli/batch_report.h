#pragma once
// What a batch tells while it runs on many cores.

#include <QElapsedTimer>
#include <QString>

#include <cstdio>
#include <mutex>

namespace veldrake::cli {

// The sentences of many workers, one whole line at a time, and with
// `progress` (for a terminal only) a line "veldrake-cli: DONE / TOTAL"
// beneath them, redrawn in place as pictures finish.
class BatchReport {
public:
    BatchReport(std::FILE *messages, bool progress, int total);

    // A picture that failed, in its one sentence.
    void Failed(const QString &sentence);

    // One more picture finished, well or not.
    void Done();

    // Leaves the last progress line standing on its own line.
    void End();

private:
    void Draw();

    std::mutex mutex_;
    std::FILE *messages_;
    bool progress_;
    int total_;
    int done_ = 0;
    bool drawn_ = false;
    QElapsedTimer clock_;
};

} // namespace veldrake::cli
