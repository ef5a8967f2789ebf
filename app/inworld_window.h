#pragma once
// The in-world shape beside the main window: the mesh the world builds from
// the current sculpt texture, shaded under one light, turned by dragging and
// zoomed with the wheel, at a level of detail the builder picks, with the
// figures a builder weighs before uploading. The main window owns it and
// hands it every texture it draws; the window builds the world's mesh of
// that texture, renders it into an image and gives the image to its picture,
// which only shows it.

#include "inworld/inworld_shape.h"
#include "inworld/shaded_view.h"

#include <QCoreApplication>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class QShortcut;
class QShowEvent;
class QWheelEvent;

namespace veldrake {

// The window's title, the English source of its translations.
inline constexpr const char *kInWorldTitle = QT_TRANSLATE_NOOP("veldrake::InWorldWindow", "In-world shape");

// Pixels of drag one arrow key stands for, and wheel eighths of a degree one
// "+" or "-" stands for: a few degrees of turn, one notch of zoom.
inline constexpr int kDragPixelsPerArrowKey = 10;
inline constexpr int kWheelPerZoomKey = 120;

// Where the shaded shape is shown: the last image it was given, at its top
// left on the view's background, or, while it has none, a short note in the
// middle. It draws nothing itself; it passes the builder's drags, wheel turns
// and keys on as signals, and says when its size changes so that the image
// can be drawn again at the new size.
class ShadedPicture : public QWidget {
    Q_OBJECT

public:
    explicit ShadedPicture(QWidget *parent = nullptr);

    // The image to show, drawn at the size of this picture in device pixels
    // (its device pixel ratio says how many to a picture pixel).
    void SetPicture(QImage picture);
    // The note shown while there is no image.
    void SetNote(QString note);

    [[nodiscard]] const QImage &Picture() const { return picture_; }
    [[nodiscard]] const QString &Note() const { return note_; }

    // Room for the shape to be seen well when the window first opens.
    [[nodiscard]] QSize sizeHint() const override;

signals:
    // The mouse moved by `by` pixels with the left button held, or an arrow
    // key stood for such a move.
    void Dragged(QPointF by);
    // The wheel turned by `angleDelta` eighths of a degree (positive away
    // from the builder), or "+" / "-" stood for a notch.
    void Wheeled(int angleDelta);
    void Resized();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QImage picture_;
    QString note_;
    std::optional<QPoint> dragFrom_; // where the last drag step ended, while the left button is held
};

// The second top-level window, titled "In-world shape". Escape, Ctrl+W and
// F3 close it; it keeps its texture, level and view while closed, and shows
// the latest texture it was given when it opens again.
class InWorldWindow : public QWidget {
    Q_OBJECT

public:
    explicit InWorldWindow(QWidget *parent = nullptr);

    ShadedPicture *picture = nullptr; // the shaded shape
    QComboBox *levelChoice = nullptr; // level of detail, 0 to 3
    QCheckBox *wireBox = nullptr;     // "Wire on top"
    QLabel *statusLine = nullptr;     // points, exact or approximate, departure, advice

    QShortcut *closeKey = nullptr;       // Escape
    QShortcut *closeWindowKey = nullptr; // Ctrl+W
    QShortcut *toggleKey = nullptr;      // F3, which opened it, closes it again

    // Follows a new texture: the shape of `texture` from now on, drawn at
    // once while the window is open, else when it next opens.
    void ShowTexture(const QImage &texture);
    // There is no texture any more (the builder went back to the picture):
    // the window says so and greys its controls until the next texture.
    void Withdraw();
    // Opens the window, or brings it to the front, with the keyboard in it.
    void Present();

    [[nodiscard]] const ShadedView &View() const { return view_; }
    [[nodiscard]] int Level() const;
    // The shape shown, or nothing while there is no texture or the texture
    // gives no shape.
    [[nodiscard]] const std::optional<InWorldShape> &Shape() const { return shape_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BuildControls();
    void DescribeControls();
    void ConnectControls();

    // The mesh of the texture at the chosen level, and the status line.
    void Rebuild();
    // The shaded image at the picture's size, from the shape and the view.
    void Redraw();

    void OnLevelChosen();
    void OnWireToggled(bool on);
    void OnDragged(QPointF by);
    void OnWheeled(int angleDelta);

    QImage texture_;
    bool stale_ = false; // the texture or level changed while the window was closed
    std::optional<InWorldShape> shape_;
    ShadedView view_;
    ShadedRenderer renderer_; // its threads, kept for every step of a drag
};

} // namespace veldrake
