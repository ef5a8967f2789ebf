// Speed of a slider step in the window, on Qt's offscreen platform: from the
// new position to the window's pixels, as a builder dragging the slider waits
// for it.

#include "app/commands.h"
#include "app/main_window.h"
#include "model/model_state.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QWidget>

#include <cstdlib>
#include <memory>

namespace {

using namespace veldrake;

Services QuietServices()
{
    Services services = DefaultServices();
    services.endProgram = [](int) {};
    services.tellBuilder = [](QWidget *, const QString &) {};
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
