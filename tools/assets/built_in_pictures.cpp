/*
 * Draws two grey pictures by filling a GreyCanvas from a gradient of one grey per row, then laying
 * words over it. Each gradient goes through Require before the canvas is made, and a mismatch ends
 * the program, so no picture is returned from a gradient that fails. The words go on last because
 * the loops set every pixel.
 */
#include "tools/assets/built_in_pictures.h"

#include "tools/assets/asset_catalogue.h"
#include "tools/assets/failure.h"
#include "tools/assets/glyphs.h"
#include "tools/assets/gradients.h"
#include "tools/assets/grey_canvas.h"
#include "tools/assets/words.h"

#include <array>

namespace veldrake::assets {
namespace {

// The panel of the sample picture: columns 60..335, rows 52..248.
constexpr int kPanelLeft = 60;
constexpr int kPanelRight = 335;
constexpr int kPanelTop = 52;
constexpr int kPanelBottom = 248;
// The two lines of the name, each 67 rows of capitals.
constexpr int kUpperLineTop = 76;
constexpr int kLowerLineTop = 163;

} // namespace

QImage DrawSample()
{
    const std::array<int, kSampleHeight> rows = SampleBackgroundRows();
    for (const auto &[row, grey] : kSampleRowGreys) {
        Require(rows[row] == grey, "the sample's gradient misses one of its fixed rows");
    }
    for (int y = 0; y < kSampleHeight; ++y) {
        // This symmetry makes the panel's 255 - rows[y] equal to rows[299 - y], the background
        // turned upside down.
        Require(rows[y] + rows[kSampleHeight - 1 - y] == 255, "the sample's gradient is not symmetric");
        // Testing y == 0 first keeps rows[-1] from being read; equal neighbours pass and only a
        // rise fails.
        Require(y == 0 || rows[y] <= rows[y - 1], "the sample's gradient turns back");
    }
    Require(255 - rows[kPanelTop] == 32 && 255 - rows[kPanelBottom] == 223, "the panel's edges are off");

    GreyCanvas canvas(kSampleWidth, kSampleHeight);
    for (int y = 0; y < kSampleHeight; ++y) {
        const bool panelRow = y >= kPanelTop && y <= kPanelBottom;
        for (int x = 0; x < kSampleWidth; ++x) {
            const bool panel = panelRow && x >= kPanelLeft && x <= kPanelRight;
            canvas.Set(x, y, panel ? 255 - rows[y] : rows[y]);
        }
    }
    // The panel's middle is the boundary between its two centre columns.
    constexpr double centre = (kPanelLeft + kPanelRight + 1) / 2.0;
    // The panel darkens to 32 at its top row and lightens to 223 at its bottom row, so the upper
    // word is white and the lower one black.
    canvas.Lay(CentredWord("VELD", poster::Letter, poster::kGap, centre, kUpperLineTop), 255);
    canvas.Lay(CentredWord("RAKE", poster::Letter, poster::kGap, centre, kLowerLineTop), 0);
    return canvas.Image();
}

QImage DrawLegend()
{
    const std::array<int, kLegendHeight> rows = LegendBackgroundRows();
    Require(rows[0] == 253 && rows[34] == 127 && rows[kLegendHeight - 1] == 0, "the legend's gradient is off");
    GreyCanvas canvas(kLegendWidth, kLegendHeight);
    for (int y = 0; y < kLegendHeight; ++y) {
        for (int x = 0; x < kLegendWidth; ++x) {
            canvas.Set(x, y, rows[y]);
        }
    }
    // "High" in columns 4..35, rows 3..19; "Deep" in columns 3..37, rows 52..68.
    canvas.Lay(CentredWord("High", legend_letters::Letter, legend_letters::kGap, (4 + 36) / 2.0, 3), 0);
    // Columns 3..37 end at edge 38, so the centre is 20.5, the middle of column 20.
    canvas.Lay(CentredWord("Deep", legend_letters::Letter, legend_letters::kGap, (3 + 38) / 2.0, 52), 255);
    return canvas.Image();
}

} // namespace veldrake::assets
