// The redraw's threads: one share per core the process may use, at most
// four, and every share of every job run once however few cores they get.

#include "preview/band_pool.h"

#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace veldrake::test {
namespace {

using test::PrintTo;

#if defined(__linux__)
// Narrows the calling thread to the first `cores` of the cores it may use,
// as taskset narrows a process, and gives the old ones back at the end.
// Qt reads the affinity of the thread that asks, and threads made meanwhile
// inherit it.
class NarrowedCores {
public:
    explicit NarrowedCores(int cores)
    {
        CPU_ZERO(&before_);
        if (sched_getaffinity(0, sizeof before_, &before_) != 0 || CPU_COUNT(&before_) < cores)
            return;
        cpu_set_t narrowed;
        CPU_ZERO(&narrowed);
        for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < cores; ++cpu)
            if (CPU_ISSET(cpu, &before_)) {
                CPU_SET(cpu, &narrowed);
                ++kept;
            }
        narrowed_ = sched_setaffinity(0, sizeof narrowed, &narrowed) == 0;
    }
    ~NarrowedCores()
    {
        if (narrowed_)
            sched_setaffinity(0, sizeof before_, &before_);
    }
    NarrowedCores(const NarrowedCores &) = delete;
    NarrowedCores &operator=(const NarrowedCores &) = delete;

    // False when the machine has fewer cores than asked for, or the system
    // refused.
    [[nodiscard]] bool Narrowed() const { return narrowed_; }

private:
    cpu_set_t before_;
    bool narrowed_ = false;
};

struct CoresCase {
    const char *Name;
    int Cores;
    int Most;
    int Shares;
};

class DefaultSharesTest : public testing::TestWithParam<CoresCase> { };

TEST_P(DefaultSharesTest, FollowTheCoresTheProcessMayUse)
{
    const CoresCase &c = GetParam();
    const NarrowedCores cores(c.Cores);
    if (!cores.Narrowed())
        GTEST_SKIP() << "this machine lets the test use fewer than " << c.Cores << " cores";
    EXPECT_EQ(c.Most == 4 ? BandPool::DefaultShares() : BandPool::DefaultShares(c.Most), c.Shares);
}

INSTANTIATE_TEST_SUITE_P(Cores, DefaultSharesTest,
                         testing::Values(CoresCase{"OneCoreOneShare", 1, 4, 1}, CoresCase{"TwoCores", 2, 4, 2},
                                         CoresCase{"ThreeCores", 3, 4, 3}, CoresCase{"FourCores", 4, 4, 4},
                                         CoresCase{"SixCoresStillFour", 6, 4, 4},
                                         CoresCase{"SixCoresOfEightAtMost", 6, 8, 6},
                                         CoresCase{"TenCoresEightAtMost", 10, 8, 8},
                                         CoresCase{"OneCoreOfEight", 1, 8, 1}),
                         test::CaseName);

// Four shares squeezed onto one core, the threads made there at the first
// job: each job runs each share once, share 0 on the calling thread, and
// returns only when all are done.
TEST(BandPool, RunsEveryShareOfEveryJobOnceOnOneCore)
{
    const NarrowedCores cores(1);
    if (!cores.Narrowed())
        GTEST_SKIP() << "the system refused to narrow the test's cores";
    BandPool pool(4);
    ASSERT_EQ(pool.Shares(), 4);
    const std::thread::id caller = std::this_thread::get_id();
    for (int job = 0; job < 300; ++job) {
        std::array<std::atomic<int>, 4> runs{};
        std::atomic<bool> shareZeroHere{false};
        auto count = [&](int share) {
            runs[static_cast<std::size_t>(share)].fetch_add(1);
            if (share == 0)
                shareZeroHere = std::this_thread::get_id() == caller;
        };
        pool.Run(count);
        for (std::size_t share = 0; share < runs.size(); ++share)
            ASSERT_EQ(runs[share].load(), 1) << "share " << share << " of job " << job;
        ASSERT_TRUE(shareZeroHere.load()) << "job " << job;
    }
}
#endif

} // namespace
} // namespace veldrake::test
