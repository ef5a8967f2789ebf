// Sampling a picture into the height grid: which pixel each cell reads, the
// ring of zeros, inversion, and the cells a smaller generation leaves alone.

#include "model/height_sampling.h"
#include "model/model_state.h"
#include "model_test_support.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <string>
#include <utility>
#include <vector>

namespace veldrake {
namespace {

using test::FailsWith;
using test::FilledPicture;
using test::GreyPicture;
using test::PrintTo;
using test::SampleAt;

// Which picture column each inner cell x = 1..N-1 sampled (and, the same way,
// which row each y sampled). A pure grey keeps its level, so two pictures
// whose greys are the low and the high byte of the column index tell the
// column exactly; every row of a column must agree.
class LatticeProbe {
public:
    LatticeProbe(int width, int height, Int16 lastIndex)
    {
        columns_ = Decode(width, height, lastIndex, true);
        rows_ = Decode(width, height, lastIndex, false);
    }

    [[nodiscard]] const std::vector<int> &Columns() const { return columns_; } // index x - 1
    [[nodiscard]] const std::vector<int> &Rows() const { return rows_; }       // index y - 1

private:
    static std::vector<int> Decode(int width, int height, Int16 N, bool columns)
    {
        const auto coordinate = [columns](int x, int y) { return columns ? x : y; };
        ModelState low, high;
        SampleAt(low, GreyPicture(width, height, [&](int x, int y) { return coordinate(x, y) & 0xff; }), N);
        SampleAt(high, GreyPicture(width, height, [&](int x, int y) { return coordinate(x, y) >> 8; }), N);

        std::vector<int> sampled;
        for (int i = 1; i <= N - 1; ++i) {
            const int first = low.Model.HeightGrid(columns ? i : 1, columns ? 1 : i)
                + 256 * high.Model.HeightGrid(columns ? i : 1, columns ? 1 : i);
            for (int j = 1; j <= N - 1; ++j) {
                const int x = columns ? i : j;
                const int y = columns ? j : i;
                const int here = low.Model.HeightGrid(x, y) + 256 * high.Model.HeightGrid(x, y);
                EXPECT_EQ(here, first) << (columns ? "column" : "row") << " sampled by cell (" << x << ", " << y
                                       << ") differs from the rest of its " << (columns ? "column" : "row");
            }
            sampled.push_back(first);
        }
        return sampled;
    }

