/*
 * Draws a turnable, shaded view of the shape a generated texture gives in the world, as a sculpt
 * or as the mesh to upload, and writes that mesh and the face texture to files. ShowGeneration
 * takes in a texture and its picture; Rebuild then builds the sculpt at once, or ShowUpload has
 * the mesh made on a pool thread and TakeUpload receives it. Redraw renders whichever shape is
 * chosen and hands the image to ShadedPicture, whose drag, wheel and resize signals lead back to
 * Redraw. The generation number ties late results and cached images to the picture they were made
 * of. While the window is hidden, work is put off by the stale mark until showEvent.
 */
#include "inworld_window.h"

#include "app/busy_cursor.h"
#include "app/focus_ring.h"
#include "app/readable_palette.h"
#include "app/remembered_settings.h"
#include "files/texture_file.h"
#include "files/written_together.h"
#include "inworld/sculpt_mesh.h"
#include "preview/generation.h"
#include "upload/face_texture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QObject>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPromise>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QResizeEvent>
#include <QShortcut>
#include <QShowEvent>
#include <QSize>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QVariant>
#include <QWheelEvent>
#include <Qt>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <new>
#include <utility>

namespace veldrake {

namespace {

constexpr QSize kStartPictureSize(560, 440);
constexpr QSize kSmallestPictureSize(200, 160);

// The note and the focus frame on the view's fixed dark background: light
// grey, some 8.8 : 1 against it.
const QColor kNoteColour(200, 200, 200);
constexpr int kFocusFrame = 2;

[[nodiscard]] QString NothingToShow()
{
    return InWorldWindow::tr("No texture to show. Press one of the Generate buttons in the VELDRAKE window, and the "
                             "shape the world builds from the texture appears here.");
}

// The status line of one level of the mesh to upload, each a whole sentence
// for the translators.
[[nodiscard]] QString MeshLevelLine(const UploadModel &model, int choice)
{
    // The weight belongs to the whole model, so it reads the same at each level and for the
    // physics box.
    const QString weight = QString::number(model.DownloadWeight, 'f', 2);
    if (choice == InWorldWindow::kPhysicsChoice)
        //: %1 is the box's triangles, 12; %2 the estimated download weight of the whole mesh, such as 0.33.
        return InWorldWindow::tr("Physics shape: a box of %1 triangles over the mesh. Estimated download weight of "
                                 "the whole mesh %2; the world decides, and counts an unscripted mesh as at least "
                                 "0.5.")
            .arg(model.Physics.Triangles.size())
            .arg(weight);
    // Here the choice must be 0 to 3, the data of the first four items in the mesh level list. The
    // physics choice has returned above and is no index into these levels.
    const UploadLevel &level = model.Levels[static_cast<std::size_t>(choice)];
    // The error is held as a fraction of the depth and told in per cent: 0.0123 becomes "1.23".
    const QString error = QString::number(level.LargestError * 100.0, 'f', 2);
    // The order must follow the level numbers, High at 0 to Lowest at 3, since the choice picks
    // the line by index. The macro only marks the texts for the translators; the lookup happens in
    // the tr call below.
    const char *const lines[] = {
        //: %1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.
        QT_TRANSLATE_NOOP("veldrake::InWorldWindow",
                          "High level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated "
                          "download weight of the whole mesh %4; the world decides, and counts an unscripted mesh "
                          "as at least 0.5."),
        //: %1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.
        QT_TRANSLATE_NOOP("veldrake::InWorldWindow",
                          "Medium level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated "
                          "download weight of the whole mesh %4; the world decides, and counts an unscripted mesh "
                          "as at least 0.5."),
        //: %1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.
        QT_TRANSLATE_NOOP("veldrake::InWorldWindow",
                          "Low level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated "
                          "download weight of the whole mesh %4; the world decides, and counts an unscripted mesh "
                          "as at least 0.5."),
        //: %1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.
        QT_TRANSLATE_NOOP("veldrake::InWorldWindow",
                          "Lowest level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated "
                          "download weight of the whole mesh %4; the world decides, and counts an unscripted mesh "
                          "as at least 0.5."),
    };
    return InWorldWindow::tr(lines[choice]).arg(level.Triangles).arg(level.Vertices).arg(error, weight);
}

// "MyWork_DATE.bmp" as "Save Texture" names the texture at `now`, with
// another ending: the mesh and the face texture pair with it.
[[nodiscard]] QString NamedLikeTheTexture(const QDateTime &now, const QString &ending)
{
    // Only the last dot and what follows it are cut, so "MyWork_DATE.bmp" with the ending
    // "_face.png" becomes "MyWork_DATE_face.png".
    const QString texture = TextureFileName(now);
    return texture.left(texture.lastIndexOf(QLatin1Char('.'))) + ending;
}

} // namespace

// --- The picture ----------------------------------------------------------------

ShadedPicture::ShadedPicture(QWidget *parent) : QWidget(parent)
{
    // Focus comes by a click as well as by Tab, so that the arrow keys work after a drag with the
    // mouse.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(kSmallestPictureSize);
    setCursor(Qt::OpenHandCursor);
    // Every pixel is painted, the image's or the background's.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A null image is allowed and brings the note back, because paintEvent draws the note whenever
// there is no image.
void ShadedPicture::SetPicture(QImage picture)
{
    picture_ = std::move(picture);
    update();
}

// The note stays out of sight while an image is set; ShowNote and Withdraw therefore clear the
// image too.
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
    // The covered area is in the widget's units, not the image's pixels: an image of 1120 x 880 at
    // a device ratio of 2 covers 560 x 440. As the widget promises to paint itself opaquely, a
    // strip left out here, such as the one a growing window opens before the next image arrives,
    // would show leftovers.
    for (const QRect &uncovered : QRegion(event->rect()).subtracted(covered))
        painter.fillRect(uncovered, QColor::fromRgb(kShadedBackground));
    if (!picture_.isNull()) {
        painter.drawImage(0, 0, picture_);
    } else {
        painter.setPen(kNoteColour);
        painter.drawText(rect().adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap, note_);
    }
    // The keyboard turns the shape while the picture has it: a light frame
    // along its edge, which reads on the dark view in any desktop theme.
    if (ShowsFocusRing(*this)) {
        painter.setPen(QPen(kNoteColour, kFocusFrame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        // A pen paints to both sides of its line, so the line is moved in by half the width: with
        // a 2 pixel frame on a 560 wide view it runs at 1 and 559 and covers 0 to 2 and 558 to
        // 560. Without this the outer half would be clipped away.
        constexpr double half = kFocusFrame / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
}

// The image has a fixed size, so the window must render a new one; until then the old one is
// painted at the top left.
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
    // A set dragFrom_ means that a drag is under way; mouseMoveEvent measures from it and the
    // release clears it.
    dragFrom_ = event->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void ShadedPicture::mouseMoveEvent(QMouseEvent *event)
{
    // Both tests are needed: a move may come without a press seen here, and the button may have
    // come up without a release reaching this widget.
    if (!dragFrom_ || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    const QPoint by = at - *dragFrom_;
    // The start moves along with the mouse, so each signal carries just the step since the last
    // event. A drag through x = 100, 104, 110 sends 4 and then 6, and the receiver can add them
    // up.
    dragFrom_ = at;
    if (!by.isNull())
        emit Dragged(QPointF(by));
    event->accept();
}

void ShadedPicture::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go of another button leaves a drag with the left one running.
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
    // A purely sideways wheel movement has no zoom in it and is left to the parent widget.
    if (delta == 0) {
        event->ignore();
        return;
    }
    emit Wheeled(delta);
    event->accept();
}

void ShadedPicture::keyPressEvent(QKeyEvent *event)
{
    // Keypad and Shift are let through because the keypad's keys carry the first and "+" needs the
    // second on many keyboards. With Ctrl, Alt or Meta held the key is not ours and goes on to the
    // base class.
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
    // On keyboards where "+" is Shift and "=", the key zooms in without Shift as well.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        emit Wheeled(kWheelPerZoomKey);
        break;
    case Qt::Key_Minus:
        emit Wheeled(-kWheelPerZoomKey);
        break;
    // Keys not used here must reach the base class, which leaves them unaccepted so that the
    // parent can have them.
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// --- The window -----------------------------------------------------------------

InWorldWindow::InWorldWindow(Services services, QWidget *parent)
    : QWidget(parent, Qt::Window), services_(std::move(services)),
      watcher_(std::make_unique<QFutureWatcher<BuiltUpload>>())
{
    setObjectName(QStringLiteral("InWorldWindow"));
    // The window follows the desktop's theme, with every text in it made to
    // read (readable_palette.h).
    setPalette(WithReadableText(QGuiApplication::palette()));
    // The application object is watched for theme changes, which eventFilter turns into a new
    // palette.
    QCoreApplication::instance()->installEventFilter(this);
    const InWorldChoices remembered = RememberedInWorldChoices();
    // The view must be in place before BuildControls, which sets the wire box from it.
    if (remembered.View)
        view_ = *remembered.View;
    rememberedPlace_ = remembered.Geometry;
    // The controls are built first, then given the remembered choices, and connected last, so that
    // restoring a choice does not set off the slots that rebuild and redraw.
    BuildControls();
    if (remembered.Level)
        levelChoice->setCurrentIndex(levelChoice->findData(*remembered.Level));
    const InWorldShowing showing = RememberedInWorldShowing();
    (showing.Mesh.value_or(false) ? meshButton : sculptButton)->setChecked(true);
    if (showing.MeshLevel)
        meshLevelChoice->setCurrentIndex(meshLevelChoice->findData(*showing.MeshLevel));
    pictureOnBox->setChecked(showing.Picture.value_or(false));
    // OnShapeChosen is not connected yet, so the level list that fits the restored shape is
    // brought into view by hand.
    levelChoice->setVisible(!ShowsMesh());
    meshLevelChoice->setVisible(ShowsMesh());
    DescribeControls();
    ConnectControls();
    // The window starts in the same empty state a withdrawn texture leaves; this needs the
    // controls, as it disables them and sets their texts.
    Withdraw();
}

InWorldWindow::~InWorldWindow() = default;

// Creates the widgets and lays them out. It connects only the label's buddy, so that this already
// follows when the constructor restores the shape.
void InWorldWindow::BuildControls()
{
    setWindowTitle(tr(kInWorldTitle));
    setWindowIcon(QIcon(QStringLiteral(":/assets/veldrake.ico")));

    picture = new ShadedPicture(this);
    picture->setObjectName(QStringLiteral("InWorldPicture"));

    sculptButton = new WithFocusRing<QRadioButton>(tr("&Sculpt"), this);
    sculptButton->setObjectName(QStringLiteral("InWorldSculpt"));
    meshButton = new WithFocusRing<QRadioButton>(tr("&Mesh to upload"), this);
    meshButton->setObjectName(QStringLiteral("InWorldMesh"));
    auto *shapes = new QButtonGroup(this);
    shapes->addButton(sculptButton);
    shapes->addButton(meshButton);
    sculptButton->setChecked(true);

    auto *levelLabel = new QLabel(tr("&Level of detail:"), this);
    levelChoice = new WithFocusRing<QComboBox>(this);
    levelChoice->setObjectName(QStringLiteral("InWorldLevel"));
    for (int level = kMinLevelOfDetail; level <= kMaxLevelOfDetail; ++level) {
        QString text = QString::number(level);
        if (level == kMinLevelOfDetail)
            text = tr("%1 (far off)").arg(level);
        else if (level == kMaxLevelOfDetail)
            text = tr("%1 (close by)").arg(level);
        // The level is stored as the item's data, and Level() and findData work with that, so the
        // order of the items can change without harm.
        levelChoice->addItem(text, level);
    }
    levelChoice->setCurrentIndex(levelChoice->findData(kMaxLevelOfDetail));
    levelLabel->setBuddy(levelChoice);

    meshLevelChoice = new WithFocusRing<QComboBox>(this);
    meshLevelChoice->setObjectName(QStringLiteral("InWorldMeshLevel"));
    // These numbers are used as indices into the model's levels, the status lines and
    // uploadViews_, so they must stay equal to the values of the Level enumeration, and
    // kPhysicsChoice must have its own place in uploadViews_.
    meshLevelChoice->addItem(tr("High (close by)"), 0);
    meshLevelChoice->addItem(tr("Medium"), 1);
    meshLevelChoice->addItem(tr("Low"), 2);
    meshLevelChoice->addItem(tr("Lowest (far off)"), 3);
    meshLevelChoice->addItem(tr("Physics shape"), kPhysicsChoice);
    meshLevelChoice->setCurrentIndex(0);
    // The label names whichever of the two choices is in view.
    connect(meshButton, &QRadioButton::toggled, levelLabel,
            [this, levelLabel](bool mesh) { levelLabel->setBuddy(mesh ? meshLevelChoice : levelChoice); });

    wireBox = new WithFocusRing<QCheckBox>(tr("&Wire on top"), this);
    wireBox->setObjectName(QStringLiteral("InWorldWire"));
    wireBox->setChecked(view_.Wire);

    pictureOnBox = new WithFocusRing<QCheckBox>(tr("Show the &picture"), this);
    pictureOnBox->setObjectName(QStringLiteral("InWorldShowPicture"));

    exportButton = new WithFocusRing<QPushButton>(tr("&Export mesh..."), this);
    exportButton->setObjectName(QStringLiteral("InWorldExportMesh"));
    faceTextureButton = new WithFocusRing<QPushButton>(tr("Save face &texture..."), this);
    faceTextureButton->setObjectName(QStringLiteral("InWorldSaveFaceTexture"));

    statusLine = new QLabel(this);
    statusLine->setObjectName(QStringLiteral("InWorldStatus"));
    statusLine->setWordWrap(true);
    statusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the longest line, the lossy map's advice with a warning, so
    // that the picture keeps its size whatever the line says.
    statusLine->setMinimumHeight(statusLine->fontMetrics().lineSpacing() * 4);

    // What is shown on the first row, how and what to do with it on the
    // second, so that the window keeps its width whichever level choice is
    // in view.
    auto *controls = new QHBoxLayout;
    controls->addWidget(sculptButton);
    controls->addWidget(meshButton);
    controls->addSpacing(16);
    controls->addWidget(levelLabel);
    controls->addWidget(levelChoice);
    controls->addWidget(meshLevelChoice);
    controls->addStretch(1);

    auto *commands = new QHBoxLayout;
    commands->addWidget(wireBox);
    commands->addWidget(pictureOnBox);
    commands->addStretch(1);
    commands->addWidget(exportButton);
    commands->addWidget(faceTextureButton);

    auto *layout = new QVBoxLayout(this);
    // Only the picture has a stretch, so it takes the height that the window gains.
    layout->addWidget(picture, 1);
    layout->addLayout(controls);
    layout->addLayout(commands);
    layout->addWidget(statusLine);

    // Both level lists stand in the chain; Tab passes over the one that is hidden.
    setTabOrder(picture, sculptButton);
    setTabOrder(sculptButton, meshButton);
    setTabOrder(meshButton, levelChoice);
    setTabOrder(levelChoice, meshLevelChoice);
    setTabOrder(meshLevelChoice, wireBox);
    setTabOrder(wireBox, pictureOnBox);
    setTabOrder(pictureOnBox, exportButton);
    setTabOrder(exportButton, faceTextureButton);
    picture->setFocus(Qt::OtherFocusReason);
}

// Gives the tool tips and the names for screen readers. The names are set apart from the labels,
// without the "&" of the shortcut keys and the dots of the buttons.
void InWorldWindow::DescribeControls()
{
    setAccessibleName(tr(kInWorldTitle));
    picture->setToolTip(tr("The shape the world builds from the sculpt texture, lit from over your left shoulder; "
                           "faces seen from inside show red. Drag to turn it, turn the wheel to zoom; with the "
                           "keyboard, the arrow keys turn it and + and - zoom."));
    picture->setAccessibleName(tr("Shaded in-world shape"));
    sculptButton->setToolTip(tr("Show the shape the world builds from the sculpt texture."));
    sculptButton->setAccessibleName(tr("Sculpt"));
    meshButton->setToolTip(tr("Show the mesh to upload instead, made from the picture itself: up to thousands of "
                              "triangles, closest where the relief needs them, in four levels of detail and a "
                              "physics shape."));
    meshButton->setAccessibleName(tr("Mesh to upload"));
    levelChoice->setToolTip(tr("The level of detail the world builds the shape at: 3 close by, at most 33 x 33 "
                               "points, then fewer as it is seen from farther off, down to 7 x 7 at 0."));
    levelChoice->setAccessibleName(tr("Level of detail"));
    meshLevelChoice->setToolTip(tr("The level of the mesh to upload that the world shows at each distance, from "
                                   "high close by to lowest far off, or the box the world uses for collisions."));
    meshLevelChoice->setAccessibleName(tr("Level of the mesh"));
    wireBox->setToolTip(tr("Draw the edges of the world's triangles over the shaded faces."));
    wireBox->setAccessibleName(tr("Wire on top"));
    pictureOnBox->setToolTip(tr("Lay the picture on the shape where the world's texture coordinates put it, as the "
                                "world shows the face texture."));
    pictureOnBox->setAccessibleName(tr("Show the picture"));
    exportButton->setToolTip(tr("Write the mesh to upload as COLLADA files: NAME.dae and its levels NAME_LOD2, "
                                "NAME_LOD1, NAME_LOD0, the physics shape NAME_PHYS and the face texture NAME.png. "
                                "In the viewer's uploader, load each level from its file and the physics from "
                                "NAME_PHYS.dae."));
    exportButton->setAccessibleName(tr("Export mesh"));
    faceTextureButton->setToolTip(tr("Save the picture as the face texture of the sculpted prim: a PNG that lines "
                                     "up with the relief when it is laid on the prim's face at repeats 1 and "
                                     "offset 0."));
    faceTextureButton->setAccessibleName(tr("Save face texture"));
    statusLine->setToolTip(tr("What the world builds from this texture or this mesh: its points or triangles, how "
                              "far they depart from the relief, and what it will cost."));
    statusLine->setAccessibleName(tr("In-world figures"));
}

// Must run after the remembered choices are set, as from here on a change of a control acts on the
// window.
void InWorldWindow::ConnectControls()
{
    connect(picture, &ShadedPicture::Dragged, this, &InWorldWindow::OnDragged);
    connect(picture, &ShadedPicture::Wheeled, this, &InWorldWindow::OnWheeled);
    connect(picture, &ShadedPicture::Resized, this, &InWorldWindow::Redraw);
    // One button is enough: the two exclude each other, so the mesh button toggles on a change in
    // either direction.
    connect(meshButton, &QRadioButton::toggled, this, &InWorldWindow::OnShapeChosen);
    connect(levelChoice, &QComboBox::currentIndexChanged, this, &InWorldWindow::OnLevelChosen);
    connect(meshLevelChoice, &QComboBox::currentIndexChanged, this, &InWorldWindow::OnMeshLevelChosen);
    connect(wireBox, &QCheckBox::toggled, this, &InWorldWindow::OnWireToggled);
    connect(pictureOnBox, &QCheckBox::toggled, this, &InWorldWindow::OnPictureToggled);
    connect(exportButton, &QPushButton::clicked, this, &InWorldWindow::ExportMesh);
    connect(faceTextureButton, &QPushButton::clicked, this, &InWorldWindow::SaveFaceTexture);
    // The pool thread does not touch the window; the finished signal arrives through this thread's
    // event loop, and the result is taken over here.
    connect(watcher_.get(), &QFutureWatcher<BuiltUpload>::finished, this,
            [this] { TakeUpload(watcher_->result(), buildingFor_); });

    // Named outright, as the main window's keys are.
    closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    closeWindowKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    toggleKey = new QShortcut(QKeySequence(Qt::Key_F3), this);
    // All three close the window, F3 included, while this window is the active one. Without
    // auto-repeat, a key held down acts once.
    for (QShortcut *key : {closeKey, closeWindowKey, toggleKey}) {
        key->setAutoRepeat(false);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, &QWidget::close);
    }
}

// The picture is not in the list, so it can still be turned while nothing is shown; the turned
// view then applies to the next shape.
void InWorldWindow::EnableControls(bool on)
{
    for (QWidget *control : std::initializer_list<QWidget *>{sculptButton, meshButton, levelChoice, meshLevelChoice,
                                                             wireBox, pictureOnBox, exportButton, faceTextureButton})
        control->setEnabled(on);
}

int InWorldWindow::Level() const
{
    return levelChoice->currentData().toInt();
}

int InWorldWindow::MeshLevel() const
{
    return meshLevelChoice->currentData().toInt();
}

// The radio button itself is the state; no second flag has to be kept in step with it.
bool InWorldWindow::ShowsMesh() const
{
    return meshButton->isChecked();
}

bool InWorldWindow::ShowsPicture() const
{
    return pictureOnBox->isChecked();
}

// Takes a new texture with the picture it came from and drops what was derived from the last pair.
// A mesh still being made is not stopped: its older generation number keeps TakeUpload from
// adopting it.
void InWorldWindow::ShowGeneration(const QImage &texture, const QImage &picture, bool invert)
{
    texture_ = texture;
    picture_ = picture;
    invert_ = invert;
    // The scaled picture needs no clearing here, since its key holds this number and no longer
    // matches.
    ++generation_;
    sculptFace_ = QImage();
    upload_.reset();
    uploadFailure_.clear();
    EnableControls(true);
    // A hidden window only notes that it is behind; showEvent does the building once, however many
    // generations came in between.
    if (isVisible())
        Rebuild();
    else
        stale_ = true;
}

// Puts the window back to having no texture. The generation number moves on here too, so that a
// mesh still in the making is not taken for a current one.
void InWorldWindow::Withdraw()
{
    texture_ = QImage();
    picture_ = QImage();
    ++generation_;
    sculptFace_ = QImage();
    shape_.reset();
    upload_.reset();
    uploadFailure_.clear();
    laidPicture_ = QImage();
    laidFor_ = {};
    stale_ = false;
    EnableControls(false);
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

// False tells the caller that nothing was remembered or that Qt refused the stored bytes, and that
// the window has not been placed.
bool InWorldWindow::RestoreRememberedPlace()
{
    return !rememberedPlace_.isEmpty() && restoreGeometry(rememberedPlace_);
}

void InWorldWindow::RememberChoices() const
{
    // A window that was never shown has no place of its own yet, and saving it would overwrite the
    // remembered one.
    if (!opened_)
        return;
    RememberInWorldChoices(saveGeometry(), Level(), view_);
    RememberInWorldShowing(ShowsMesh(), MeshLevel(), ShowsPicture());
}

bool InWorldWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Qt tells the application of a new theme, not its windows.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        setPalette(WithReadableText(QGuiApplication::palette()));
    // The base class lets the event pass, which matters because this filter sees the events of the
    // whole application.
    return QWidget::eventFilter(watched, event);
}

void InWorldWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Closing hides the window, so this covers closing by button, by key and by code.
    RememberChoices();
}

void InWorldWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    opened_ = true;
    // Redraw does nothing while the window is hidden, so even an up-to-date shape is drawn afresh
    // here, with the view and size of now.
    if (stale_)
        Rebuild();
    else
        Redraw();
}

// Tells the same text in both places; the image has to go because the note is painted only without
// one.
void InWorldWindow::ShowNote(const QString &note)
{
    statusLine->setText(note);
    picture->SetNote(note);
    picture->SetPicture(QImage());
}

// Brings the chosen shape up to date. The sculpt is built here on the window's thread, while the
// mesh goes through ShowUpload and may arrive later.
void InWorldWindow::Rebuild()
{
    stale_ = false;
    if (texture_.isNull())
        return;
    if (ShowsMesh()) {
        ShowUpload();
        return;
    }
    SculptOptions options;
    options.Level = Level();
    Result<InWorldShape> built = BuildInWorldShape(texture_, options);
    if (!built) {
        // The old shape must go with the failure, or the next drag would draw it again over the
        // note.
        shape_.reset();
        ShowNote(tr("The world builds no shape from this texture: %1.").arg(built.error()));
        return;
    }
    shape_ = std::move(built).value();
    // The coordinates belong to this very mesh, and Redraw passes the two on together, so they are
    // replaced together.
    sculptCoordinates_ = SculptPictureCoordinates(shape_->Mesh);
    statusLine->setText(ShapeStatusLine(*shape_));
    Redraw();
}

// Shows the mesh in whichever state it is: made, failed, or not there yet. A failure is kept for
// the generation, so choosing the mesh again tells the reason without a second try.
void InWorldWindow::ShowUpload()
{
    if (upload_) {
        statusLine->setText(MeshLevelLine(*upload_, MeshLevel()));
        Redraw();
        return;
    }
    if (!uploadFailure_.isEmpty()) {
        ShowNote(tr("No mesh to upload can be made of this picture: %1.").arg(uploadFailure_));
        return;
    }
    // Does nothing if this generation's mesh is already in the making; the note is right in both
    // cases.
    StartUpload();
    ShowNote(tr("Making the mesh to upload from the picture..."));
}

// Starts the making at most once for a generation. A run for an older one does not hold it back:
// with 5 still running and 6 current, a second task starts and the watcher changes over to it.
void InWorldWindow::StartUpload()
{
    if (upload_ || !uploadFailure_.isEmpty() || picture_.isNull() || (building_ && buildingFor_ == generation_))
        return;
    building_ = true;
    buildingFor_ = generation_;
    UploadOptions options;
    options.Invert = invert_;
    // A copy of the picture shares its pixels, which nothing changes; the
    // making reads them on a thread of the pool, and a newer generation
    // only sets its result aside. (A promise handed to the pool, not Qt
    // Concurrent: the toolkit the Windows version ships has no Concurrent
    // module, and this one task needs none of it.)
    auto promise = std::make_shared<QPromise<BuiltUpload>>();
    // The watcher is given the future before the task is queued. The promise cannot be copied, so
    // it is held by a shared pointer, which keeps the task copyable.
    promise->start();
    watcher_->setFuture(promise->future());
    // The task captures the picture, the options and the promise but not the window, so it never
    // reads a member that changes meanwhile.
    QThreadPool::globalInstance()->start([promise, picture = picture_, options] {
        BuiltUpload built;
        // Running out of memory becomes an ordinary failure text; an exception leaving the pool's
        // thread would end the program.
        try {
            built = std::make_shared<const Result<UploadModel>>(
                BuildUploadModel(picture, kPictureBoxBackground, options));
        } catch (const std::bad_alloc &) {
            built = std::make_shared<const Result<UploadModel>>(ErrorText{tr("there is not enough memory")});
        }
        promise->addResult(std::move(built));
        promise->finish();
    });
}

// Takes over a finished mesh. The result can be offered twice, by WaitForUpload and then by the
// watcher's signal; the first call clears building_, and the second returns at once.
void InWorldWindow::TakeUpload(const BuiltUpload &built, int generation)
{
    if (!building_ || generation != buildingFor_)
        return;
    building_ = false;
    if (generation != generation_) {
        // Made of a picture since replaced: the current one's is made next,
        // where it is wanted.
        if (isVisible() && ShowsMesh())
            ShowUpload();
        return;
    }
    if (built->ok()) {
        upload_ = built->value();
        // Each level and the physics box get the bounds of the High mesh, not their own, so that
        // they stand in one common frame when the builder switches between them.
        const MeshBox frame = BoundsOf(upload_->At(veldrake::Level::High).Mesh);
        for (const veldrake::Level level : kLevels)
            uploadViews_[static_cast<std::size_t>(level)] = ViewOfUpload(upload_->At(level).Mesh, frame);
        uploadViews_[kPhysicsChoice] = ViewOfUpload(upload_->Physics, frame);
    } else {
        uploadFailure_ = built->error();
    }
    // With the sculpt in view or the window hidden, the mesh is just kept; ShowUpload finds it
    // when it is asked for.
    if (isVisible() && ShowsMesh())
        ShowUpload();
}

// Makes the mesh available before returning, blocking the window meanwhile. A picture must be set,
// because StartUpload starts nothing without one and there would be no result to wait for. False
// leaves the reason in uploadFailure_.
bool InWorldWindow::WaitForUpload()
{
    if (upload_)
        return true;
    if (uploadFailure_.isEmpty()) {
        const BusyCursor busy;
        StartUpload();
        watcher_->waitForFinished();
        // Taken directly, since the finished signal needs the event loop, which does not run
        // during the wait.
        TakeUpload(watcher_->result(), buildingFor_);
    }
    return upload_.has_value();
}

// Made on first use and kept until ShowGeneration or Withdraw clears it; the reference is to the
// member and holds no longer than that. Its side follows the width of the sculpt texture.
const QImage &InWorldWindow::SculptFace()
{
    if (sculptFace_.isNull() && !picture_.isNull())
        sculptFace_ = SculptFaceTexture(picture_, kPictureBoxBackground, texture_.width());
    return sculptFace_;
}

int InWorldWindow::PictureDetail(QSize pixels) const
{
    // The prim's side on the screen, in pixels: the picture at about one of
    // its pixels to one of the screen's.
    const double side = view_.Zoom * std::min(pixels.width(), pixels.height()) / 1.8;
    // Doubles from 64 until the side is reached or the limit stops it. A view of 560 x 440 at zoom
    // 1 has a side of 440 / 1.8, about 244, and gets 256; zoom 2 gives about 489 and 512. The
    // coarse steps keep small zooms from scaling the picture again.
    int detail = 64;
    while (detail < kMaxFaceTextureSide && detail < side)
        detail *= 2;
    return detail;
}

// Draws the chosen shape with the present view and size. If that shape is not there, it returns
// early and leaves the note standing.
void InWorldWindow::Redraw()
{
    // A closed window draws nothing; it draws again as it opens.
    if (!isVisible())
        return;
    // These only point at members of the window, which do not change before the rendering below is
    // done.
    const SculptMesh *mesh = nullptr;
    std::span<const PictureCoordinate> coordinates;
    const QImage *face = nullptr;
    if (ShowsMesh()) {
        if (!upload_)
            return;
        const UploadView &shown = uploadViews_[static_cast<std::size_t>(MeshLevel())];
        mesh = &shown.Mesh;
        coordinates = shown.Coordinates;
        face = &upload_->FaceTexture;
    } else {
        if (!shape_)
            return;
        mesh = &shape_->Mesh;
        coordinates = sculptCoordinates_;
        face = &SculptFace();
    }
    // Rendered in the screen's own pixels to stay sharp: a view of 560 x 440 at a ratio of 1.5
    // gives 840 x 660.
    const double ratio = picture->devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::lround(picture->width() * ratio)),
                       static_cast<int>(std::lround(picture->height() * ratio)));
    QImage image;
    if (!ShowsPicture()) {
        image = renderer_.Render(*mesh, view_, pixels);
    } else {
        // Scaled smoothly once for each picture and fineness, so that a
        // photograph does not glitter as its pixels are picked; turning
        // only draws again.
        const LaidFor laid{generation_, ShowsMesh(), PictureDetail(pixels)};
        // The shape is part of the key because the sculpt and the mesh each have their own face
        // texture.
        if (!(laidFor_ == laid)) {
            laidPicture_ = face->scaled(laid.Detail, laid.Detail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            laidFor_ = laid;
        }
        image = renderer_.Render(*mesh, view_, pixels, SurfacePicture{laidPicture_, coordinates});
    }
    // Without the ratio the image would count as larger than the view, and paintEvent would show
    // only its upper left part.
    image.setDevicePixelRatio(ratio);
    picture->SetPicture(std::move(image));
}

// Asks for a name, checks it, asks about files to be replaced, and only then waits for the mesh,
// so that a refusal costs no waiting. Nothing is written before the last step.
void InWorldWindow::ExportMesh()
{
    if (texture_.isNull() || picture_.isNull())
        return;
    // Read once, so that the proposed name and the time handed to UploadFiles agree even if the
    // dialog stays open for long.
    const QDateTime now = services_.Now();
    const QString proposed =
        QDir(StartingFolder(FolderOf::ExportMesh)).filePath(NamedLikeTheTexture(now, QStringLiteral(".dae")));
    //: A save dialog's filter; %1 is the pattern of the ending, "*.dae".
    const QString chosen = services_.ChooseMeshFile(this, proposed,
                                                    tr("COLLADA mesh (%1)").arg(QStringLiteral("*.dae")));
    // An empty name means that the dialog was cancelled.
    if (chosen.isEmpty())
        return;
    // Remembered before the checks, so the next dialog starts in this folder even if the export
    // fails.
    RememberFolder(FolderOf::ExportMesh, QFileInfo(chosen).absolutePath());
    const Result<UploadFileNames> names = UploadFileNamesFor(chosen);
    if (!names) {
        services_.TellBuilder(this,
                              tr("The mesh was not exported: a mesh to upload is written as a .dae file, and "
                                 "\"%1\" ends otherwise. Export it again under a name ending in .dae.")
                                  .arg(QFileInfo(chosen).fileName()));
        return;
    }
    // The dialog asked about NAME.dae alone; the files beside it are named
    // before any is replaced (one may be the picture itself).
    QStringList there;
    for (const QString &path : names->All())
        if (path != chosen && QFileInfo::exists(path))
            there << QFileInfo(path).fileName();
    if (!there.isEmpty()
        && !services_.Confirm(this,
                              tr("These files of the mesh are there already, and exporting replaces them:\n%1\n\n"
                                 "Replace them?")
                                  .arg(there.join(QLatin1Char('\n')))))
        return;
    if (!WaitForUpload()) {
        services_.TellBuilder(this, tr("The mesh was not exported.\n%1").arg(uploadFailure_));
        return;
    }
    const BusyCursor busy;
    if (const Result<void> written = WriteTogether(UploadFiles(*upload_, names.value(), now.toUTC())); !written) {
        services_.TellBuilder(this, tr("The mesh was not exported.\n%1").arg(written.error()));
        return;
    }
    // Both values go into one arg call: with two calls in a row, a "%2" in the chosen path would
    // be taken for the second place.
    statusLine->setText(tr("Exported %1 with its levels, its physics shape and its face texture beside it. In the "
                           "viewer's uploader load each level \"from file\" and the physics \"from file\" with %2.")
                            .arg(QDir::toNativeSeparators(chosen), QFileInfo(names->Physics).fileName()));
}

// Needs no mesh to upload: it saves the sculpt's face texture, the same image Redraw lays on the
// sculpt.
void InWorldWindow::SaveFaceTexture()
{
    if (texture_.isNull() || picture_.isNull())
        return;
    const QString proposed = QDir(StartingFolder(FolderOf::SaveFaceTexture))
                                 .filePath(NamedLikeTheTexture(services_.Now(), QStringLiteral("_face.png")));
    //: A save dialog's filter; %1 is the pattern of the ending, "*.png".
    const QString chosen = services_.ChooseFaceTextureFile(this, proposed,
                                                           tr("PNG picture (%1)").arg(QStringLiteral("*.png")));
    if (chosen.isEmpty())
        return;
    RememberFolder(FolderOf::SaveFaceTexture, QFileInfo(chosen).absolutePath());
    // The ending is checked without regard to case, so "Face.PNG" passes; another ending is
    // refused, not corrected.
    if (!chosen.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        services_.TellBuilder(this,
                              tr("The face texture was not saved: it is saved as a .png file, and \"%1\" ends "
                                 "otherwise. Save it again under a name ending in .png.")
                                  .arg(QFileInfo(chosen).fileName()));
        return;
    }
    const BusyCursor busy;
    const QByteArray png = EncodeFaceTexture(SculptFace());
    if (const Result<void> written = WriteTogether({{chosen, tr("face texture"), png}}); !written) {
        services_.TellBuilder(this, tr("The face texture was not saved.\n%1").arg(written.error()));
        return;
    }
    statusLine->setText(tr("Saved the face texture as %1. Laid on the sculpted prim's face at repeats 1 and offset "
                           "0, it lines up with the relief.")
                            .arg(QDir::toNativeSeparators(chosen)));
}

void InWorldWindow::OnShapeChosen()
{
    levelChoice->setVisible(!ShowsMesh());
    meshLevelChoice->setVisible(ShowsMesh());
    if (texture_.isNull())
        return;
    // While hidden, the change is only marked, and showEvent rebuilds with the buttons as they
    // stand then.
    if (isVisible())
        Rebuild();
    else
        stale_ = true;
}

void InWorldWindow::OnLevelChosen()
{
    // The sculpt's level has no part in the mesh. Nothing is lost by returning, since Rebuild
    // reads the level when the sculpt is chosen again.
    if (ShowsMesh())
        return;
    if (isVisible())
        Rebuild();
    else
        stale_ = true;
}

void InWorldWindow::OnMeshLevelChosen()
{
    if (!ShowsMesh() || texture_.isNull())
        return;
    if (isVisible())
        ShowUpload();
    else
        stale_ = true;
}

void InWorldWindow::OnWireToggled(bool on)
{
    // The wire setting is part of the view, so it is remembered along with the turn and the zoom.
    view_.Wire = on;
    Redraw();
}

void InWorldWindow::OnPictureToggled()
{
    // Nothing is stored here, as Redraw reads the box itself.
    Redraw();
}

void InWorldWindow::OnDragged(QPointF by)
{
    // The view outlives the shape: a new generation is seen from the same side, and
    // RememberChoices saves it when the window is hidden.
    view_ = TurnedByDrag(view_, by);
    Redraw();
}

void InWorldWindow::OnWheeled(int angleDelta)
{
    view_ = ZoomedByWheel(view_, angleDelta);
    Redraw();
}

} // namespace veldrake
