#pragma once
// The picture boxes of the window: surfaces that keep what is drawn on them
// and show it again whenever the window is exposed.

#include "app/picture_fit.h"
#include "preview/wireframe.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QWidget>

class QPaintEvent;

namespace veldrake {

// Control sizes are laid out in twips. Qt's device-independent pixels already
// follow the display scaling, so one pixel is always fifteen twips.
inline constexpr float kTwipsPerPixel = 15.0f;

// Width of the sunken border of the preview and the legend.
inline constexpr int kSunkenBorder = 2;

// A picture box: a persistent image shown at its true size in the top-left
// corner of the inside, the back colour around it, and an optional sunken
// border. With auto-size on, assigning a picture sizes the box to it; given
// a room, a picture larger than the room is shown smoothly scaled down to
// fit it, and the box takes that size. The persistent image stays the
// picture itself, whatever size it is shown at.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    void SetBackColor(QColor color);

    void SetAutoSize(bool on) { autoSize_ = on; }

    // The most an auto-sized box's inside may take on screen; an empty size,
    // as at first, sets no limit. Applies from the next picture on.
    void SetRoom(QSize room) { room_ = room; }

    // 0 for no border, or kSunkenBorder.
    void SetBorderWidth(int width);

    // The box shows `picture` as it is, whatever its format; with auto-size
    // the box takes the picture's size plus its border.
    void SetPicture(QImage picture);

    // Outer sizes in twips. Without a border the inside, and with it the
    // persistent image, gets the same size: what was drawn is kept where it
    // still fits and the new area takes the back colour.
    void SetOuterWidthTwips(float twips);
    void SetOuterHeightTwips(float twips);

    // The persistent image: the assigned picture and all drawing on it.
    [[nodiscard]] const QImage &Image() const { return image_; }

    // The size and scale the persistent image is shown at.
    [[nodiscard]] const ShownSize &Shown() const { return shown_; }

    // Lets `draw` paint on the persistent image, then shows the result.
    template <typename DrawFn>
    void DrawOnImage(DrawFn &&draw)
    {
        draw(image_);
        if (shown_.Scaled())
            scaledImage_ = ScaledForShowing(image_, ScaledPixels(), backColor_);
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void ResizeInside(QSize inside);
    // The scaled picture's size in the screen's own pixels, so that a picture
    // shown smaller stays sharp on a display that scales the window up.
    [[nodiscard]] QSize ScaledPixels() const;

    QImage image_;
    ShownSize shown_;
    QImage scaledImage_; // what is shown while shown_ is scaled, else null
    QColor backColor_;
    QSize room_;
    bool autoSize_ = false;
    int border_ = 0;
};

// The wireframe preview: a sunken border around the drawing canvas. The box
// shows the canvas's last drawing, so a preview that was covered or
// minimised comes back as it was.
class PreviewBox : public QWidget {
    Q_OBJECT

public:
    explicit PreviewBox(QSize inner, QWidget *parent = nullptr);

    [[nodiscard]] const PreviewCanvas &Canvas() const { return canvas_; }

    // Lets `draw` paint on the canvas, then shows the result. Only the canvas
    // is repainted: the border stays as it is, and the sliders that lie over
    // it are left alone.
    template <typename DrawFn>
    void Redraw(DrawFn &&draw)
    {
        draw(canvas_);
        update(CanvasRect());
    }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QRect CanvasRect() const;

    PreviewCanvas canvas_;
};

} // namespace veldrake
