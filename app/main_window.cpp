#include "main_window.h"

#include "model/height_sampling.h"
#include "preview/wireframe.h"
#include "veldrake_version.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QtGlobal>
#include <QRect>
#include <QSize>
#include <Qt>

#include <cmath>
#include <initializer_list>
#include <iterator>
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
    auto *button = new QPushButton(caption, parent);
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
    auto *slider = new QScrollBar(orientation, parent);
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

} // namespace

MainWindow::MainWindow(ModelState &state, Services services)
    : QWidget(nullptr), state_(state), services_(std::move(services))
{
    setObjectName(QStringLiteral("Form1"));
    RegisterAssets();
    BuildControls();
    ConnectControls();
    OnLoad();
}

void MainWindow::BuildControls()
{
    setWindowTitle(QStringLiteral("Result"));
    setWindowIcon(QIcon(QStringLiteral(":/assets/veldrake.ico")));
    resize(Pixels(kClientWidthTwips), Pixels(kClientHeightTwips));
    // The captions were sized for a small dialog font; at the desktop's usual
    // 9 or 10 points "Generate 128 X 128" would not fit its button.
    QFont captions = font();
    captions.setPointSizeF(kCaptionPointSize);
    setFont(captions);

    // Input area.
    generate256Button = MakeButton(QStringLiteral("Generate 256 X256"), this);
    Place(generate256Button, 120, 6120, 1695, 375);
    generate128Button = MakeButton(QStringLiteral("Generate 128 X 128"), this);
    Place(generate128Button, 120, 5640, 1695, 375);
    generate64Button = MakeButton(QStringLiteral("Generate 64 X 64"), this);
    Place(generate64Button, 120, 5160, 1695, 375);
    quitButton = MakeButton(QStringLiteral("Quit"), this);
    Place(quitButton, 120, 7200, 1695, 375);
    pasteButton = MakeButton(QStringLiteral("Paste image =>"), this);
    Place(pasteButton, 120, 240, 1695, 375);

    pictureBox = new PictureBox(this);
    Place(pictureBox, 1920, 240, 6000, 4500);
    pictureBox->SetBackColor(kPictureBoxBackground);
    pictureBox->SetAutoSize(true);
    if (const QImage sample(QStringLiteral(":/assets/sample.png")); !sample.isNull())
        pictureBox->SetPicture(sample);

    invertBox = new QCheckBox(QStringLiteral("invert"), this);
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

    saveButton = MakeButton(QStringLiteral("Save Texture"), resultsArea);
    Place(saveButton, 120, 4440, 1455, 375);
    yawSlider = MakeSlider(Qt::Horizontal, 360, resultsArea);
    Place(yawSlider, 4200, 7440, 8055, 255);
    pitchSlider = MakeSlider(Qt::Vertical, 90, resultsArea);
    Place(pitchSlider, 12240, 240, 255, 7215);

    previewBox = new PreviewBox(kPreviewSurfaceSize, resultsArea);
    Place(previewBox, 4200, 240, 8055, 7215);

    newButton = MakeButton(QStringLiteral("New"), resultsArea);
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
    for (const auto &[control, name] : std::initializer_list<std::pair<QWidget *, const char *>>{
             {resultsArea, "Frame1"},       {saveButton, "Command7"},
             {yawSlider, "HScroll1"},       {pitchSlider, "VScroll1"},
             {previewBox, "Picture3"},      {newButton, "Command4"},
             {textureBox, "Picture2"},      {resultsCreditLabel, "Label3"},
             {statusLabel, "Label1"},       {generate256Button, "Command6"},
             {generate128Button, "Command5"}, {generate64Button, "Command3"},
             {quitButton, "Command2"},      {pasteButton, "Command1"},
             {pictureBox, "Picture1"},      {invertBox, "Check1"},
             {legendBox, "Picture4"},       {inputCreditLabel, "Label4"},
             {descriptionLabel, "Label2"}})
        control->setObjectName(QLatin1String(name));

    // Labels lie on their container's surface, beneath its controls; the
    // sliders lie over the preview's edge.
    Stack({saveButton, yawSlider, pitchSlider, previewBox, newButton, textureBox, resultsCreditLabel, statusLabel});
    Stack({resultsArea, generate256Button, generate128Button, generate64Button, quitButton, pasteButton, pictureBox, invertBox, legendBox, inputCreditLabel,
           descriptionLabel});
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
}

void MainWindow::OnLoad()
{
    descriptionLabel->setText(QStringLiteral(
        "This tool generates the embossed model and the Second Life sculpties texture from the picture of "
        "your choice. Your picture will be interpreted as a grey scale."));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    OnTerminate();
}

} // namespace veldrake
