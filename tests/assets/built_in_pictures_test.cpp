// The sample picture and the legend as the window loads them from its
// resources: pure greys throughout, so that sampling them gives the heights
// the builder sees, with the gradient, panel and lettering where the first
// generation expects them.

#include "support/named_cases.h"
#include "tools/assets/asset_catalogue.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ostream>
#include <string>

namespace {

using veldrake::assets::kLegendHeight;
using veldrake::assets::kLegendWidth;
using veldrake::assets::kSampleHeight;
using veldrake::assets::kSampleWidth;
using veldrake::test::PrintTo;

// Compares two pictures from the program's resources, pixel by pixel, with fixed sizes, greys and
// positions. Each fixture loads its picture once per suite, and its Background(y) reads column 0
// as the reference grey of a row, against which panel, letters and words are judged. The tests
// assert the size before reading pixels, because their loops run over the expected dimensions and
// not the actual ones. Greys are read from the red channel alone, which stands for the pixel only
// as long as the pure-grey tests hold.
constexpr QSize kSampleSize(kSampleWidth, kSampleHeight);
constexpr QSize kLegendSize(kLegendWidth, kLegendHeight);

[[nodiscard]] QImage LoadResource(const char *path)
{
    QImage picture(QString::fromLatin1(path));
    // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. A
    // picture that fails to load comes back null with size 0 x 0, and the size assertion in each
    // test then stops it.
    EXPECT_FALSE(picture.isNull()) << path << " is missing from the resources";
    return picture;
}

[[nodiscard]] int Grey(const QImage &picture, int x, int y)
{
    return qRed(picture.pixel(x, y));
}

// Every pixel opaque with red, green and blue equal.
void ExpectPureGrey(const QImage &picture)
{
    int offenders = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) != 255 || qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel)) {
                // Only the first five offenders are printed, so a wholly coloured picture does not
                // flood the log; the total still appears in the check at the end.
                if (offenders++ < 5) {
                    // The coordinates go out before std::hex, which would otherwise turn them
                    // hexadecimal too.
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is #" << std::hex << pixel;
                }
            }
        }
    }
    EXPECT_EQ(offenders, 0);
}

// ---------------------------------------------------------------------------
// Sample picture

constexpr int kPanelLeft = 60;
// Both ends belong to the panel: columns 60 to 335 are 276 wide, rows 52 to 248 are 197 high.
constexpr int kPanelRight = 335;
constexpr int kPanelTop = 52;
constexpr int kPanelBottom = 248;
// Each line of letters takes 67 rows, ends included. That leaves bare panel of 24 rows above, 20
// between and 19 below.
constexpr int kUpperLineTop = 76;
constexpr int kUpperLineBottom = 142;
constexpr int kLowerLineTop = 163;
constexpr int kLowerLineBottom = 229;

[[nodiscard]] bool InPanel(int x, int y)
{
    return x >= kPanelLeft && x <= kPanelRight && y >= kPanelTop && y <= kPanelBottom;
}

class SamplePicture : public ::testing::Test {
protected:
    // Runs once for every suite built on this fixture, so the parameterised suites load the
    // picture again into the same pointer. This works because suites run one after another and
    // each teardown frees and clears it.
    static void SetUpTestSuite() { sample_ = new QImage(LoadResource(":/assets/sample.png")); }
    static void TearDownTestSuite()
    {
        delete sample_;
        sample_ = nullptr;
    }

    // The background grey of a row, read left of the panel.
    [[nodiscard]] static int Background(int y) { return Grey(*sample_, 0, y); }

    static const QImage *sample_;
};

const QImage *SamplePicture::sample_ = nullptr;

TEST_F(SamplePicture, Is400By300InPureGreys)
{
    ASSERT_EQ(sample_->size(), kSampleSize);
    ExpectPureGrey(*sample_);
}

TEST_F(SamplePicture, BackgroundIsConstantAlongEachRowAndNeverRisesDownwards)
{
    ASSERT_EQ(sample_->size(), kSampleSize);
    for (int y = 0; y < kSampleHeight; ++y) {
        for (int x = 0; x < kSampleWidth; ++x) {
            if (!InPanel(x, y)) {
                // ASSERT ends the test at the first wrong pixel; a single shifted row could
                // otherwise report hundreds.
                ASSERT_EQ(Grey(*sample_, x, y), Background(y)) << "at (" << x << ", " << y << ")";
            }
        }
        if (y > 0) {
            // Equal neighbours are allowed because 300 rows cannot all differ within 256 greys.
            EXPECT_LE(Background(y), Background(y - 1)) << "the gradient turns back at row " << y;
        }
    }
}

