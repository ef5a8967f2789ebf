// Splitting a colour into its bytes and weighing it into a grey level.

#include "model/height_sampling.h"
#include "model_test_support.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace veldrake {
namespace {

using test::FailsWith;
using test::PrintTo;

struct SplitCase {
    const char *Name;
    ColorValue Color;
    int R, G, B;
};

class SplitColorTest : public testing::TestWithParam<SplitCase> { };

TEST_P(SplitColorTest, GivesTheThreeLowBytesRedFirst)
{
    const SplitCase &c = GetParam();
    const RgbTriple rgb = SplitColor(c.Color);
    EXPECT_EQ(rgb.R, c.R) << "red of " << c.Color;
    EXPECT_EQ(rgb.G, c.G) << "green of " << c.Color;
    EXPECT_EQ(rgb.B, c.B) << "blue of " << c.Color;
}

INSTANTIATE_TEST_SUITE_P(
    Values, SplitColorTest,
    testing::Values(SplitCase{"ThreeBytes", 0x123456, 0x56, 0x34, 0x12}, SplitCase{"BelowOneByte", 200, 200, 0, 0},
                    SplitCase{"TwoBytes", 300, 44, 1, 0}, SplitCase{"Zero", 0, 0, 0, 0},
                    SplitCase{"LargestOneByte", 255, 255, 0, 0}, SplitCase{"SmallestTwoBytes", 256, 0, 1, 0},
                    SplitCase{"LargestTwoBytes", 65535, 255, 255, 0}, SplitCase{"SmallestThreeBytes", 65536, 0, 0, 1},
                    SplitCase{"White", 0xffffff, 255, 255, 255}, SplitCase{"BlueOnly", 0xab0000, 0, 0, 0xab}),
    test::CaseName);

TEST(SplitColorTest, ValuesWithATopByteFailAsOverflow)
{
    for (const ColorValue bad : {ColorValue{-1}, ColorValue{1} << 24, std::numeric_limits<ColorValue>::min(),
                                 std::numeric_limits<ColorValue>::max(), ColorValue{-256}}) {
        EXPECT_TRUE(FailsWith([bad] { (void)SplitColor(bad); }, "Overflow")) << "SplitColor(" << bad << ")";
    }
}

struct GreyCase {
    const char *Name;
    int R, G, B;
    int Expected;
};

class GreyLevelTest : public testing::TestWithParam<GreyCase> { };

TEST_P(GreyLevelTest, WeighsGreenRedThenBlueAndRoundsHalvesToEven)
{
    const GreyCase &c = GetParam();
    const RgbTriple rgb{static_cast<std::uint8_t>(c.R), static_cast<std::uint8_t>(c.G), static_cast<std::uint8_t>(c.B)};
    EXPECT_EQ(GreyLevel(rgb), c.Expected) << "GreyLevel(" << c.R << ", " << c.G << ", " << c.B << ")";
}

// Besides the plain colours, cases where another way of summing would land on
// the other side of a half: adding blue to red first, a fused multiply-add,
// exact decimal arithmetic (59 G + 30 R + 11 B) / 100, or halves rounded up.
INSTANTIATE_TEST_SUITE_P(Values, GreyLevelTest,
                         testing::Values(GreyCase{"White", 255, 255, 255, 255}, GreyCase{"Black", 0, 0, 0, 0},
                                         GreyCase{"PureRedHalfDown", 255, 0, 0, 76},
                                         GreyCase{"PureGreen", 0, 255, 0, 150}, GreyCase{"PureBlue", 0, 0, 255, 28},
                                         GreyCase{"HalfDownToTwo", 1, 0, 20, 2}, GreyCase{"HalfUpToSix", 0, 0, 50, 6},
                                         // 3.5 exactly; a fused multiply-add gives 3.4999999999999996.
                                         GreyCase{"FusedWouldRoundDown", 0, 5, 5, 4},
                                         // 13.5 exactly; red plus blue first gives 13.499999999999998.
                                         GreyCase{"OtherOrderBelowHalf", 1, 22, 2, 14},
                                         // 57.499999999999993; red plus blue first gives exactly 57.5.
                                         GreyCase{"OtherOrderOnHalf", 1, 55, 225, 57},
                                         // 27.499999999999996 in doubles, 27.5 in exact decimals (-> 28).
                                         GreyCase{"DoublesBelowDecimalHalf", 0, 44, 14, 27}),
                         test::CaseName);

TEST(GreyLevelTest, EveryPureGreyKeepsItsLevel)
{
    for (int v = 0; v <= 255; ++v) {
        const auto byte = static_cast<std::uint8_t>(v);
        EXPECT_EQ(GreyLevel(RgbTriple{byte, byte, byte}), v) << "grey " << v;
    }
}

} // namespace
} // namespace veldrake
