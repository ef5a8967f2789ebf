// The relief's 16-bit arithmetic: rounding halves to even, flooring, and the
// overflow failure instead of a silent wrap.

#include "model/arith16.h"
#include "model_test_support.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace veldrake {
namespace {

using test::FailsWith;
using test::PrintTo;

struct RoundCase {
    const char *Name;
    double Value;
    // Compared with ==, so a result of -0.0 also satisfies an expected 0.0.
    double Expected;
};

class RoundHalfEvenTest : public testing::TestWithParam<RoundCase> { };

TEST_P(RoundHalfEvenTest, GoesToNearestAndHalvesToEven)
{
    const RoundCase &c = GetParam();
    EXPECT_EQ(RoundHalfEven(c.Value), c.Expected) << "RoundHalfEven(" << c.Value << ")";
}

// The exact halves tell this rounding from halves up (2.5 would give 3) and from halves away from
// zero (-2.5 would give -3). The largest double below 0.5 catches floor(value + 0.5), because that
// sum itself rounds to 1.0.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundHalfEvenTest,
    testing::Values(RoundCase{"HalfBelowEvenTwo", 2.5, 2.0}, RoundCase{"HalfAboveOddThree", 3.5, 4.0},
                    RoundCase{"NegativeHalfToMinusTwo", -2.5, -2.0}, RoundCase{"NegativeHalfToMinusFour", -3.5, -4.0},
                    RoundCase{"HalfToZero", 0.5, 0.0}, RoundCase{"OneAndHalfToTwo", 1.5, 2.0},
                    RoundCase{"RedGreyLevelHalf", 76.5, 76.0},
                    // The neighbours of a half are no halves.
                    RoundCase{"JustBelowHalf", 2.4999999999999996, 2.0},
                    RoundCase{"JustAboveHalf", 2.5000000000000004, 3.0},
                    RoundCase{"JustAboveMinusHalf", -0.49999999999999994, 0.0},
                    RoundCase{"LargestDoubleBelowHalf", 0.49999999999999994, 0.0},
                    RoundCase{"NegativeFraction", -7.3, -7.0}, RoundCase{"NegativeFractionUp", -7.7, -8.0},
                    RoundCase{"WholeStaysWhole", 32767.0, 32767.0}, RoundCase{"HugeStaysWhole", 1e300, 1e300}),
    test::CaseName);

// One of the two ways a fraction is narrowed into 16 bits, named for the
// failure message and the case's name.
struct Narrowing {
    const char *Name;
    // Both functions share this signature, so one test body can run the cases of either.
    Int16 (*Narrow)(double);
};

constexpr Narrowing kRound16{"Round16", Round16};
constexpr Narrowing kFloor16{"Floor16", Floor16};

struct NarrowCase {
    // The type is written with its namespace because the member has the same name; unqualified,
    // the name would change its meaning inside the struct, which the language does not allow.
    veldrake::Narrowing Narrowing;
    const char *Name;
    double Value;
    int Expected; // ignored when `Fails`
    bool Fails;
};

class Narrow16Test : public testing::TestWithParam<NarrowCase> { };

TEST_P(Narrow16Test, LandsInSixteenBitsOrOverflows)
{
    const NarrowCase &c = GetParam();
    // Wrapped in a lambda so that the call runs only where its outcome is checked: a failure has
    // to arise inside FailsWith, not before it.
    const auto narrowed = [&] { return c.Narrowing.Narrow(c.Value); };
    if (c.Fails) {
        EXPECT_TRUE(FailsWith([&] { (void)narrowed(); }, "Overflow")) << c.Narrowing.Name << "(" << c.Value << ")";
    } else {
        EXPECT_EQ(narrowed(), c.Expected) << c.Narrowing.Name << "(" << c.Value << ")";
    }
}

