#include "picture_surface.h"

#include "model/height_sampling.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <qdrawutil.h>

#include <cmath>
#include <utility>

namespace veldrake {

namespace {

[[nodiscard]] int TwipsToPixels(float twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

void DrawSunkenBorder(QPainter &painter, const QWidget &widget)
{
    qDrawWinPanel(&painter, widget.rect(), widget.palette(), /*sunken=*/true);
}

} // namespace

PictureBox::PictureBox(QWidget *parent) : QWidget(parent), backColor_(palette().color(QPalette::Window)) { }

void PictureBox::SetBackColor(QColor color)
{
    backColor_ = color;
    update();
}

void PictureBox::SetBorderWidth(int width)
{
    border_ = width;
    update();
}

void PictureBox::SetPicture(QImage picture)
{
    image_ = std::move(picture);
    shown_ = FitPicture(image_.size(), autoSize_ ? room_ : QSize());
    scaledImage_ = shown_.Scaled() ? ScaledForShowing(image_, ScaledPixels(), backColor_) : QImage();
    if (autoSize_)
        resize(shown_.Size.width() + 2 * border_, shown_.Size.height() + 2 * border_);
    update();
}

QSize PictureBox::ScaledPixels() const
{
    const double ratio = devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::lround(shown_.Size.width() * ratio)),
                       static_cast<int>(std::lround(shown_.Size.height() * ratio)));
    // Never more pixels than the picture has: the painter stretches the rest.
    return pixels.boundedTo(image_.size());
}

void PictureBox::SetOuterWidthTwips(float twips)
{
    const int outer = TwipsToPixels(twips);
    resize(outer, height());
    ResizeInside(size() - QSize(2 * border_, 2 * border_));
}

void PictureBox::SetOuterHeightTwips(float twips)
{
    const int outer = TwipsToPixels(twips);
    resize(width(), outer);
    ResizeInside(size() - QSize(2 * border_, 2 * border_));
}

void PictureBox::ResizeInside(QSize inside)
{
    inside = inside.expandedTo(QSize(0, 0));
    shown_ = ShownSize{inside, 1.0};
    scaledImage_ = QImage();
    if (inside == image_.size())
        return;
    QImage resized(inside, QImage::Format_RGB32);
    resized.fill(backColor_);
    if (!image_.isNull()) {
        QPainter painter(&resized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, image_);
    }
    image_ = std::move(resized);
    update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // A pasted photograph may be far larger than the window: only the
    // exposed part, which Qt clips to what can be seen, is ever read.
    const QRect exposed = event->rect();
    painter.fillRect(exposed, backColor_);
    if (border_ > 0)
        DrawSunkenBorder(painter, *this);

    const QRect inside = rect().adjusted(border_, border_, -border_, -border_);
    if (shown_.Scaled()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(inside.topLeft(), shown_.Size), scaledImage_);
        return;
    }
    const QRect picture(inside.topLeft(), image_.size());
    const QRect shown = exposed & picture & inside;
    if (shown.isEmpty())
        return;

    // Each pixel goes through the very reader that sampling uses, so a
    // picture with transparency shows the grey levels that will become
    // heights.
    const PictureReader reader(image_, backColor_);
    QImage part(shown.size(), QImage::Format_RGB32);
    const QPoint origin = shown.topLeft() - picture.topLeft();
    for (int y = 0; y < part.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(part.scanLine(y));
        const auto py = static_cast<float>(origin.y() + y);
        for (int x = 0; x < part.width(); ++x)
            line[x] = ToQRgb(reader.ReadPixel(static_cast<float>(origin.x() + x), py));
    }
    painter.drawImage(shown.topLeft(), part);
}

PreviewBox::PreviewBox(QSize inner, QWidget *parent) : QWidget(parent), canvas_(inner)
{
    resize(inner.width() + 2 * kSunkenBorder, inner.height() + 2 * kSunkenBorder);
    // The border and the canvas cover every pixel of the box, so nothing
    // beneath it needs painting first: a slider step repaints the preview
    // alone, not the results area behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect PreviewBox::CanvasRect() const
{
    return {QPoint(kSunkenBorder, kSunkenBorder), canvas_.Image().size()};
}

void PreviewBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    DrawSunkenBorder(painter, *this);
    const QRect inside = CanvasRect();
    const QRect shown = event->rect() & inside;
    if (!shown.isEmpty())
        painter.drawImage(shown.topLeft(), canvas_.Image(), shown.translated(-inside.topLeft()));
}

} // namespace veldrake
