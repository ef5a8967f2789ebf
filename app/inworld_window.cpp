#include "inworld_window.h"

#include "inworld/sculpt_mesh.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QObject>
#include <QPaintEvent>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QResizeEvent>
#include <QShortcut>
#include <QShowEvent>
#include <QSize>
#include <QVBoxLayout>
#include <QVariant>
#include <QWheelEvent>
#include <Qt>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace veldrake {

namespace {

constexpr QSize kStartPictureSize(560, 440);
constexpr QSize kSmallestPictureSize(200, 160);

[[nodiscard]] QString NothingToShow()
{
    return InWorldWindow::tr("No texture to show. Press one of the Generate buttons in the VELDRAKE window, and the "
                             "shape the world builds from the texture appears here.");
}

} // namespace

// --- The picture ----------------------------------------------------------------

ShadedPicture::ShadedPicture(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(kSmallestPictureSize);
    setCursor(Qt::OpenHandCursor);
    // Every pixel is painted, the image's or the background's.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ShadedPicture::SetPicture(QImage picture)
{
    picture_ = std::move(picture);
    update();
}

void ShadedPicture::SetNote(QString note)
{
    note_ = std::move(note);
    update();
}

QSize ShadedPicture::sizeHint() const
{
    return kStartPictureSize;
}

void ShadedPicture::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The background only where the image does not cover: on a large
    // screen the image is tens of megabytes, painted over at every step of
    // a drag.
    const QRect covered = picture_.isNull() ? QRect() : QRect(QPoint(0, 0), picture_.deviceIndependentSize().toSize());
    for (const QRect &uncovered : QRegion(event->rect()).subtracted(covered))
        painter.fillRect(uncovered, QColor::fromRgb(kShadedBackground));
    if (!picture_.isNull()) {
        painter.drawImage(0, 0, picture_);
        return;
    }
    painter.setPen(QColor(200, 200, 200));
    painter.drawText(rect().adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap, note_);
}

void ShadedPicture::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit Resized();
}

void ShadedPicture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    dragFrom_ = event->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void ShadedPicture::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragFrom_ || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    const QPoint by = at - *dragFrom_;
    dragFrom_ = at;
    if (!by.isNull())
        emit Dragged(QPointF(by));
    event->accept();
}

void ShadedPicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    dragFrom_.reset();
    setCursor(Qt::OpenHandCursor);
    event->accept();
}

void ShadedPicture::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    emit Wheeled(delta);
    event->accept();
}

