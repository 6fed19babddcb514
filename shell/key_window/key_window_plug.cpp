/*
 * Registers under the key assignment kind a factory that builds a new TfrmKeySet whenever it is
 * called, capturing menus and main by reference.
 */
#include "shell/key_window/key_window_plug.h"

#include "shell/key_window/key_window.h"
#include "shell/menus/calculator_menus.h"
#include "shell/ui/main_window.h"
#include "shell/windows/window_kinds.h"

namespace nubra {

void PlugKeyAssignmentWindow(CalculatorMenus& menus, TfrmMain& main) {
    menus.PlugWindow(window::kKeyAssignment, [&menus, &main]() -> QWidget* { return new TfrmKeySet(main, menus.Registry()); });
}

}  // namespace nubra