    std::vector<int> columns_;
    std::vector<int> rows_;
};

struct LatticeCase {
    const char *Name;
    Int16 LastIndex;
    std::vector<int> FirstColumns, FirstRows;
    int LastColumn, LastRow;
};

class BuiltInPictureLatticeTest : public testing::TestWithParam<LatticeCase> { };

// The built-in picture is 400 x 300; the lattice stretches to it.
TEST_P(BuiltInPictureLatticeTest, SamplesTheKnownColumnsAndRows)
{
    const LatticeCase &c = GetParam();
    const LatticeProbe probe(400, 300, c.LastIndex);
    const std::vector<int> &columns = probe.Columns();
    const std::vector<int> &rows = probe.Rows();
    ASSERT_EQ(columns.size(), std::size_t(c.LastIndex - 1));
    ASSERT_EQ(rows.size(), std::size_t(c.LastIndex - 1));

    EXPECT_EQ(std::vector<int>(columns.begin(), columns.begin() + int(c.FirstColumns.size())), c.FirstColumns);
    EXPECT_EQ(std::vector<int>(rows.begin(), rows.begin() + int(c.FirstRows.size())), c.FirstRows);
    EXPECT_EQ(columns.back(), c.LastColumn);
    EXPECT_EQ(rows.back(), c.LastRow);
    for (std::size_t i = 1; i < columns.size(); ++i)
        EXPECT_LT(columns[i - 1], columns[i]) << "columns of cells " << i << " and " << i + 1;
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(rows[i - 1], rows[i]) << "rows of cells " << i << " and " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, BuiltInPictureLatticeTest,
    testing::Values(LatticeCase{"N63", 63, {0, 6, 12, 19, 25, 32}, {0, 4, 9, 14, 19, 24}, 393, 295},
                    LatticeCase{"N127", 127, {0, 3, 6, 9}, {0, 2, 4, 7}, 396, 297},
                    LatticeCase{"N255", 255, {0, 1, 3, 4}, {0, 1, 2, 3}, 398, 298}),
    test::CaseName);

// 93 x (34 / 62) in doubles lies just below 51, where exact fractions give 51.
TEST(GenModelTest, QuotientIsFormedBeforeTheProduct)
{
    const LatticeProbe probe(93, 10, 63);
    EXPECT_EQ(probe.Columns()[35 - 1], 50) << "cell x = 35";
    EXPECT_EQ(probe.Columns()[1 - 1], 0) << "cell x = 1";
    EXPECT_EQ(probe.Columns()[62 - 1], 91) << "cell x = 62";
}

TEST(GenModelTest, OnePixelPictureGivesItsGreyToEveryInnerCell)
{
    ModelState state;
    SampleAt(state, FilledPicture(1, 1, QColor(90, 90, 90)), 63);
    for (int x = 1; x <= 62; ++x)
        for (int y = 1; y <= 62; ++y)
            ASSERT_EQ(state.Model.HeightGrid(x, y), 90) << "cell (" << x << ", " << y << ")";
}

struct RingCase {
    const char *Name;
    Int16 LastIndex;
    int Grey;
    bool Invert;
    int Inner; // expected height of every inner cell
};

class RingTest : public testing::TestWithParam<RingCase> { };

TEST_P(RingTest, RingIsZeroAndInnerCellsHoldTheLevel)
{
    const RingCase &c = GetParam();
    ModelState state;
    SampleAt(state, FilledPicture(40, 30, QColor(c.Grey, c.Grey, c.Grey)), c.LastIndex, c.Invert);
    const int N = c.LastIndex;
    for (int x = 0; x <= N; ++x) {
        for (int y = 0; y <= N; ++y) {
            const bool ring = x == 0 || y == 0 || x == N || y == N;
            ASSERT_EQ(state.Model.HeightGrid(x, y), ring ? 0 : c.Inner)
                << (ring ? "ring" : "inner") << " cell (" << x << ", " << y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, RingTest,
    testing::Values(RingCase{"WhiteIsHigh", 63, 255, false, 255}, RingCase{"WhiteInvertedIsFlat", 63, 255, true, 0},
                    RingCase{"BlackInvertedIsHigh", 63, 0, true, 255}, RingCase{"BlackIsFlat", 127, 0, false, 0},
                    RingCase{"GreyAt128", 127, 100, false, 100}, RingCase{"GreyInvertedAt128", 127, 100, true, 155},
                    RingCase{"WhiteAt256", 255, 255, false, 255}, RingCase{"BlackInvertedAt256", 255, 0, true, 255}),
    test::CaseName);

TEST(GenModelTest, InvertedHeightIsTheComplementOfTheSamePixel)
{
    const QImage picture = GreyPicture(120, 90, [](int x, int y) { return (x * 7 + y * 13) % 256; });
    ModelState plain, inverted;
    SampleAt(plain, picture, 127, false);
    SampleAt(inverted, picture, 127, true);
    for (int x = 1; x <= 126; ++x)
        for (int y = 1; y <= 126; ++y)
            ASSERT_EQ(inverted.Model.HeightGrid(x, y), 255 - plain.Model.HeightGrid(x, y))
                << "cell (" << x << ", " << y << ")";
}

TEST(GenModelTest, SmallerGenerationLeavesTheCellsBeyondItsSize)
{
    ModelState state;
    SampleAt(state, FilledPicture(50, 50, Qt::white), 255);
    SampleAt(state, FilledPicture(50, 50, Qt::black), 63);

    for (int x = 0; x <= 260; ++x) {
        for (int y = 0; y <= 260; ++y) {
            int expected;
            if (x <= 63 && y <= 63)
                expected = 0; // the new, black generation
            else if (x >= 256 || y >= 256)
                expected = 0; // never written
            else if (x == 0 || y == 0 || x == 255 || y == 255)
                expected = 0; // the ring of the larger generation
            else
                expected = 255; // its white inner cells
            ASSERT_EQ(state.Model.HeightGrid(x, y), expected) << "cell (" << x << ", " << y << ")";
        }
    }
}

TEST(GenModelTest, PictureWithoutPixelsFailsInsteadOfReadingOutside)
{
    // Sampling never leaves a picture of one pixel or more; an empty one reads
    // -1, which is no colour.
    ModelState state;
    state.Model.LastIndex = 63;
    const QImage none;
    EXPECT_TRUE(FailsWith([&] { GenModel(state, PictureReader(none, test::kWhiteBackground)); }, "Overflow"));
}

TEST(HeightGridTest, IndexOutsideTheGridFails)
{
    ModelState state;
    state.Model.HeightGrid(260, 260) = 7;
    EXPECT_EQ(state.Model.HeightGrid(260, 260), 7);
    state.Model.HeightGrid(0, 0) = -3;
    EXPECT_EQ(std::as_const(state).Model.HeightGrid(0, 0), -3);

    const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {261, 0}, {0, 261}, {261, 261}, {-1000, 5}};
    for (const std::pair<int, int> &cell : outside) {
        // Plain copies: clang before 16 cannot capture a structured binding.
        const int x = cell.first;
        const int y = cell.second;
        EXPECT_TRUE(FailsWith([&] { state.Model.HeightGrid(x, y) = 1; }, "Subscript out of range"))
            << "writing (" << x << ", " << y << ")";
        EXPECT_TRUE(FailsWith([&] { (void)std::as_const(state).Model.HeightGrid(x, y); }, "Subscript out of range"))
            << "reading (" << x << ", " << y << ")";
    }
}

TEST(HeightGridTest, EveryCellHoldsItsOwnValue)
{
    // Writing every cell with its own number and reading all back catches two
    // indices that share a cell.
    ModelState state;
    for (int y = 0; y <= 260; ++y)
        for (int x = 0; x <= 260; ++x)
            state.Model.HeightGrid(x, y) = static_cast<Int16>((x + 261 * y) % 30000);
    for (int y = 0; y <= 260; ++y)
        for (int x = 0; x <= 260; ++x)
            ASSERT_EQ(state.Model.HeightGrid(x, y), (x + 261 * y) % 30000) << "cell (" << x << ", " << y << ")";
}

TEST(GenModelTest, GridLargerThanTheArrayFailsWithSubscriptOutOfRange)
{
    ModelState state;
    EXPECT_TRUE(FailsWith([&] { SampleAt(state, FilledPicture(10, 10, Qt::white), 261); }, "Subscript out of range"));
}

} // namespace
} // namespace veldrake
