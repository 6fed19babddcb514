/*
 * Registers a factory that builds a new formula window whenever it is called.
 */
#include "shell/formula_window/formula_window_plug.h"

#include "shell/formula_window/formula_window.h"
#include "shell/menus/calculator_menus.h"
#include "shell/ui/main_window.h"
#include "shell/windows/window_kinds.h"

namespace nubra {

void PlugFormulaWindow(CalculatorMenus& menus, TfrmMain& mainWindow) {
    // The factory holds both arguments by reference, so they must outlive its last call.
    menus.PlugWindow(window::kFormula, [&menus, &mainWindow]() -> QWidget* {
        return new TfrmSushiki(mainWindow.State(), menus.Registry(), &mainWindow);
    });
}

}  // namespace nubra
