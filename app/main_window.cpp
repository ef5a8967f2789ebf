#include "main_window.h"

#include "app/focus_ring.h"
#include "model/height_sampling.h"
#include "preview/wireframe.h"
#include "veldrake_version.h"

#include <QAbstractSlider>
#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QObject>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QShortcut>
#include <QSize>
#include <Qt>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>

// The built-in pictures and the icon are compiled into this library; a
// static library's resources must be registered by hand.
static void RegisterAssets()
{
    Q_INIT_RESOURCE(assets);
}

namespace veldrake {

QString ProgramTitle()
{
    return QString::fromLatin1(kProgramName) + QLatin1Char(' ') + QString::fromLatin1(kShortVersion);
}

namespace {

// The window's client area.
constexpr int kClientWidthTwips = 12885;
constexpr int kClientHeightTwips = 8085;

// Size of every caption but the status line's.
constexpr double kCaptionPointSize = 8.0;

// The picture to convert may take the room from its corner to the results
// area's outline, so that a large picture is shown whole and the margins
// beside the results stay clear.
constexpr int kPictureLeftTwips = 1920;
constexpr int kPictureTopTwips = 240;
constexpr int kResultsRightTwips = 120 + 12615;
constexpr int kResultsBottomTwips = 120 + 7815;

// The window's own colours, whatever the desktop's theme: light grey
// controls with black text, as it was drawn. Its look is part of the
// program; the "invert" box, the legend and the green "Saved !" are made for
// a light window.
[[nodiscard]] QPalette LightPalette()
{
    const QColor window(239, 239, 239);
    const QColor text(0, 0, 0);
    const QColor disabledText(190, 190, 190);
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::Base, QColor(255, 255, 255));
        palette.setColor(group, QPalette::AlternateBase, QColor(247, 247, 247));
        palette.setColor(group, QPalette::Light, window.lighter(150));
        palette.setColor(group, QPalette::Midlight, window.darker(130).lighter(110));
        palette.setColor(group, QPalette::Mid, window.darker(130));
        palette.setColor(group, QPalette::Dark, window.darker(150));
        palette.setColor(group, QPalette::Shadow, window.darker(150).darker(135));
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::BrightText, QColor(255, 255, 255));
        palette.setColor(group, QPalette::Highlight, QColor(48, 140, 198));
        palette.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
        palette.setColor(group, QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    }
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return palette;
}

[[nodiscard]] int Pixels(int twips)
{
    return static_cast<int>(std::lround(static_cast<float>(twips) / kTwipsPerPixel));
}

// Places a control within its container, as laid out in twips.
void Place(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(Pixels(left), Pixels(top), Pixels(width), Pixels(height));
}

// Puts the controls of one container into this stacking order, the first
// on top of all.
void Stack(std::initializer_list<QWidget *> topToBottom)
{
    for (auto it = std::rbegin(topToBottom); it != std::rend(topToBottom); ++it)
        (*it)->raise();
}

QPushButton *MakeButton(const QString &caption, QWidget *parent)
{
    auto *button = new WithFocusRing<QPushButton>(caption, parent);
    // No button answers Enter or Escape on its own.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QLabel *MakeLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QScrollBar *MakeSlider(Qt::Orientation orientation, int maximum, QWidget *parent)
{
    auto *slider = new WithFocusRing<QScrollBar>(orientation, parent);
    slider->setRange(0, maximum);
    slider->setSingleStep(1);
    slider->setPageStep(10);
    slider->setValue(0);
    // A dragged thumb sets nothing until it is released.
    slider->setTracking(false);
    // The style paints the whole bar, groove included, so a moved thumb needs
    // nothing beneath it repainted: neither the results area nor the
    // preview's edge that the bar lies over. Polishing sets the bar's own
    // attributes, so it comes first.
    slider->ensurePolished();
    slider->setAttribute(Qt::WA_OpaquePaintEvent);
    return slider;
}

// The status font; systems without "MS Sans Serif" get a bold sans-serif of
// the same size.
[[nodiscard]] QFont StatusFont()
{
    QFont font;
    if (QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))) {
        font.setFamily(QStringLiteral("MS Sans Serif"));
    } else {
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPointSizeF(9.75);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

// What a key does to a slider: the same as a click on the arrow or the
// track on that side. Left and Up go towards 0, Right and Down towards the
// end, on either slider. Qt's own scroll bar turns Left and Right round.
[[nodiscard]] std::optional<QAbstractSlider::SliderAction> SliderActionForKey(const QKeyEvent &key)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return QAbstractSlider::SliderSingleStepSub;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return QAbstractSlider::SliderSingleStepAdd;
    case Qt::Key_PageUp:
        return QAbstractSlider::SliderPageStepSub;
    case Qt::Key_PageDown:
        return QAbstractSlider::SliderPageStepAdd;
    case Qt::Key_Home:
        return QAbstractSlider::SliderToMinimum;
    case Qt::Key_End:
        return QAbstractSlider::SliderToMaximum;
    default:
        return std::nullopt;
    }
}

} // namespace

