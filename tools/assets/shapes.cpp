/*
 * Builds closed outlines from plain coordinates and radii, each returned by value, so that callers
 * can shift, subtract or unite them into larger shapes.
 */
#include "tools/assets/shapes.h"

#include <QPolygonF>
#include <QRectF>

namespace veldrake::assets {

QPainterPath Box(double x, double y, double w, double h)
{
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> corners)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(corners));
    path.closeSubpath();
    return path;
}

QPainterPath RightRounded(double x, double y, double w, double h, double r)
{
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + w - r, y);
    // Angles count anticlockwise from three o'clock, so 90 with a sweep of -90 turns clockwise
    // from the top edge into the right one. The edges double back if r exceeds w or h / 2.
    path.arcTo(QRectF(x + w - 2 * r, y, 2 * r, 2 * r), 90, -90);
    path.lineTo(x + w, y + h - r);
    path.arcTo(QRectF(x + w - 2 * r, y + h - 2 * r, 2 * r, 2 * r), 0, -90);
    path.lineTo(x, y + h);
    path.closeSubpath();
    return path;
}

QPainterPath LeftRounded(double x, double y, double w, double h, double r)
{
    QPainterPath path;
    path.moveTo(x + w, y);
    path.lineTo(x + w, y + h);
    path.lineTo(x + r, y + h);
    path.arcTo(QRectF(x, y + h - 2 * r, 2 * r, 2 * r), 270, -90);
    path.lineTo(x, y + r);
    path.arcTo(QRectF(x, y, 2 * r, 2 * r), 180, -90);
    path.closeSubpath();
    return path;
}

QPainterPath Rounded(double x, double y, double w, double h, double r)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

QPainterPath Unite(std::initializer_list<QPainterPath> parts)
{
    QPainterPath all;
    for (const QPainterPath &part : parts) {
        // A true union: merely appending the parts would turn double overlaps into holes under the
        // path's default odd-even fill.
        all = all.united(part);
    }
    return all;
}

} // namespace veldrake::assets
