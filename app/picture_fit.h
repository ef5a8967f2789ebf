#pragma once
// How the picture to convert is shown: as it is when it fits the room the
// window gives it, else scaled down evenly until it does. Only the display
// changes; sampling reads the picture itself, every pixel of it.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace veldrake {

struct ShownSize {
    QSize Size;       // on screen, in the window's pixels
    double Scale = 1; // of the picture's own size; 1 when shown as it is
    [[nodiscard]] bool Scaled() const { return Scale < 1; }
    friend bool operator==(const ShownSize &, const ShownSize &) = default;
};

// The size `picture` is shown at within `room`: its own when it fits, else
// the largest that fits with its sides in their own proportion, each side at
// least one pixel. An empty `room` sets no limit, and an empty picture is
// shown as it is.
[[nodiscard]] ShownSize FitPicture(QSize picture, QSize room);

// `picture` smoothly scaled to `size` and laid on `background`, as the box
// shows a picture with transparency: every shown pixel a blend of the
// picture's pixels it stands for, not one of them picked.
[[nodiscard]] QImage ScaledForShowing(const QImage &picture, QSize size, QColor background);

// A scale as the builder reads it, in percent and in the locale's digits,
// rounded down: whole percents from 10 ("64", "99"), one decimal from 1
// ("7.5") and two below ("0.36").
[[nodiscard]] QString ScalePercent(double scale);

} // namespace veldrake