MainWindow::MainWindow(ModelState &state, Services services)
    : QWidget(nullptr), state_(state), services_(std::move(services))
{
    setObjectName(QStringLiteral("Form1"));
    RegisterAssets();
    BuildControls();
    DescribeControls();
    ConnectControls();
    ArrangeFocus();
    setAcceptDrops(true);
    OnLoad();
}

void MainWindow::BuildControls()
{
    setWindowTitle(tr("Result"));
    setWindowIcon(QIcon(QStringLiteral(":/assets/veldrake.ico")));
    setPalette(LightPalette());
    resize(Pixels(kClientWidthTwips), Pixels(kClientHeightTwips));
    // The captions were sized for a small dialog font; at the desktop's usual
    // 9 or 10 points "Generate 128 X 128" would not fit its button.
    QFont captions = font();
    captions.setPointSizeF(kCaptionPointSize);
    setFont(captions);

    // Input area.
    generate256Button = MakeButton(tr("Generate 256 X256"), this);
    Place(generate256Button, 120, 6120, 1695, 375);
    generate128Button = MakeButton(tr("Generate 128 X 128"), this);
    Place(generate128Button, 120, 5640, 1695, 375);
    generate64Button = MakeButton(tr("Generate 64 X 64"), this);
    Place(generate64Button, 120, 5160, 1695, 375);
    quitButton = MakeButton(tr("Quit"), this);
    Place(quitButton, 120, 7200, 1695, 375);
    pasteButton = MakeButton(tr("Paste image =>"), this);
    Place(pasteButton, 120, 240, 1695, 375);

    pictureBox = new PictureBox(this);
    Place(pictureBox, kPictureLeftTwips, kPictureTopTwips, 6000, 4500);
    pictureBox->SetBackColor(kPictureBoxBackground);
    pictureBox->SetAutoSize(true);
    pictureBox->SetRoom(QSize(Pixels(kResultsRightTwips) - Pixels(kPictureLeftTwips),
                              Pixels(kResultsBottomTwips) - Pixels(kPictureTopTwips)));
    if (const QImage sample(QStringLiteral(":/assets/sample.png")); !sample.isNull())
        pictureBox->SetPicture(sample);

    invertBox = new WithFocusRing<QCheckBox>(tr("invert"), this);
    Place(invertBox, 120, 720, 1695, 255);
    invertBox->setChecked(false);

    legendBox = new PictureBox(this);
    Place(legendBox, 600, 1200, 660, 1110);
    legendBox->SetBorderWidth(kSunkenBorder);
    legendBox->SetAutoSize(true);
    if (const QImage legend(QStringLiteral(":/assets/legend.png")); !legend.isNull())
        legendBox->SetPicture(legend);

    inputCreditLabel = MakeLabel(this);
    Place(inputCreditLabel, 120, 7680, 1695, 255);
    inputCreditLabel->setText(ProgramTitle());

    descriptionLabel = MakeLabel(this);
    Place(descriptionLabel, 120, 2640, 1575, 2295);
    descriptionLabel->setWordWrap(true);

    // Results area: opaque, so that while it is shown it hides the input
    // area beneath it.
    resultsArea = new QGroupBox(this);
    Place(resultsArea, 120, 120, 12615, 7815);
    resultsArea->setAutoFillBackground(true);

    saveButton = MakeButton(tr("Save Texture"), resultsArea);
    Place(saveButton, 120, 4440, 1455, 375);
    yawSlider = MakeSlider(Qt::Horizontal, 360, resultsArea);
    Place(yawSlider, 4200, 7440, 8055, 255);
    pitchSlider = MakeSlider(Qt::Vertical, 90, resultsArea);
    Place(pitchSlider, 12240, 240, 255, 7215);

    previewBox = new PreviewBox(kPreviewSurfaceSize, resultsArea);
    Place(previewBox, 4200, 240, 8055, 7215);

    newButton = MakeButton(tr("New"), resultsArea);
    Place(newButton, 120, 7320, 1335, 375);

    // The texture's persistent image takes the box's size.
    textureBox = new PictureBox(resultsArea);
    textureBox->SetBackColor(kPictureBoxBackground);
    textureBox->move(Pixels(120), Pixels(240));
    textureBox->SetOuterHeightTwips(3975.0f);
    textureBox->SetOuterWidthTwips(3975.0f);

    resultsCreditLabel = MakeLabel(resultsArea);
    Place(resultsCreditLabel, 2040, 7440, 1455, 255);
    resultsCreditLabel->setText(ProgramTitle());

    statusLabel = MakeLabel(resultsArea);
    Place(statusLabel, 1680, 4560, 2295, 255);
    statusLabel->setFont(StatusFont());

    // The numbered names the controls have always had.
    for (const auto &[control, name] :
         std::initializer_list<std::pair<QWidget *, const char *>>{{resultsArea, "Frame1"},
                                                                   {saveButton, "Command7"},
                                                                   {yawSlider, "HScroll1"},
                                                                   {pitchSlider, "VScroll1"},
                                                                   {previewBox, "Picture3"},
                                                                   {newButton, "Command4"},
                                                                   {textureBox, "Picture2"},
                                                                   {resultsCreditLabel, "Label3"},
                                                                   {statusLabel, "Label1"},
                                                                   {generate256Button, "Command6"},
                                                                   {generate128Button, "Command5"},
                                                                   {generate64Button, "Command3"},
                                                                   {quitButton, "Command2"},
                                                                   {pasteButton, "Command1"},
                                                                   {pictureBox, "Picture1"},
                                                                   {invertBox, "Check1"},
                                                                   {legendBox, "Picture4"},
                                                                   {inputCreditLabel, "Label4"},
                                                                   {descriptionLabel, "Label2"}})
        control->setObjectName(QLatin1String(name));

    // Labels lie on their container's surface, beneath its controls; the
    // sliders lie over the preview's edge.
    Stack({saveButton, yawSlider, pitchSlider, previewBox, newButton, textureBox, resultsCreditLabel, statusLabel});
    Stack({resultsArea, generate256Button, generate128Button, generate64Button, quitButton, pasteButton, pictureBox,
           invertBox, legendBox, inputCreditLabel, descriptionLabel});
}

