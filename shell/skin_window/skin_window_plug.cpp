/*
 * Gives the menus a factory that builds the chooser when called. It holds both arguments by
 * reference, so they must outlive its last call.
 */
#include "shell/skin_window/skin_window_plug.h"

#include "shell/menus/calculator_menus.h"
#include "shell/skin_window/skin_window.h"
#include "shell/ui/main_window.h"
#include "shell/windows/window_kinds.h"

namespace nubra {

void PlugSkinChooser(CalculatorMenus& menus, TfrmMain& main) {
    menus.PlugWindow(window::kSkinChooser,
                     [&menus, &main]() -> QWidget* { return new TfrmSkinCh(main, menus.Registry()); });
}

}  // namespace nubra
