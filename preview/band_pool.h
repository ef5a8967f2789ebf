#pragma once
// A few threads that live as long as the preview and run one job at a time,
// each thread its own share of it. The preview's redraw is short (about a
// millisecond) and comes at every slider step, so the threads are made once,
// at the first job that needs them, and wait between jobs instead of being
// started for each.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace veldrake {

class BandPool {
public:
    // `shares` threads of work in all: the calling thread takes share 0, the
    // pool's own threads the others, made at the first job. One share makes
    // no thread at all.
    explicit BandPool(int shares);
    ~BandPool();
    BandPool(const BandPool &) = delete;
    BandPool &operator=(const BandPool &) = delete;

    [[nodiscard]] int Shares() const { return shares_; }

    // Runs `job(share)` for every share at once and returns when all are
    // done. The job must not throw.
    template <typename Job>
    void Run(Job &job)
    {
        RunShares([](void *context, int share) { (*static_cast<Job *>(context))(share); }, &job);
    }

    // The shares a redraw gains from: one per core the process may run on
    // (its affinity, which taskset or a container's limit narrows), at most
    // `most`; one on a single core. Four serve the preview; a view that may
    // fill a large screen gains from more.
    [[nodiscard]] static int DefaultShares(int most = 4);

private:
    using Entry = void (*)(void *context, int share);
    void RunShares(Entry entry, void *context);
    void BeginRound();
    void Serve(int share, std::uint32_t seen);

    int shares_;
    // How long a share that is done looks for more work before it sleeps:
    // none when the shares outnumber the cores, where a looking share would
    // hold the core that another needs to finish.
    int spins_ = 0;
    Entry entry_ = nullptr;
    void *context_ = nullptr;
    std::atomic<std::uint32_t> round_{0}; // bumped for every job, and to stop
    std::atomic<int> running_{0};         // shares of the current job not yet done
    bool stopping_ = false;
    // Where a thread sleeps once it has looked for work long enough: a new
    // round wakes the pool's threads, the last share done the caller.
    // (std::atomic's own wait is not relied on: in MinGW's GCC 12 runtime
    // it can miss a notify and leave a thread asleep with work to do.)
    std::mutex sleep_;
    std::condition_variable roundBegun_;
    std::condition_variable jobDone_;
    std::vector<std::thread> threads_;
};

} // namespace veldrake