QString MainWindow::VersionToolTip()
{
    return tr("%1, version %2").arg(QString::fromLatin1(kProgramName), QString::fromLatin1(kShortVersion));
}

QString MainWindow::IdleStatusToolTip()
{
    return tr("Says \"Saved !\" once the texture is written; point here then to see where.");
}

void MainWindow::DescribeControls()
{
    setAccessibleName(QString::fromLatin1(kProgramName));

    pasteButton->setToolTip(tr("Take the picture on the clipboard, or a copied picture file, as the picture to "
                               "convert (Ctrl+V). You can also drop a picture file on the window, or open one "
                               "(Ctrl+O)."));
    invertBox->setToolTip(tr("Tick to turn the relief inside out: dark parts of the picture stand high and light "
                             "parts sink. Takes effect at the next Generate."));
    generate64Button->setToolTip(tr("Make a 64 x 64 sculpt texture and its relief from the picture. This is the "
                                    "size to upload: Second Life builds at most 33 x 33 points from any sculpt map, "
                                    "so 64 x 64 gives the whole shape and is stored without loss."));
    generate128Button->setToolTip(tr("Make a 128 x 128 sculpt texture and its relief from the picture. Second Life "
                                     "stores maps over 128 x 128 lossy when they are uploaded and reads at most "
                                     "128 x 128 of a map, but builds at most 33 x 33 points from any map: "
                                     "64 x 64 gives the same shape, without loss."));
    generate256Button->setToolTip(tr("Make a 256 x 256 sculpt texture and its relief from the picture, for a finer "
                                     "preview. Second Life stores maps over 128 x 128 lossy when they are uploaded, "
                                     "reads at most 128 x 128 of a map and builds at most 33 x 33 points from any "
                                     "map: 64 x 64 gives the same shape, without loss."));
    quitButton->setToolTip(tr("End VELDRAKE (Ctrl+Q). Nothing is asked: save your texture first."));
    DescribePicture();
    pictureBox->setAccessibleName(tr("Picture to convert"));
    legendBox->setToolTip(tr("Light parts of the picture stand high, dark parts lie deep; the other way round "
                             "with invert ticked."));
    legendBox->setAccessibleName(tr("Height legend: light is high, dark is deep"));
    descriptionLabel->setToolTip(tr("Any picture will do: its colours are read as grey, from black, the deepest, "
                                    "to white, the highest."));
    inputCreditLabel->setToolTip(VersionToolTip());

    resultsArea->setToolTip(tr("The result of the last Generate. Press New (Escape) to go back to the picture."));
    textureBox->setToolTip(tr("The sculpt texture: red runs across the shape, green up it, blue is the height. "
                              "Save it and upload it as the sculpt map of a sculpted prim. Right-click it to save "
                              "it where you choose (Ctrl+Shift+S) or to copy it (Ctrl+C)."));
    textureBox->setAccessibleName(tr("Sculpt texture"));
    saveButton->setToolTip(tr("Save the sculpt texture as a 24-bit bitmap named after the date and time, in the "
                              "folder VELDRAKE was started from (Ctrl+S). To choose the folder, the name and the "
                              "format, use Save Texture As (Ctrl+Shift+S)."));
    statusLabel->setToolTip(IdleStatusToolTip());
    previewBox->setToolTip(tr("The relief as a wireframe. Turn it with the slider below, tilt it with the slider "
                              "on the right."));
    previewBox->setAccessibleName(tr("Relief preview"));
    yawSlider->setToolTip(tr("Turn the relief around, 0 to 360 degrees. Arrow keys move it a degree, Page Up and "
                             "Page Down ten, Home and End to either end."));
    yawSlider->setAccessibleName(tr("Turn the view"));
    pitchSlider->setToolTip(tr("Tilt the view, 0 to 90 degrees. Arrow keys move it a degree, Page Up and Page Down "
                               "ten, Home and End to either end."));
    pitchSlider->setAccessibleName(tr("Tilt the view"));
    newButton->setToolTip(tr("Back to the picture, to change it or generate again (Escape)."));
    resultsCreditLabel->setToolTip(VersionToolTip());
}