TEST_F(SamplePicture, BackgroundRowsMirrorToWhiteMinusEachOther)
{
    ASSERT_EQ(sample_->size(), kSampleSize);
    for (int y = 0; y < kSampleHeight; ++y) {
        // Row 0 is 255 and row 299 is 0; row 25 is 242, so row 274 must be 13. The height is even,
        // so no row is its own mirror, which matters because 255 cannot be halved.
        EXPECT_EQ(Background(y) + Background(kSampleHeight - 1 - y), 255)
            << "rows " << y << " and " << kSampleHeight - 1 - y;
    }
}

struct RowGrey {
    int Row;
    int Grey;
};

std::ostream &operator<<(std::ostream &out, const RowGrey &c)
{
    // Googletest uses this to print the case when a test fails.
    return out << "row " << c.Row;
}

class SampleBackgroundRow : public SamplePicture, public ::testing::WithParamInterface<RowGrey> { };

TEST_P(SampleBackgroundRow, HoldsItsGreyOnBothSidesOfThePanel)
{
    ASSERT_EQ(sample_->size(), kSampleSize);
    const RowGrey c = GetParam();
    EXPECT_EQ(Grey(*sample_, 0, c.Row), c.Grey);
    // Columns 59 and 336 touch the panel, so a panel even one pixel too wide is caught here.
    EXPECT_EQ(Grey(*sample_, kPanelLeft - 1, c.Row), c.Grey);
    EXPECT_EQ(Grey(*sample_, kPanelRight + 1, c.Row), c.Grey);
    EXPECT_EQ(Grey(*sample_, kSampleWidth - 1, c.Row), c.Grey);
}

// The other background tests compare rows only with each other, and a straight ramp from 255 to 0
// could satisfy them. These values pin the curve itself: at row 75 a straight ramp would be near
// 191, not 203.
INSTANTIATE_TEST_SUITE_P(FixedRows, SampleBackgroundRow,
                         ::testing::Values(RowGrey{0, 255}, RowGrey{25, 242}, RowGrey{50, 224}, RowGrey{75, 203},
                                           RowGrey{100, 179}, RowGrey{125, 154}, RowGrey{150, 127}, RowGrey{175, 100},
                                           RowGrey{200, 75}, RowGrey{225, 51}, RowGrey{250, 30}, RowGrey{275, 13},
                                           RowGrey{299, 0}),
                         [](const ::testing::TestParamInfo<RowGrey> &info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // differ within the suite, which the row numbers do.
                             return "Row" + std::to_string(info.param.Row);
                         });

TEST_F(SamplePicture, PanelInvertsTheBackgroundAboveBetweenAndBelowTheLettering)
{
    ASSERT_EQ(sample_->size(), kSampleSize);
    // The background at row 52 is 223, so the panel there is 255 - 223 = 32. The two corners pin
    // actual greys, where the loop below checks only the relation between panel and background.
    EXPECT_EQ(Grey(*sample_, kPanelLeft, kPanelTop), 32);
    EXPECT_EQ(Grey(*sample_, kPanelRight, kPanelBottom), 223);
    for (int y = kPanelTop; y <= kPanelBottom; ++y) {
        const bool lettering = (y >= kUpperLineTop && y <= kUpperLineBottom)
            || (y >= kLowerLineTop && y <= kLowerLineBottom);
        if (lettering) {
            // The panel's side columns lie clear of the letters.
            EXPECT_EQ(Grey(*sample_, kPanelLeft, y), 255 - Background(y)) << "row " << y;
            EXPECT_EQ(Grey(*sample_, kPanelRight, y), 255 - Background(y)) << "row " << y;
            // The rest of a lettering row is partly ink, so it cannot be compared with the plain
            // panel grey.
            continue;
        }
        for (int x = kPanelLeft; x <= kPanelRight; ++x) {
            ASSERT_EQ(Grey(*sample_, x, y), 255 - Background(y)) << "at (" << x << ", " << y << ")";
        }
    }
}

struct LetterLine {
    const char *Name;
    int Top;
    int Bottom;
    int Ink; // the letters' grey where they are solid
};

class SampleLetterLine : public SamplePicture, public ::testing::WithParamInterface<LetterLine> {
protected:
    // How far a pixel has moved from the panel's grey towards the ink: 0 for
    // bare panel, 255 for solid ink.
    [[nodiscard]] static double InkShare(int x, int y, int ink)
    {
        const int panel = 255 - Background(y);
        // Works for ink lighter or darker than the panel, as the signs cancel. With black ink at
        // row 200 the panel is 255 - 75 = 180, and a grey of 90 gives 255 x (-90) / (-180) =
        // 127.5. Ink must differ from the panel's grey or this divides by zero; white on the dark
        // part and black on the light part keep them far apart.
        return 255.0 * (Grey(*sample_, x, y) - panel) / (ink - panel);
    }
};

