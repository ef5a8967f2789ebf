#include "main_window.h"

#include "model/height_sampling.h"
#include "preview/wireframe.h"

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

Form1::Form1(ModelState &state, Services services)
    : QWidget(nullptr), state_(state), services_(std::move(services))
{
    setObjectName(QStringLiteral("Form1"));
    RegisterAssets();
    BuildControls();
    ConnectControls();
    Form_Load();
}

void Form1::BuildControls()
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
    Command6 = MakeButton(QStringLiteral("Generate 256 X256"), this);
    Place(Command6, 120, 6120, 1695, 375);
    Command5 = MakeButton(QStringLiteral("Generate 128 X 128"), this);
    Place(Command5, 120, 5640, 1695, 375);
    Command3 = MakeButton(QStringLiteral("Generate 64 X 64"), this);
    Place(Command3, 120, 5160, 1695, 375);
    Command2 = MakeButton(QStringLiteral("Quit"), this);
    Place(Command2, 120, 7200, 1695, 375);
    Command1 = MakeButton(QStringLiteral("Paste image =>"), this);
    Place(Command1, 120, 240, 1695, 375);

    Picture1 = new PictureBox(this);
    Place(Picture1, 1920, 240, 6000, 4500);
    Picture1->SetBackColor(kPictureBoxBackground);
    Picture1->SetAutoSize(true);
    if (const QImage sample(QStringLiteral(":/assets/sample.png")); !sample.isNull())
        Picture1->SetPicture(sample);

    Check1 = new QCheckBox(QStringLiteral("invert"), this);
    Place(Check1, 120, 720, 1695, 255);
    Check1->setChecked(false);

    Picture4 = new PictureBox(this);
    Place(Picture4, 600, 1200, 660, 1110);
    Picture4->SetBorderWidth(kSunkenBorder);
    Picture4->SetAutoSize(true);
    if (const QImage legend(QStringLiteral(":/assets/legend.png")); !legend.isNull())
        Picture4->SetPicture(legend);

    Label4 = MakeLabel(this);
    Place(Label4, 120, 7680, 1695, 255);
    Label4->setText(QStringLiteral("VELDRAKE 1.0"));

    Label2 = MakeLabel(this);
    Place(Label2, 120, 2640, 1575, 2295);
    Label2->setWordWrap(true);

    // Results area: opaque, so that while it is shown it hides the input
    // area beneath it.
    Frame1 = new QGroupBox(this);
    Place(Frame1, 120, 120, 12615, 7815);
    Frame1->setAutoFillBackground(true);

    Command7 = MakeButton(QStringLiteral("Save Texture"), Frame1);
    Place(Command7, 120, 4440, 1455, 375);
    HScroll1 = MakeSlider(Qt::Horizontal, 360, Frame1);
    Place(HScroll1, 4200, 7440, 8055, 255);
    VScroll1 = MakeSlider(Qt::Vertical, 90, Frame1);
    Place(VScroll1, 12240, 240, 255, 7215);

    Picture3 = new PreviewBox(kPreviewSurfaceSize, Frame1);
    Place(Picture3, 4200, 240, 8055, 7215);

    Command4 = MakeButton(QStringLiteral("New"), Frame1);
    Place(Command4, 120, 7320, 1335, 375);

    // The texture's persistent image takes the box's size.
    Picture2 = new PictureBox(Frame1);
    Picture2->SetBackColor(kPictureBoxBackground);
    Picture2->move(Pixels(120), Pixels(240));
    Picture2->SetOuterHeightTwips(3975.0f);
    Picture2->SetOuterWidthTwips(3975.0f);

    Label3 = MakeLabel(Frame1);
    Place(Label3, 2040, 7440, 1455, 255);
    Label3->setText(QStringLiteral("VELDRAKE 1.0"));

    Label1 = MakeLabel(Frame1);
    Place(Label1, 1680, 4560, 2295, 255);
    Label1->setFont(StatusFont());

    // Labels lie on their container's surface, beneath its controls; the
    // sliders lie over the preview's edge.
    Stack({Command7, HScroll1, VScroll1, Picture3, Command4, Picture2, Label3, Label1});
    Stack({Frame1, Command6, Command5, Command3, Command2, Command1, Picture1, Check1, Picture4, Label4,
           Label2});
}

void Form1::ConnectControls()
{
    connect(Check1, &QCheckBox::toggled, this, &Form1::Check1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Form1::Command7_Click);
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form1::HScroll1_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &Form1::VScroll1_Change);
}

void Form1::Form_Load()
{
    Label2->setText(QStringLiteral(
        "This tool generates the embossed model and the Second Life sculpties texture from the picture of "
        "your choice. Your picture will be interpreted as a grey scale."));
}

void Form1::closeEvent(QCloseEvent *event)
{
    event->accept();
    Form_Terminate();
}

} // namespace veldrake