void MainWindow::DescribePicture()
{
    const QSize size = pictureBox->Image().size();
    const ShownSize &shown = pictureBox->Shown();
    if (shown.Scaled()) {
        //: %1 x %2 is the picture's width and height in pixels, %3 the scale shown, in percent ("17").
        pictureBox->setToolTip(
            tr("The picture to convert: %1 x %2 pixels, shown at %3% to fit. Its grey levels become the heights, "
               "read from the whole picture at its own size. Open one (Ctrl+O), paste one (Ctrl+V), drop a picture "
               "file on the window, or name one at start: veldrake picture.jpg")
                .arg(size.width())
                .arg(size.height())
                .arg(ScalePercent(shown.Scale)));
    } else {
        //: %1 x %2 is the picture's width and height in pixels.
        pictureBox->setToolTip(
            tr("The picture to convert: %1 x %2 pixels, shown at its own size. Its grey levels become the "
               "heights. Open one (Ctrl+O), paste one (Ctrl+V), drop a picture file on the window, or name one at "
               "start: veldrake picture.jpg")
                .arg(size.width())
                .arg(size.height()));
    }
}

void MainWindow::ArrangeFocus()
{
    // Scroll bars take no focus by default; these are the view's controls
    // and answer the arrow keys, Page Up/Down and Home/End.
    yawSlider->setFocusPolicy(Qt::StrongFocus);
    pitchSlider->setFocusPolicy(Qt::StrongFocus);
    yawSlider->installEventFilter(this);
    pitchSlider->installEventFilter(this);

    // Tab runs down the input area's column of controls, then through the
    // results area: its column of buttons, then the view's two sliders.
    // Controls out of sight are passed over.
    const std::initializer_list<QWidget *> order{pasteButton,       invertBox,  generate64Button, generate128Button,
                                                 generate256Button, quitButton, saveButton,       newButton,
                                                 yawSlider,         pitchSlider};
    for (auto it = order.begin(); std::next(it) != order.end(); ++it)
        setTabOrder(*it, *std::next(it));

    resultsArea->installEventFilter(this);
    FollowResultsArea(!resultsArea->isHidden());
}

