// Speed of a slider step in the window, and of a drag step in the in-world
// window, on Qt's offscreen platform: from the new position to the window's
// pixels, as a builder dragging the slider or the shape waits for it.

#include "app/commands.h"
#include "app/inworld_window.h"
#include "app/main_window.h"
#include "model/model_state.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace veldrake;

Services QuietServices()
{
    Services services = DefaultServices();
    services.EndProgram = [](int) {};
    services.TellBuilder = [](QWidget *, const QString &) {};
    return services;
}

// One step of the horizontal slider after a 256 x 256 generation, then every
// paint the step caused, until the window is up to date.
void SliderStep(benchmark::State &bench)
{
    ModelState state;
    const std::unique_ptr<MainWindow> window = StartUp(state, QuietServices());
    window->generate256Button->click();
    QCoreApplication::processEvents();

    int step = 0;
    for (auto _ : bench) {
        window->yawSlider->setValue(200 + step++ % 100);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(SliderStep)->Unit(benchmark::kMillisecond);

// The same step's painting alone: the thumb moves and the preview is shown
// again, with the drawing of the relief left out.
void SliderStepPaintOnly(benchmark::State &bench)
{
    ModelState state;
    const std::unique_ptr<MainWindow> window = StartUp(state, QuietServices());
    window->generate256Button->click();
    QCoreApplication::processEvents();
    // The slider moves without running its handler, and the preview is shown
    // again as a redraw would show it.
    window->yawSlider->blockSignals(true);

    int step = 0;
    for (auto _ : bench) {
        window->yawSlider->setValue(200 + step++ % 100);
        window->previewBox->Redraw([](PreviewCanvas &) {});
        QCoreApplication::processEvents();
    }
}
BENCHMARK(SliderStepPaintOnly)->Unit(benchmark::kMillisecond);

// One step of a drag in the in-world window, open beside a 256 x 256
// generation at level 3, without and with the wire: the mouse moves three
// pixels with the button held, the shape is turned and shaded into a new
// image, and the picture is painted, until the window is up to date. The
// window is 640 x 600, or sized so that its picture has `pictureSize`.
void InWorldDragStep(benchmark::State &bench, QSize pictureSize, bool wire)
{
    ModelState state;
    const std::unique_ptr<MainWindow> window = StartUp(state, QuietServices());
    window->generate256Button->click();
    window->ShowInWorldShape();
    InWorldWindow *inWorld = window->InWorld();
    inWorld->resize(640, 600);
    inWorld->wireBox->setChecked(wire);
    QCoreApplication::processEvents();
    ShadedPicture *picture = inWorld->picture;
    if (!pictureSize.isEmpty()) {
        // The controls around the picture keep their size.
        inWorld->resize(inWorld->size() + pictureSize - picture->size());
        QCoreApplication::processEvents();
    }
    if (!inWorld->Shape() || inWorld->Level() != 3 || picture->Picture().isNull()) {
        bench.SkipWithError("the in-world window shows no level 3 shape");
        return;
    }
    if (!pictureSize.isEmpty() && picture->size() != pictureSize) {
        bench.SkipWithError("the in-world picture does not take the size asked for");
        return;
    }

    const QPoint start(picture->width() / 4, picture->height() / 2);
    const auto send = [picture](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(picture->mapToGlobal(at)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &event);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    int step = 0;
    for (auto _ : bench) {
        // Across half the picture and back to the start, three pixels a step.
        send(QEvent::MouseMove, start + QPoint(3 * (++step % 100), 0), Qt::NoButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    send(QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    bench.counters["width"] = picture->width();
    bench.counters["height"] = picture->height();
}

// "InWorldDragStep/wire:N" in the 640 x 600 window, and
// "InWorldDragStep/3840x2080/wire:N" with the picture filling a 4K screen.
[[maybe_unused]] const bool kDragStepsRegistered = [] {
    for (const QSize size : {QSize(), QSize(3840, 2080)})
        for (const bool wire : {false, true}) {
            const std::string sizeName = size.isEmpty()
                ? std::string()
                : std::to_string(size.width()) + "x" + std::to_string(size.height()) + "/";
            benchmark::RegisterBenchmark(("InWorldDragStep/" + sizeName + "wire:" + (wire ? "1" : "0")).c_str(),
                                         InWorldDragStep, size, wire)
                ->Unit(benchmark::kMillisecond);
        }
    return true;
}();

} // namespace

int main(int argc, char **argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
