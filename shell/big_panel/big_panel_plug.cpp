/*
 * Hands the menus a factory that builds the panel when called; it captures both arguments by
 * reference, so they must outlive it.
 */
#include "shell/big_panel/big_panel_plug.h"

#include "shell/big_panel/big_panel.h"
#include "shell/menus/calculator_menus.h"
#include "shell/ui/main_window.h"
#include "shell/windows/window_kinds.h"

namespace nubra {

void PlugBigPanel(CalculatorMenus& menus, TfrmMain& main) {
    menus.PlugWindow(window::kEnlargedDisplay,
                     [&menus, &main]() -> QWidget* { return new TfrmBigPanel(main, menus.Registry()); });
}

}  // namespace nubra
