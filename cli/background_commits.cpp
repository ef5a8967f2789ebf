/*
 * Names files on one background thread fed by a single queue. Add blocks while the queue is full;
 * Commit swaps the whole queue out and works on that group without the lock, so workers can refill
 * it meanwhile. One condition variable serves both directions, which is why it is always notified
 * with notify_all.
 */
#include "background_commits.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace veldrake::cli {

// A depth below 1 would leave Add waiting for ever. The thread starts in this list and uses the
// other members at once, so thread_ must stay the last one declared.
BackgroundCommits::BackgroundCommits(int depth, Outcome outcome)
    : depth_(std::max(depth, 1)), outcome_(std::move(outcome)), thread_([this] { Commit(); })
{ }

BackgroundCommits::~BackgroundCommits()
{
    Finish();
}

void BackgroundCommits::Add(std::unique_ptr<PendingFile> file)
{
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return static_cast<int>(waiting_.size()) < depth_; });
        waiting_.push_back(std::move(file));
    }
    changed_.notify_all();
}

void BackgroundCommits::DropWaiting()
{
    std::deque<std::unique_ptr<PendingFile>> dropped;
    {
        const std::lock_guard lock(mutex_);
        dropped.swap(waiting_);
    }
    changed_.notify_all();
    // The files end here, outside the lock, each removing its temporary file.
}

void BackgroundCommits::Finish()
{
    {
        const std::lock_guard lock(mutex_);
        finishing_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void BackgroundCommits::Commit()
{
    for (;;) {
        std::deque<std::unique_ptr<PendingFile>> group;
        {
            std::unique_lock lock(mutex_);
            // An empty queue after this wait means finishing_ is set; files queued before Finish
            // are still named first.
            changed_.wait(lock, [&] { return !waiting_.empty() || finishing_; });
            if (waiting_.empty())
                return;
            group.swap(waiting_);
        }
        changed_.notify_all();
        // Their bytes went out together: waiting for the first finds most
        // of the others there too.
        std::vector<bool> onDisk;
        for (const std::unique_ptr<PendingFile> &file : group) {
            const Result<void> synced = file->Sync();
            onDisk.push_back(synced.ok());
            if (!synced.ok())
                outcome_(PassOn<QString>(synced), file->Fault());
        }
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (!onDisk[i])
                continue;
            const Result<QString> committed = group[i]->Commit();
            outcome_(committed, group[i]->Fault());
        }
    }
}

} // namespace veldrake::cli
