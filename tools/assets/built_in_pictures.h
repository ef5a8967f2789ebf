#pragma once
// The pictures the window shows before the first paste: the sample, a grey
// panel with the program's name in two lines over a gradient, and the
// "High"/"Deep" legend beside it.

#include <QImage>

namespace veldrake::assets {

[[nodiscard]] QImage DrawSample();

[[nodiscard]] QImage DrawLegend();

} // namespace veldrake::assets
