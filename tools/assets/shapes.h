#pragma once
// The outlines the letters and the icon are built from, in pixel units.

#include <QPainterPath>
#include <QPointF>

#include <initializer_list>

namespace veldrake::assets {

[[nodiscard]] QPainterPath Box(double x, double y, double w, double h);

[[nodiscard]] QPainterPath Polygon(std::initializer_list<QPointF> corners);

// A box with its two right-hand corners rounded: the bowls of D, R and p.
[[nodiscard]] QPainterPath RightRounded(double x, double y, double w, double h, double r);

// A box with its two left-hand corners rounded: the bowl of g.
[[nodiscard]] QPainterPath LeftRounded(double x, double y, double w, double h, double r);

[[nodiscard]] QPainterPath Rounded(double x, double y, double w, double h, double r);

[[nodiscard]] QPainterPath Unite(std::initializer_list<QPainterPath> parts);

} // namespace veldrake::assets