void MainWindow::FollowResultsArea(bool shown)
{
    for (QWidget *control : std::initializer_list<QWidget *>{pasteButton, invertBox, generate64Button,
                                                             generate128Button, generate256Button, quitButton})
        control->setFocusPolicy(shown ? Qt::NoFocus : Qt::StrongFocus);
    pasteKey->setEnabled(!shown);
    openKey->setEnabled(!shown);

    // A focus left on a covered button, or in the hidden results, moves to
    // the first control in sight.
    QWidget *focused = focusWidget();
    const bool focusInResults = focused != nullptr && resultsArea->isAncestorOf(focused);
    if (shown && !focusInResults)
        saveButton->setFocus(Qt::OtherFocusReason);
    else if (!shown && (focused == nullptr || focusInResults))
        pasteButton->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == yawSlider || watched == pitchSlider) && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (const std::optional<QAbstractSlider::SliderAction> action = SliderActionForKey(*key)) {
            static_cast<QScrollBar *>(watched)->triggerAction(*action);
            return true;
        }
    }
    if (watched == resultsArea) {
        if (event->type() == QEvent::ShowToParent) {
            FollowResultsArea(true);
        } else if (event->type() == QEvent::HideToParent) {
            FollowResultsArea(false);
            emit ResultsPutAway();
        }
    }
    if ((watched == textureBox || watched == previewBox) && event->type() == QEvent::ContextMenu) {
        OfferResultCommands(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    if (watched == pictureBox && event->type() == QEvent::ContextMenu) {
        OfferPictureCommands(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::ConnectControls()
{
    connect(invertBox, &QCheckBox::toggled, this, &MainWindow::OnInvertToggled);
    connect(pasteButton, &QPushButton::clicked, this, &MainWindow::OnPasteClicked);
    connect(quitButton, &QPushButton::clicked, this, &MainWindow::OnQuitClicked);
    connect(generate64Button, &QPushButton::clicked, this, &MainWindow::OnGenerate64Clicked);
    connect(newButton, &QPushButton::clicked, this, &MainWindow::OnNewClicked);
    connect(generate128Button, &QPushButton::clicked, this, &MainWindow::OnGenerate128Clicked);
    connect(generate256Button, &QPushButton::clicked, this, &MainWindow::OnGenerate256Clicked);
    connect(saveButton, &QPushButton::clicked, this, &MainWindow::OnSaveClicked);
    connect(yawSlider, &QScrollBar::valueChanged, this, &MainWindow::OnYawSliderChanged);
    connect(pitchSlider, &QScrollBar::valueChanged, this, &MainWindow::OnPitchSliderChanged);

    // Qt passes over a shortcut whose widget is hidden, so the results
    // area's keys live on it; "Paste image =>" lies on the window itself
    // and its key is switched with the results area (FollowResultsArea).
    // The keys are named outright: the desktop's standard keys differ
    // between desktops, and some have none for Quit.
    // Open is the desktop's own key, Ctrl+O on every desktop.
    pasteKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_V), this);
    openKey = new QShortcut(QKeySequence(QKeySequence::Open), this);
    saveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), resultsArea);
    saveAsKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), resultsArea);
    copyKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_C), resultsArea);
    newKey = new QShortcut(QKeySequence(Qt::Key_Escape), resultsArea);
    quitKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    for (QShortcut *key : {pasteKey, openKey, saveKey, saveAsKey, copyKey, newKey, quitKey}) {
        // A held key must not paste or save over and over.
        key->setAutoRepeat(false);
        key->setContext(Qt::WindowShortcut);
    }
    connect(pasteKey, &QShortcut::activated, this, &MainWindow::OnPasteClicked);
    connect(openKey, &QShortcut::activated, this, &MainWindow::OpenPicture);
    connect(saveKey, &QShortcut::activated, this, &MainWindow::OnSaveClicked);
    connect(saveAsKey, &QShortcut::activated, this, &MainWindow::SaveTextureAs);
    connect(copyKey, &QShortcut::activated, this, &MainWindow::CopyTexture);
    connect(newKey, &QShortcut::activated, this, &MainWindow::OnNewClicked);
    connect(quitKey, &QShortcut::activated, this, &MainWindow::OnQuitClicked);

    // The in-world window follows every texture, with the picture and the
    // "invert" it was made with, and is emptied when the results go out of
    // view; until it is made, what it is to follow is kept for it. F3 lives
    // on the results area, as Ctrl+S does.
    connect(this, &MainWindow::TextureDrawn, this, [this](const QImage &texture) {
        if (inWorld_)
            inWorld_->ShowGeneration(texture, pictureBox->Image(), state_.Model.InvertHeights);
        else
            inWorldPending_ = Generation{texture, pictureBox->Image(), state_.Model.InvertHeights};
    });
    connect(this, &MainWindow::ResultsPutAway, this, [this] {
        if (inWorld_)
            inWorld_->Withdraw();
        else
            inWorldPending_.reset();
    });
    inWorldKey = new QShortcut(QKeySequence(Qt::Key_F3), resultsArea);
    inWorldKey->setAutoRepeat(false);
    inWorldKey->setContext(Qt::WindowShortcut);
    connect(inWorldKey, &QShortcut::activated, this, &MainWindow::ShowInWorldShape);
    textureBox->installEventFilter(this);
    previewBox->installEventFilter(this);
    pictureBox->installEventFilter(this);
}

