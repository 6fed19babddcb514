/*
 * Registers a factory whose lambda shares one TapeWindowMemory, so each new window picks up where
 * the last left off; menus and main must outlive it.
 */
#include "shell/tape_window/tape_window_plug.h"

#include <memory>

#include "shell/menus/calculator_menus.h"
#include "shell/tape_window/tape_window.h"
#include "shell/ui/main_window.h"
#include "shell/windows/window_kinds.h"

namespace nubra {

void PlugTapeWindow(CalculatorMenus& menus, TfrmMain& main) {
    auto memory = std::make_shared<TapeWindowMemory>();
    menus.PlugWindow(window::kTape, [&menus, &main, memory]() -> QWidget* {
        return new TfrmKenzan(main, menus.Registry(), memory);
    });
}

}  // namespace nubra
