#include "focus_ring.h"

#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QRect>

namespace veldrake {

namespace {

// Inside the control's own border, clear of the caption.
constexpr int kRingInset = 1;

} // namespace

bool ShowsFocusRing(const QWidget &control)
{
    return control.hasFocus() && control.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void DrawFocusRing(QWidget &control)
{
    QPainter painter(&control);
    // One of the window's pixels wide, so that it grows with the display's
    // scale.
    painter.setPen(
        QPen(control.palette().color(control.foregroundRole()), 1.0, Qt::DotLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(control.rect().adjusted(kRingInset, kRingInset, -kRingInset - 1, -kRingInset - 1));
}

} // namespace veldrake