void ShadedPicture::keyPressEvent(QKeyEvent *event)
{
    if ((event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // An arrow moves the shape the way a drag in its direction would.
    constexpr double step = kDragPixelsPerArrowKey;
    switch (event->key()) {
    case Qt::Key_Left:
        emit Dragged(QPointF(-step, 0));
        break;
    case Qt::Key_Right:
        emit Dragged(QPointF(step, 0));
        break;
    case Qt::Key_Up:
        emit Dragged(QPointF(0, -step));
        break;
    case Qt::Key_Down:
        emit Dragged(QPointF(0, step));
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        emit Wheeled(kWheelPerZoomKey);
        break;
    case Qt::Key_Minus:
        emit Wheeled(-kWheelPerZoomKey);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// --- The window -----------------------------------------------------------------

InWorldWindow::InWorldWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("InWorldWindow"));
    BuildControls();
    DescribeControls();
    ConnectControls();
    Withdraw();
}

void InWorldWindow::BuildControls()
{
    setWindowTitle(tr(kInWorldTitle));
    setWindowIcon(QIcon(QStringLiteral(":/assets/veldrake.ico")));

    picture = new ShadedPicture(this);
    picture->setObjectName(QStringLiteral("InWorldPicture"));

    auto *levelLabel = new QLabel(tr("&Level of detail:"), this);
    levelChoice = new QComboBox(this);
    levelChoice->setObjectName(QStringLiteral("InWorldLevel"));
    for (int level = kMinLevelOfDetail; level <= kMaxLevelOfDetail; ++level) {
        QString text = QString::number(level);
        if (level == kMinLevelOfDetail)
            text = tr("%1 (far off)").arg(level);
        else if (level == kMaxLevelOfDetail)
            text = tr("%1 (close by)").arg(level);
        levelChoice->addItem(text, level);
    }
    levelChoice->setCurrentIndex(levelChoice->findData(kMaxLevelOfDetail));
    levelLabel->setBuddy(levelChoice);

    wireBox = new QCheckBox(tr("&Wire on top"), this);
    wireBox->setObjectName(QStringLiteral("InWorldWire"));
    wireBox->setChecked(view_.Wire);

    statusLine = new QLabel(this);
    statusLine->setObjectName(QStringLiteral("InWorldStatus"));
    statusLine->setWordWrap(true);
    statusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the longest line, the lossy map's advice with a warning, so
    // that the picture keeps its size whatever the line says.
    statusLine->setMinimumHeight(statusLine->fontMetrics().lineSpacing() * 4);

    auto *controls = new QHBoxLayout;
    controls->addWidget(levelLabel);
    controls->addWidget(levelChoice);
    controls->addSpacing(16);
    controls->addWidget(wireBox);
    controls->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(picture, 1);
    layout->addLayout(controls);
    layout->addWidget(statusLine);

    setTabOrder(picture, levelChoice);
    setTabOrder(levelChoice, wireBox);
    picture->setFocus(Qt::OtherFocusReason);
}

void InWorldWindow::DescribeControls()
{
    setAccessibleName(tr(kInWorldTitle));
    picture->setToolTip(tr("The shape the world builds from the sculpt texture, lit from over your left shoulder; "
                           "faces seen from inside show red. Drag to turn it, turn the wheel to zoom; with the "
                           "keyboard, the arrow keys turn it and + and - zoom."));
    picture->setAccessibleName(tr("Shaded in-world shape"));
    levelChoice->setToolTip(tr("The level of detail the world builds the shape at: 3 close by, at most 33 x 33 "
                               "points, then fewer as it is seen from farther off, down to 7 x 7 at 0."));
    levelChoice->setAccessibleName(tr("Level of detail"));
    wireBox->setToolTip(tr("Draw the edges of the world's triangles over the shaded faces."));
    wireBox->setAccessibleName(tr("Wire on top"));
    statusLine->setToolTip(tr("What the world builds from this texture: its points and triangles, whether they are "
                              "exact, how far its heights depart from the texture, and what to upload."));
    statusLine->setAccessibleName(tr("In-world figures"));
}

void InWorldWindow::ConnectControls()
{
    connect(picture, &ShadedPicture::Dragged, this, &InWorldWindow::OnDragged);
    connect(picture, &ShadedPicture::Wheeled, this, &InWorldWindow::OnWheeled);
    connect(picture, &ShadedPicture::Resized, this, &InWorldWindow::Redraw);
    connect(levelChoice, &QComboBox::currentIndexChanged, this, &InWorldWindow::OnLevelChosen);
    connect(wireBox, &QCheckBox::toggled, this, &InWorldWindow::OnWireToggled);

    // Named outright, as the main window's keys are.
    closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    closeWindowKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    toggleKey = new QShortcut(QKeySequence(Qt::Key_F3), this);
    for (QShortcut *key : {closeKey, closeWindowKey, toggleKey}) {
        key->setAutoRepeat(false);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, &QWidget::close);
    }
}

int InWorldWindow::Level() const
{
    return levelChoice->currentData().toInt();
}

void InWorldWindow::ShowTexture(const QImage &texture)
{
    texture_ = texture;
    for (QWidget *control : std::initializer_list<QWidget *>{levelChoice, wireBox})
        control->setEnabled(true);
    if (isVisible())
        Rebuild();
    else
        stale_ = true;
}

void InWorldWindow::Withdraw()
{
    texture_ = QImage();
    shape_.reset();
    stale_ = false;
    for (QWidget *control : std::initializer_list<QWidget *>{levelChoice, wireBox})
        control->setEnabled(false);
    statusLine->setText(NothingToShow());
    picture->SetNote(NothingToShow());
    picture->SetPicture(QImage());
}

void InWorldWindow::Present()
{
    show();
    raise();
    activateWindow();
}

void InWorldWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (stale_)
        Rebuild();
    else
        Redraw();
}

void InWorldWindow::Rebuild()
{
    stale_ = false;
    if (texture_.isNull())
        return;
    SculptOptions options;
    options.Level = Level();
    Result<InWorldShape> built = BuildInWorldShape(texture_, options);
    if (!built) {
        shape_.reset();
        const QString reason = tr("The world builds no shape from this texture: %1.").arg(built.error());
        statusLine->setText(reason);
        picture->SetNote(reason);
        picture->SetPicture(QImage());
        return;
    }
    shape_ = std::move(built).value();
    statusLine->setText(ShapeStatusLine(*shape_));
    Redraw();
}

void InWorldWindow::Redraw()
{
    // A closed window draws nothing; it draws again as it opens.
    if (!shape_ || !isVisible())
        return;
    const double ratio = picture->devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::lround(picture->width() * ratio)),
                       static_cast<int>(std::lround(picture->height() * ratio)));
    QImage image = renderer_.Render(shape_->Mesh, view_, pixels);
    image.setDevicePixelRatio(ratio);
    picture->SetPicture(std::move(image));
}

void InWorldWindow::OnLevelChosen()
{
    if (isVisible())
        Rebuild();
    else
        stale_ = true;
}

void InWorldWindow::OnWireToggled(bool on)
{
    view_.Wire = on;
    Redraw();
}

void InWorldWindow::OnDragged(QPointF by)
{
    view_ = TurnedByDrag(view_, by);
    Redraw();
}

void InWorldWindow::OnWheeled(int angleDelta)
{
    view_ = ZoomedByWheel(view_, angleDelta);
    Redraw();
}

} // namespace veldrake
