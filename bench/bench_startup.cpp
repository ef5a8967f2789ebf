// How long the window takes to come up, against a toolkit window with the
// same widgets and none of our code behind them. One run is one start:
//
//   veldrake-bench-startup veldrake|toolkit
//
// starts the application, builds either VELDRAKE's window (as the program
// does) or the plain one, and ends as soon as the first frame of a window
// has been painted, printing the milliseconds from the start of main to
// then. Both ways live in this one program, so that loading it costs them
// the same; bench/startup_speed.sh runs it many times in turn under Xvfb
// and takes the medians.

#include "app/commands.h"
#include "app/main_window.h"
#include "files/picture_file.h"
#include "model/model_state.h"
#include "veldrake_version.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

static void RegisterPictures()
{
    Q_INIT_RESOURCE(assets);
}

namespace {

QElapsedTimer sinceMain;

// Ends the run once the first frame of a top-level window is painted: the
// paint event comes first, the rest of the frame (the children, the copy to
// the screen) follows within the same turn of the event loop.
class FirstFrame : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                std::printf("%.3f\n", static_cast<double>(sinceMain.nsecsElapsed()) / 1e6);
                std::fflush(stdout);
                std::_Exit(0); // the same for both ways: no tearing down
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

int Pixels(int twips)
{
    return static_cast<int>(std::lround(static_cast<float>(twips) / 15.0f));
}

void Place(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(Pixels(left), Pixels(top), Pixels(width), Pixels(height));
}

QPushButton *Button(const char *caption, QWidget *parent, int left, int top, int width, int height)
{
    auto *button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setAutoDefault(false);
    Place(button, left, top, width, height);
    return button;
}

QLabel *Label(const QString &text, QWidget *parent, int left, int top, int width, int height)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(label, left, top, width, height);
    return label;
}

QLabel *Picture(const QImage &image, QWidget *parent, int left, int top)
{
    auto *picture = new QLabel(parent);
    picture->setPixmap(QPixmap::fromImage(image));
    picture->move(Pixels(left), Pixels(top));
    picture->resize(image.size());
    return picture;
}

QScrollBar *Slider(Qt::Orientation orientation, int maximum, QWidget *parent)
{
    auto *slider = new QScrollBar(orientation, parent);
    slider->setRange(0, maximum);
    slider->setPageStep(10);
    slider->setTracking(false);
    return slider;
}

// The window's widgets as the toolkit gives them: the same kinds, captions,
// pictures, fonts and places, the results area hidden.
std::unique_ptr<QWidget> ToolkitWindow()
{
    RegisterPictures();
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("VELDRAKE 1.0"));
    window->setWindowIcon(QIcon(QStringLiteral(":/assets/veldrake.ico")));
    window->resize(Pixels(12885), Pixels(8085));
    QFont captions = window->font();
    captions.setPointSizeF(8.0);
    window->setFont(captions);

    auto *results = new QGroupBox(window.get());
    Place(results, 120, 120, 12615, 7815);
    results->setAutoFillBackground(true);
    Button("Save Texture", results, 120, 4440, 1455, 375);
    Place(Slider(Qt::Horizontal, 360, results), 4200, 7440, 8055, 255);
    Place(Slider(Qt::Vertical, 90, results), 12240, 240, 255, 7215);
    QImage preview(533, 477, QImage::Format_RGB32);
    preview.fill(Qt::black);
    Picture(preview, results, 4200, 240)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Button("New", results, 120, 7320, 1335, 375);
    QImage texture(265, 265, QImage::Format_RGB32);
    texture.fill(Qt::white);
    Picture(texture, results, 120, 240);
    Label(QStringLiteral("VELDRAKE 1.0"), results, 2040, 7440, 1455, 255);
    QFont status = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    status.setPointSizeF(9.75);
    status.setWeight(QFont::Bold);
    Label(QString(), results, 1680, 4560, 2295, 255)->setFont(status);

    Button("Generate 256 X256", window.get(), 120, 6120, 1695, 375);
    Button("Generate 128 X 128", window.get(), 120, 5640, 1695, 375);
    Button("Generate 64 X 64", window.get(), 120, 5160, 1695, 375);
    Button("Quit", window.get(), 120, 7200, 1695, 375);
    Button("Paste image =>", window.get(), 120, 240, 1695, 375);
    Picture(QImage(QStringLiteral(":/assets/sample.png")), window.get(), 1920, 240);
    Place(new QCheckBox(QStringLiteral("invert"), window.get()), 120, 720, 1695, 255);
    Picture(QImage(QStringLiteral(":/assets/legend.png")), window.get(), 600, 1200)
        ->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label(QStringLiteral("VELDRAKE 1.0"), window.get(), 120, 7680, 1695, 255);
    Label(QStringLiteral("This tool generates the embossed model and the Second Life sculpties texture from the "
                         "picture of your choice. Your picture will be interpreted as a grey scale."),
          window.get(), 120, 2640, 1575, 2295)
        ->setWordWrap(true);
    results->hide();
    window->show();
    return window;
}

} // namespace

int main(int argc, char **argv)
{
    sinceMain.start();
    const bool ours = argc == 2 && std::strcmp(argv[1], "veldrake") == 0;
    if (!ours && !(argc == 2 && std::strcmp(argv[1], "toolkit") == 0)) {
        std::fprintf(stderr, "usage: veldrake-bench-startup veldrake|toolkit\n");
        return 2;
    }
    QApplication app(argc, argv);
    FirstFrame firstFrame;
    app.installEventFilter(&firstFrame);
    std::unique_ptr<QWidget> toolkit;
    std::unique_ptr<veldrake::MainWindow> window;
    veldrake::ModelState state;
    if (ours) {
        // As the program starts, after reading its command line.
        QApplication::setApplicationName(QString::fromLatin1(veldrake::kProgramName));
        QApplication::setApplicationVersion(QString::fromLatin1(veldrake::kVersion));
        QImageReader::setAllocationLimit(veldrake::kPictureAllocationLimitMB);
        window = veldrake::StartUp(state, veldrake::DefaultServices());
    } else {
        toolkit = ToolkitWindow();
    }
    return QApplication::exec();
}
