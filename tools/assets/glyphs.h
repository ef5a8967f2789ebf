#pragma once
// The letters of the built-in pictures, drawn from geometry so that the
// output depends on no font installed on the machine.

#include <QPainterPath>

namespace veldrake::assets {

// One letter: its outline in its own box, left edge at x = 0, top of the
// capitals at y = 0, and the width the next letter is set after.
struct Glyph {
    QPainterPath shape;
    double width = 0;
};

// The shape of one letter of an alphabet.
using LetterFn = Glyph (*)(char);

// The sample's name: heavy, narrow capitals in the manner of a poster face.
// Upright stems are 15 pixels, bars 12, on a cap height of 67; every flat edge
// lies on a pixel boundary, so the tops and feet of the letters are crisp and
// only the slants and curves are smoothed.
namespace poster {

constexpr double kGap = 5;

[[nodiscard]] Glyph Letter(char c);

} // namespace poster

// The legend's words: small upright letters with strokes two pixels wide,
// capitals 12 pixels high, x-height 9 and descenders 5, so that a word with
// g or p fills 17 rows.
namespace legend_letters {

constexpr double kGap = 2;

[[nodiscard]] Glyph Letter(char c);

} // namespace legend_letters

} // namespace veldrake::assets
