#include "band_pool.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace veldrake {

namespace {

// A redraw's two phases follow each other within microseconds, and a slider
// being dragged asks for the next redraw soon after: a thread that has just
// finished looks for new work a little while before it sleeps.
constexpr int kSpins = 4000;

void Pause()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

} // namespace

BandPool::BandPool(int shares) : shares_(std::max(shares, 1))
{
    threads_.reserve(static_cast<std::size_t>(shares_ - 1));
    for (int share = 1; share < shares_; ++share)
        threads_.emplace_back([this, share] { Serve(share); });
}

BandPool::~BandPool()
{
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

int BandPool::DefaultShares()
{
    const unsigned hardware = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(hardware, 1u, 4u));
}

void BandPool::RunShares(Entry entry, void *context)
{
    if (shares_ == 1) {
        entry(context, 0);
        return;
    }
    entry_ = entry;
    context_ = context;
    running_.store(shares_ - 1, std::memory_order_relaxed);
    BeginRound();
    entry(context, 0);
    for (int spin = 0; spin < kSpins; ++spin) {
        if (running_.load(std::memory_order_acquire) == 0)
            return;
        Pause();
    }
    std::unique_lock<std::mutex> lock(sleep_);
    jobDone_.wait(lock, [this] { return running_.load(std::memory_order_acquire) == 0; });
}

void BandPool::Serve(int share)
{
    std::uint32_t seen = 0;
    for (;;) {
        std::uint32_t now = round_.load(std::memory_order_acquire);
        for (int spin = 0; now == seen && spin < kSpins; ++spin) {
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
