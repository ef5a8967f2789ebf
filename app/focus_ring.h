#pragma once
// A ring that shows which control has the keyboard, drawn over the control
// in its own text colour just inside its edge. The desktop's styles draw a
// faint one on buttons and check boxes, in some themes barely 1.5 : 1
// against the control, and none at all on a scroll bar; the text colour
// reads on the control in every theme, and the ring scales with the window.

#include <QPaintEvent>
#include <QWidget>

namespace veldrake {

// Draws the ring over `control`, which has the keyboard.
void DrawFocusRing(QWidget &control);

// Whether `control` is to show the ring: it has the focus, and the focus
// last moved by the keyboard (Tab), as the desktop's styles show theirs; a
// click gives no ring.
[[nodiscard]] bool ShowsFocusRing(const QWidget &control);

// `Control` with the ring while it shows the focus. No signal or property of
// its own, so it stays a `Control` to Qt (its class name included) and goes
// wherever a `Control` goes. Qt repaints a control as it gains or loses the
// focus.
template <typename Control>
class WithFocusRing : public Control {
public:
    using Control::Control;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        Control::paintEvent(event);
        if (ShowsFocusRing(*this))
            DrawFocusRing(*this);
    }
};

} // namespace veldrake
