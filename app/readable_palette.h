#pragma once
// Text that reads in any desktop theme: a theme's palette with every pair of
// text and ground colours brought to a contrast of at least 4.5 : 1, the
// figure the web's accessibility guidelines ask of ordinary text. Light and
// dark themes mostly give it already; some selection colours fall short
// (white on Fusion's own blue reads at 3.7 : 1).

#include <QColor>
#include <QPalette>

namespace veldrake {

inline constexpr double kReadableContrast = 4.5;

// The contrast of two opaque colours as the guidelines work it out: the
// lighter one's relative luminance plus 0.05, over the darker one's plus
// 0.05; 1 for equal colours, 21 for black on white.
[[nodiscard]] double ContrastRatio(const QColor &a, const QColor &b);

// `theme` with each text colour on its ground (window, button, the input
// fields and the selection), active and inactive, reading at `ratio` : 1 at
// least: a pair that falls short has its text moved towards black or white,
// whichever lies farther from the ground, just far enough; a selection has
// its ground moved instead, so that its text keeps the theme's colour.
// Pairs that read already, and disabled text, stay as the theme has them.
[[nodiscard]] QPalette WithReadableText(QPalette theme, double ratio = kReadableContrast);

} // namespace veldrake
