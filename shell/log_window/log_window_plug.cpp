/*
 * Registers a factory that builds the log window on demand; it captures both arguments by
 * reference, so they must outlive the registration.
 */
#include "shell/log_window/log_window_plug.h"

#include "shell/log_window/log_window.h"
#include "shell/menus/calculator_menus.h"
#include "shell/ui/main_window.h"
#include "shell/windows/window_kinds.h"

namespace nubra {

void PlugLogWindow(CalculatorMenus& menus, TfrmMain& main) {
    menus.PlugWindow(window::kLogViewer, [&menus, &main]() -> QWidget* { return new TfrmLogView(main, menus.Registry()); });
}

}  // namespace nubra
