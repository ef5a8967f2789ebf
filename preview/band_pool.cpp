#include "band_pool.h"

#include <QThread>

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace veldrake {

namespace {

// A redraw's two phases follow each other within microseconds, and a slider
// being dragged asks for the next redraw soon after: a thread that has just
// finished looks for new work a little while before it sleeps, when it has
// a core of its own to look on.
constexpr int kSpins = 4000;

void Pause()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// The cores this process may run on: Qt reads the affinity where the system
// has one, so taskset and a container's limit count.
int AllowedCores()
{
    return std::max(QThread::idealThreadCount(), 1);
}

} // namespace

BandPool::BandPool(int shares) : shares_(std::max(shares, 1)), spins_(shares_ <= AllowedCores() ? kSpins : 0) { }

BandPool::~BandPool()
{
    if (threads_.empty())
        return;
    stopping_ = true;
    BeginRound();
    for (std::thread &thread : threads_)
        thread.join();
}

void BandPool::BeginRound()
{
    {
        // Under the lock, so that a thread between its last look at the
        // round and its sleep cannot miss the new one.
        const std::lock_guard<std::mutex> lock(sleep_);
        round_.fetch_add(1, std::memory_order_release);
    }
    roundBegun_.notify_all();
}

int BandPool::DefaultShares(int most)
{
    return std::clamp(AllowedCores(), 1, std::max(most, 1));
}

void BandPool::RunShares(Entry entry, void *context)
{
    if (shares_ == 1) {
        entry(context, 0);
        return;
    }
    if (threads_.empty()) {
        // Made now, so that a preview that never draws a big mesh never has
        // them; each waits for the round after this one.
        const std::uint32_t now = round_.load(std::memory_order_relaxed);
        threads_.reserve(static_cast<std::size_t>(shares_ - 1));
        for (int share = 1; share < shares_; ++share)
            threads_.emplace_back([this, share, now] { Serve(share, now); });
    }
    entry_ = entry;
    context_ = context;
    running_.store(shares_ - 1, std::memory_order_relaxed);
    BeginRound();
    entry(context, 0);
    for (int spin = 0; spin < spins_; ++spin) {
        if (running_.load(std::memory_order_acquire) == 0)
            return;
        Pause();
    }
    std::unique_lock<std::mutex> lock(sleep_);
    jobDone_.wait(lock, [this] { return running_.load(std::memory_order_acquire) == 0; });
}

void BandPool::Serve(int share, std::uint32_t seen)
{
    for (;;) {
        std::uint32_t now = round_.load(std::memory_order_acquire);
        for (int spin = 0; now == seen && spin < spins_; ++spin) {
            Pause();
            now = round_.load(std::memory_order_acquire);
        }
        if (now == seen) {
            std::unique_lock<std::mutex> lock(sleep_);
            roundBegun_.wait(lock, [&] { return (now = round_.load(std::memory_order_acquire)) != seen; });
        }
        seen = now;
        if (stopping_)
            return;
        entry_(context_, share);
        if (running_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            // The lock taken once, for the same reason as in BeginRound.
            {
                const std::lock_guard<std::mutex> lock(sleep_);
            }
            jobDone_.notify_one();
        }
    }
}

} // namespace veldrake
