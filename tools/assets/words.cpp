/*
 * Joins glyph outlines side by side into one path; centring measures the word first, then sets it
 * from the resulting left edge.
 */
#include "tools/assets/words.h"

#include <cmath>

namespace veldrake::assets {

QPainterPath SetWord(std::string_view word, LetterFn letter, double gap, double left, double top)
{
    QPainterPath all;
    double x = 0;
    for (char c : word) {
        const Glyph glyph = letter(c);
        all = all.united(glyph.shape.translated(x, 0));
        x += glyph.width + gap;
    }
    return all.translated(left, top);
}

double WordWidth(std::string_view word, LetterFn letter, double gap)
{
    double width = 0;
    for (char c : word) {
        width += letter(c).width;
    }
    // Gaps lie between letters only: four letters take three.
    return width + gap * static_cast<double>(word.size() - 1);
}

QPainterPath CentredWord(std::string_view word, LetterFn letter, double gap, double centre, double top)
{
    // Rounds to the nearest column, halves to the right: width 155 about centre 198 gives 120.5,
    // hence 121.
    const double left = std::floor(centre - WordWidth(word, letter, gap) / 2 + 0.5);
    return SetWord(word, letter, gap, left, top);
}

} // namespace veldrake::assets