TEST_P(SampleLetterLine, IsSolidInkInEveryRowWithOnlyBlendsOfInkAndPanelAtTheEdges)
{
    ASSERT_EQ(sample_->size(), kSampleSize);
    const LetterLine line = GetParam();
    for (int y = line.Top; y <= line.Bottom; ++y) {
        const int panel = 255 - Background(y);
        int solid = 0;
        for (int x = kPanelLeft; x <= kPanelRight; ++x) {
            const int grey = Grey(*sample_, x, y);
            // min and max put the bounds in order for either ink, since white lies above the
            // panel's grey and black below it.
            ASSERT_GE(grey, std::min(panel, line.Ink)) << "at (" << x << ", " << y << ")";
            ASSERT_LE(grey, std::max(panel, line.Ink)) << "at (" << x << ", " << y << ")";
            solid += grey == line.Ink ? 1 : 0;
        }
        // Heavy letters: several stems' worth of solid ink in every row.
        EXPECT_GE(solid, 40) << "row " << y;
    }
}

TEST_P(SampleLetterLine, IsCentredOnThePanel)
{
    ASSERT_EQ(sample_->size(), kSampleSize);
    const LetterLine line = GetParam();
    // The limits start crossed over, so the first inked pixel sets both. Without any ink they stay
    // crossed, and the assertion after the loops fails.
    int left = kPanelRight;
    int right = kPanelLeft;
    for (int y = line.Top; y <= line.Bottom; ++y) {
        for (int x = kPanelLeft; x <= kPanelRight; ++x) {
            // More than half ink counts, so a faint blend at a letter's edge does not shift the
            // measured margins.
            if (InkShare(x, y, line.Ink) > 127) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_LT(left, right);
    // Margins left and right of the inked columns differ by at most a pixel.
    EXPECT_LE(std::abs((left - kPanelLeft) - (kPanelRight - right)), 1)
        << "ink from column " << left << " to " << right;
}

INSTANTIATE_TEST_SUITE_P(Lines, SampleLetterLine,
                         ::testing::Values(LetterLine{"WhiteOnTheDarkUpperPart", kUpperLineTop, kUpperLineBottom, 255},
                                           LetterLine{"BlackOnTheLightLowerPart", kLowerLineTop, kLowerLineBottom, 0}),
                         veldrake::test::CaseName);

// Columns that hold some ink split each line into its letters; the two lines
// together spell the eight letters of the name, none run into its neighbour.
TEST_F(SamplePicture, LinesHoldTheNameAsEightSeparateLetters)
{
    ASSERT_EQ(sample_->size(), kSampleSize);
    const auto lettersIn = [&](int top, int bottom) {
        int letters = 0;
        bool inLetter = false;
        for (int x = kPanelLeft; x <= kPanelRight; ++x) {
            bool inked = false;
            for (int y = top; y <= bottom && !inked; ++y) {
                // Here the faintest blend counts as ink, unlike in the centring test, so two
                // letters that touch only by their soft edges would be counted as one.
                inked = Grey(*sample_, x, y) != 255 - Background(y);
            }
            // Counts the steps from a bare column to an inked one: ink, ink, bare, ink makes two
            // letters. Starting with inLetter false lets a letter in the very first column count
            // as well.
            letters += inked && !inLetter ? 1 : 0;
            inLetter = inked;
        }
        return letters;
    };
    const int upper = lettersIn(kUpperLineTop, kUpperLineBottom);
    const int lower = lettersIn(kLowerLineTop, kLowerLineBottom);
    EXPECT_EQ(upper + lower, 8) << upper << " letters above, " << lower << " below";
    // How the eight letters are divided between the lines is left open, but neither line may be
    // empty.
    EXPECT_GE(upper, 1);
    EXPECT_GE(lower, 1);
}

// ---------------------------------------------------------------------------
// Legend

struct WordBox {
    const char *Word;
    // Left, Right, Top and Bottom are all inside the box, so "High" covers columns 4 to 35 and
    // rows 3 to 19.
    int Left;
    int Right;
    int Top;
    int Bottom;
    int Ink;
};

std::ostream &operator<<(std::ostream &out, const WordBox &c)
{
    return out << c.Word;
}

// Serves twice: as the area the gradient test leaves out and as the cases of LegendWord. Enlarging
// a box therefore loosens the first check, while the second still requires ink in the box's top
// and bottom rows.
constexpr std::array<WordBox, 2> kLegendWords{{{"High", 4, 35, 3, 19, 0}, {"Deep", 3, 37, 52, 68, 255}}};

[[nodiscard]] const WordBox *WordAt(int x, int y)
{
    // The boxes share no rows, so at most one can match and their order does not matter. The
    // pointer refers to the constant array and stays valid for the whole run.
    for (const WordBox &box : kLegendWords) {
        if (x >= box.Left && x <= box.Right && y >= box.Top && y <= box.Bottom) {
            return &box;
        }
    }
    return nullptr;
}

class LegendPicture : public ::testing::Test {
protected:
    // As with the sample picture, LegendWord inherits this and loads the legend again for its own
    // suite.
    static void SetUpTestSuite() { legend_ = new QImage(LoadResource(":/assets/legend.png")); }
    static void TearDownTestSuite()
    {
        delete legend_;
        legend_ = nullptr;
    }

    // The gradient's grey in a row, read at the left edge, which no word reaches.
    [[nodiscard]] static int Background(int y) { return Grey(*legend_, 0, y); }

    static const QImage *legend_;
};

const QImage *LegendPicture::legend_ = nullptr;

TEST_F(LegendPicture, Is40By70InPureGreys)
{
    ASSERT_EQ(legend_->size(), kLegendSize);
    ExpectPureGrey(*legend_);
}

TEST_F(LegendPicture, GradientRunsFromAlmostWhiteThroughMidGreyToBlackOutsideTheWords)
{
    ASSERT_EQ(legend_->size(), kLegendSize);
    // The top row is 253, not full white. These three values fix the two ends and a point near the
    // middle; the loop ties the rows between them to a steady fall.
    EXPECT_EQ(Background(0), 253);
    EXPECT_EQ(Background(34), 127);
    EXPECT_EQ(Background(kLegendHeight - 1), 0);
    for (int y = 0; y < kLegendHeight; ++y) {
        for (int x = 0; x < kLegendWidth; ++x) {
            if (WordAt(x, y) == nullptr) {
                ASSERT_EQ(Grey(*legend_, x, y), Background(y)) << "at (" << x << ", " << y << ")";
            }
        }
        if (y > 0) {
            // Strictly darker from row to row, unlike the sample picture: 70 rows have ample room
            // between 253 and 0.
            EXPECT_LT(Background(y), Background(y - 1)) << "row " << y;
        }
    }
}

class LegendWord : public LegendPicture, public ::testing::WithParamInterface<WordBox> { };

// The word is drawn in its ink over the gradient and fills its box from the
// top of its capital to the foot of its descender.
TEST_P(LegendWord, IsInkOverTheGradientFromCapitalToDescender)
{
    ASSERT_EQ(legend_->size(), kLegendSize);
    const WordBox box = GetParam();
    // Both start just outside the box on the far side, 20 and 2 for "High", so a box without ink
    // keeps those values and fails the two equalities after the loop.
    int top = box.Bottom + 1;
    int bottom = box.Top - 1;
    int solid = 0;
    for (int y = box.Top; y <= box.Bottom; ++y) {
        for (int x = box.Left; x <= box.Right; ++x) {
            const int grey = Grey(*legend_, x, y);
            ASSERT_GE(grey, std::min(Background(y), box.Ink)) << "at (" << x << ", " << y << ")";
            ASSERT_LE(grey, std::max(Background(y), box.Ink)) << "at (" << x << ", " << y << ")";
            // Any departure from the gradient counts towards the height, even a soft edge, while
            // `solid` counts only pixels of the full ink grey.
            if (grey != Background(y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
            solid += grey == box.Ink ? 1 : 0;
        }
    }
    // Ink has to reach the first and last row of the box, so its height is exact. The columns are
    // not measured this way; the gradient test only makes sure that no ink lies beyond them.
    EXPECT_EQ(top, box.Top);
    EXPECT_EQ(bottom, box.Bottom);
    // Four letters of strokes two pixels wide: well over a hundred solid pixels.
    EXPECT_GE(solid, 100);
}

// The words double as test names, so a word added to the array must be made of characters allowed
// there and differ from the others.
INSTANTIATE_TEST_SUITE_P(Words, LegendWord, ::testing::ValuesIn(kLegendWords),
                         [](const ::testing::TestParamInfo<WordBox> &info) { return std::string(info.param.Word); });

} // namespace