namespace {

// A passing menu, gone once it closes.
QMenu *PassingMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

// An entry that shows the key standing for it; the key itself is the
// window's, so the entry only names it.
QAction *AddEntry(QMenu *menu, const QString &text, const QKeySequence &key)
{
    QAction *entry = menu->addAction(text);
    entry->setShortcut(key);
    entry->setShortcutVisibleInContextMenu(true);
    return entry;
}

} // namespace

void MainWindow::OfferResultCommands(QPoint where)
{
    QMenu *menu = PassingMenu(this);
    connect(AddEntry(menu, tr("Save Texture As..."), saveAsKey->key()), &QAction::triggered, this,
            &MainWindow::SaveTextureAs);
    connect(AddEntry(menu, tr("Copy Texture"), copyKey->key()), &QAction::triggered, this, &MainWindow::CopyTexture);
    menu->addSeparator();
    connect(AddEntry(menu, tr("Show the in-world shape"), inWorldKey->key()), &QAction::triggered, this,
            &MainWindow::ShowInWorldShape);
    menu->popup(where);
}

void MainWindow::OfferPictureCommands(QPoint where)
{
    QMenu *menu = PassingMenu(this);
    connect(AddEntry(menu, tr("Open picture..."), openKey->key()), &QAction::triggered, this, &MainWindow::OpenPicture);
    connect(AddEntry(menu, tr("Paste image"), pasteKey->key()), &QAction::triggered, this, &MainWindow::OnPasteClicked);
    menu->popup(where);
}

InWorldWindow *MainWindow::InWorld()
{
    // Made when first needed rather than with this window: building it
    // takes a good part of the time the window needs to come up.
    if (!inWorld_) {
        inWorld_ = std::make_unique<InWorldWindow>(services_);
        if (inWorldPending_)
            inWorld_->ShowGeneration(inWorldPending_->Texture, inWorldPending_->Picture, inWorldPending_->Invert);
        inWorldPending_.reset();
    }
    return inWorld_.get();
}

void MainWindow::ShowInWorldShape()
{
    InWorld(); // made, if this is the first time
    if (!inWorldPlaced_ && inWorld_->RestoreRememberedPlace()) {
        // Where the builder left it in an earlier run.
        inWorldPlaced_ = true;
    } else if (!inWorldPlaced_) {
        // The first time, beside this window where the screen has room.
        inWorldPlaced_ = true;
        inWorld_->adjustSize();
        if (const QScreen *screen = this->screen()) {
            const QRect room = screen->availableGeometry();
            const QRect here = frameGeometry();
            QPoint at(here.right() + 1, here.top());
            at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - inWorld_->frameGeometry().width())));
            at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - inWorld_->frameGeometry().height())));
            inWorld_->move(at);
        }
    }
    inWorld_->Present();
}

void MainWindow::OnLoad()
{
    descriptionLabel->setText(
        tr("This tool generates the embossed model and the Second Life sculpties texture from the picture of "
           "your choice. Your picture will be interpreted as a grey scale."));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    OnTerminate();
}

} // namespace veldrake
