#pragma once
// Start-up of the program. The handlers of the window's controls are
// members of MainWindow and live in commands.cpp.

#include "app/main_window.h"
#include "model/model_state.h"

#include <QString>

#include <memory>

namespace veldrake {

// Writes the start values of `state`, creates the window (hidden, Load run),
// positions both sliders, which redraws the preview twice while the window
// is still hidden, titles and shows the window and returns it. `state` must
// outlive the window. A `picture` file, when given, is opened once the
// window is first in view, as a paste of that file would open it.
[[nodiscard]] std::unique_ptr<MainWindow> StartUp(ModelState &state, Services services = DefaultServices(),
                                                  const QString &picture = QString());

} // namespace veldrake
