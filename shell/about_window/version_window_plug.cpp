/*
 * Hands the menus a factory for the version window; it captures both arguments by reference, so
 * they must outlive its last call.
 */
#include "shell/about_window/version_window_plug.h"

#include "shell/about_window/version_window.h"
#include "shell/menus/calculator_menus.h"
#include "shell/ui/main_window.h"
#include "shell/windows/window_kinds.h"

namespace nubra {

void PlugVersionWindow(CalculatorMenus& menus, TfrmMain& main) {
    menus.PlugWindow(window::kVersion, [&menus, &main]() -> QWidget* {
        return new TfrmVer(main.State(), menus.Registry(), &main);
    });
}

}  // namespace nubra
