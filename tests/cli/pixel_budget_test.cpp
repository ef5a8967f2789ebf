// The memory budget the batch's workers share: who may decode at once, in
// which order, and that a picture larger than the whole budget still runs.
// No timing: a worker that must wait is seen waiting through Waiting().

#include "cli/pixel_budget.h"

#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

namespace veldrake::cli {
namespace {

using test::PrintTo;

// Spins until `count` asks wait in Take.
void WaitForWaiting(const PixelBudget &budget, int count)
{
    while (budget.Waiting() < count)
        std::this_thread::yield();
}

struct RoomCase {
    const char *Name;
    std::vector<std::int64_t> Held; // shares held before the ask, of a budget of 100
    std::int64_t Asked;
    bool Given;
};

class PixelBudgetRoomTest : public testing::TestWithParam<RoomCase> { };

TEST_P(PixelBudgetRoomTest, GivesAShareOnlyWhereItFits)
{
    const RoomCase &c = GetParam();
    PixelBudget budget(100);
    std::vector<PixelBudget::Share> held;
    for (const std::int64_t pixels : c.Held)
        held.push_back(budget.TryTake(pixels).value());
    const std::optional<PixelBudget::Share> share = budget.TryTake(c.Asked);
    EXPECT_EQ(share.has_value(), c.Given);
    std::int64_t expected = c.Asked * c.Given;
    for (const std::int64_t pixels : c.Held)
        expected += pixels;
    EXPECT_EQ(budget.Held(), expected);
}

INSTANTIATE_TEST_SUITE_P(Asks, PixelBudgetRoomTest,
                         testing::Values(RoomCase{"IntoAnEmptyBudget", {}, 100, true},
                                         RoomCase{"BesideOthersUpToTheBrim", {30, 30}, 40, true},
                                         RoomCase{"BesideOthersOnePixelTooMany", {30, 30}, 41, false},
                                         // The largest picture the reader takes must not wait for ever.
                                         RoomCase{"LargerThanTheWholeBudgetAlone", {}, 250, true},
                                         RoomCase{"LargerThanTheWholeBudgetBesideAnother", {1}, 250, false},
                                         RoomCase{"NothingBesideOneLargerThanTheWhole", {250}, 1, false}),
                         test::CaseName);

TEST(PixelBudgetTest, AShareGivenBackMakesRoom)
{
    PixelBudget budget(100);
    std::optional<PixelBudget::Share> first = budget.TryTake(60);
    ASSERT_TRUE(first);
    EXPECT_FALSE(budget.TryTake(50));
    first->Release();
    EXPECT_EQ(budget.Held(), 0);
    EXPECT_TRUE(budget.TryTake(50));
    EXPECT_EQ(budget.Held(), 0) << "a share is given back when it ends";
}

// A large picture that waits is served before a small one asked after it,
// though the small one would fit: otherwise small pictures could keep it out
// for ever.
TEST(PixelBudgetTest, AsksAreServedInTheirOrder)
{
    PixelBudget budget(100);
    std::optional<PixelBudget::Share> held = budget.TryTake(80);
    ASSERT_TRUE(held);
    std::atomic<bool> served{false};
    std::jthread large([&] {
        const PixelBudget::Share share = budget.Take(90);
        served = true;
        EXPECT_EQ(budget.Held(), 90);
    });
    WaitForWaiting(budget, 1);
    EXPECT_FALSE(budget.TryTake(10)) << "a later ask went before the one waiting";
    EXPECT_FALSE(served);
    held.reset();
    large.join();
    EXPECT_TRUE(served);
    EXPECT_EQ(budget.Held(), 0);
}

// Many workers taking shares of every size never hold more than the budget,
// but for one picture larger than it, alone.
TEST(PixelBudgetTest, ManyWorkersNeverHoldMoreThanTheBudget)
{
    constexpr std::int64_t kBudget = 1000;
    PixelBudget budget(kBudget);
    std::atomic<std::int64_t> inUse{0};
    std::atomic<std::int64_t> mostInUse{0};
    std::atomic<int> alone{0};
    std::atomic<bool> overdrawn{false};
    {
        std::vector<std::jthread> workers;
        for (int w = 0; w < 8; ++w) {
            workers.emplace_back([&, w] {
                for (int i = 0; i < 200; ++i) {
                    const std::int64_t pixels = (i * 37 + w * 101) % 1300 + 1; // some above the budget
                    const PixelBudget::Share share = budget.Take(pixels);
                    const std::int64_t now = inUse += pixels;
                    if (pixels > kBudget) {
                        ++alone;
                        if (now != pixels)
                            overdrawn = true;
                    } else if (now > kBudget) {
                        overdrawn = true;
                    }
                    std::int64_t most = mostInUse;
                    while (now > most && !mostInUse.compare_exchange_weak(most, now)) { }
                    inUse -= pixels;
                }
            });
        }
    }
    EXPECT_FALSE(overdrawn) << "most held at once: " << mostInUse;
    EXPECT_GT(alone, 0) << "the sizes must include pictures larger than the budget";
    EXPECT_EQ(budget.Held(), 0);
    EXPECT_EQ(budget.Waiting(), 0);
}

} // namespace
} // namespace veldrake::cli
