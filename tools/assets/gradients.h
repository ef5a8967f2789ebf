#pragma once
// The background gradients of the built-in pictures, one grey per row.

#include "tools/assets/asset_catalogue.h"

#include <array>
#include <utility>

namespace veldrake::assets {

// Rows of the sample picture whose background grey is fixed; the rows between
// follow a smooth curve through them.
constexpr std::array<std::pair<int, int>, 13> kSampleRowGreys{{{0, 255},
                                                               {25, 242},
                                                               {50, 224},
                                                               {75, 203},
                                                               {100, 179},
                                                               {125, 154},
                                                               {150, 127},
                                                               {175, 100},
                                                               {200, 75},
                                                               {225, 51},
                                                               {250, 30},
                                                               {275, 13},
                                                               {299, 0}}};

// Background grey of each row of the sample picture.
//
// The gradient is point-symmetric: rows y and 299 - y add up to 255. So every
// fixed row brings its mirror along, and the two land side by side: row 25's
// 242 makes row 274 13, next to row 275's 13; row 125's 154 makes row 174 101,
// next to row 175's 100; and so on down to rows 149 and 150 (128, 127). The
// curve runs through the middle of each such pair (174.5 at 100.5, 274.5 at
// 13), where rounding takes it to the two rows' values on either side as long
// as it falls by less than two a row there, and by less than one where the
// pair is equal. Rows 150..299 are rounded from the curve and rows 0..149
// mirrored from them, which keeps the symmetry exact after rounding.
[[nodiscard]] std::array<int, kSampleHeight> SampleBackgroundRows();

// The legend's gradient: almost white at the top, mid-grey at row 34, black
// at the bottom, nearly even in between.
[[nodiscard]] std::array<int, kLegendHeight> LegendBackgroundRows();

} // namespace veldrake::assets
