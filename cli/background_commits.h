#pragma once
// The textures of a batch named on a thread of their own.

#include "files/pending_file.h"
#include "model/result.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace veldrake::cli {

// Files the batch's workers have written with their bytes on the way to the
// disk (DiskSync::Begun), waited for and given their names on a thread of
// their own while the workers go on to the next picture: each file still
// takes its name only once its bytes are on the disk, but no worker waits
// for the disk. The thread takes every file waiting at once, so that one
// wait covers many files whose bytes went out together. At most `depth`
// files wait, so that a slow disk holds the workers back instead of filling
// the folder with temporary files.
class BackgroundCommits {
public:
    // Told of each file's outcome, on the committing thread: the name it
    // took, or the failure's sentence and the folder's part in it.
    using Outcome = std::function<void(const Result<QString> &committed, FolderFault fault)>;

    BackgroundCommits(int depth, Outcome outcome);
    // Finish().
    ~BackgroundCommits();
    BackgroundCommits(const BackgroundCommits &) = delete;
    BackgroundCommits &operator=(const BackgroundCommits &) = delete;

    // A written file to name; waits while `depth` files wait.
    void Add(std::unique_ptr<PendingFile> file);

    // Every file still waiting is dropped, its temporary file removed; those
    // being named finish.
    void DropWaiting();

    // Waits until every file added has been named or dropped.
    void Finish();

private:
    void Commit();

    const int depth_;
    Outcome outcome_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::unique_ptr<PendingFile>> waiting_;
    bool finishing_ = false;
    std::jthread thread_;
};

} // namespace veldrake::cli
