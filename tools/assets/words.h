#pragma once
// Setting letters into a word and placing the word on the picture.

#include "tools/assets/glyphs.h"

#include <QPainterPath>

#include <string_view>

namespace veldrake::assets {

// Sets a word from left to right and places it with its box's left edge at
// `left` and the top of its capitals at `top`.
[[nodiscard]] QPainterPath SetWord(std::string_view word, LetterFn letter, double gap, double left, double top);

[[nodiscard]] double WordWidth(std::string_view word, LetterFn letter, double gap);

// A word centred on the column boundary `centre`, its left edge on a whole
// pixel so that upright stems fill whole columns.
[[nodiscard]] QPainterPath CentredWord(std::string_view word, LetterFn letter, double gap, double centre, double top);

} // namespace veldrake::assets