// Every ordered comparison with a NaN is false, so a range check that only asks "below the bottom
// or above the top" would let it through; the cases demand an overflow.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The range applies to the narrowed value, not to the fraction: 32767.4 lies above the top but
// rounds to 32767 and fits, and 32767.99 floors to the same. At the other end -32768.01 floors to
// -32769 and fails, while -32768.5 rounds to -32768 and passes. Flooring -0.5 to -1 tells it from
// truncation, which would give 0.
INSTANTIATE_TEST_SUITE_P(Values, Narrow16Test,
                         testing::Values(NarrowCase{kRound16, "HalfToEven", 2.5, 2, false},
                                         NarrowCase{kRound16, "NegativeHalfToEven", -2.5, -2, false},
                                         NarrowCase{kRound16, "TopJustInside", 32767.4, 32767, false},
                                         NarrowCase{kRound16, "TopHalfGoesDownToEven", 32766.5, 32766, false},
                                         // 32767.5 goes to the even 32768, which no longer fits.
                                         NarrowCase{kRound16, "TopHalfGoesUpOutside", 32767.5, 0, true},
                                         NarrowCase{kRound16, "BottomHalfGoesToEvenInside", -32768.5, -32768, false},
                                         NarrowCase{kRound16, "BelowBottom", -32768.6, 0, true},
                                         NarrowCase{kRound16, "FarAbove", 1e9, 0, true},
                                         NarrowCase{kRound16, "NotANumber", kNaN, 0, true},
                                         NarrowCase{kRound16, "Infinite", kInf, 0, true},
                                         NarrowCase{kRound16, "MinusInfinite", -kInf, 0, true},
                                         NarrowCase{kFloor16, "PositiveFractionDown", 266.5, 266, false},
                                         NarrowCase{kFloor16, "NegativeFractionTowardsMinusInfinity", -0.5, -1, false},
                                         NarrowCase{kFloor16, "TopFraction", 32767.99, 32767, false},
                                         NarrowCase{kFloor16, "Bottom", -32768.0, -32768, false},
                                         NarrowCase{kFloor16, "JustBelowBottom", -32768.01, 0, true},
                                         NarrowCase{kFloor16, "AboveTop", 32768.0, 0, true},
                                         NarrowCase{kFloor16, "NotANumber", kNaN, 0, true},
                                         NarrowCase{kFloor16, "Infinite", kInf, 0, true}),
                         [](const testing::TestParamInfo<NarrowCase> &info) {
                             // The prefix keeps the names unique within the suite, as googletest
                             // requires: NotANumber and Infinite occur for both narrowings, giving
                             // Round16_NotANumber and Floor16_NotANumber.
                             return std::string(info.param.Narrowing.Name) + "_" + info.param.Name;
                         });

TEST(Arith16Test, SumsDifferencesAndProductsFailOutsideTheRange)
{
    // The sum and the difference land exactly on the two ends of the range, which still count as
    // inside.
    EXPECT_EQ(Add16(32766, 1), 32767);
    EXPECT_EQ(Sub16(-32767, 1), -32768);
    EXPECT_EQ(Mul16(255, 128), 32640);
    EXPECT_EQ(Mul16(-181, 181), -32761);

    // One step beyond each end: 32768 and -32769.
    EXPECT_TRUE(FailsWith([] { (void)Add16(32767, 1); }, "Overflow"));
    EXPECT_TRUE(FailsWith([] { (void)Sub16(-32768, 1); }, "Overflow"));
    // The range has no +32768, so taking away the lowest value from 0 fails, as does multiplying
    // it by -1 below.
    EXPECT_TRUE(FailsWith([] { (void)Sub16(0, -32768); }, "Overflow"));
    // 182 x 181 is 32942, just too large, whereas -181 x 181 above still fits as -32761.
    EXPECT_TRUE(FailsWith([] { (void)Mul16(182, 181); }, "Overflow"));
    EXPECT_TRUE(FailsWith([] { (void)Mul16(-1, -32768); }, "Overflow"));
    // The low 32 bits of this value are all zero, so cutting it down to an int before the check
    // would yield 0 and hide the overflow. The shift starts from a 64-bit 1 because a 32-bit int
    // cannot be shifted by 40.
    EXPECT_TRUE(FailsWith([] { (void)Checked16(std::int64_t{1} << 40); }, "Overflow"));
}

} // namespace
} // namespace veldrake
