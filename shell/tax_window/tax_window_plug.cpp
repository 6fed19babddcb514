/*
 * Registers a factory that builds a fresh tax-rate window on each call; it holds menus and main by
 * reference, so both must outlive it.
 */
#include "shell/tax_window/tax_window_plug.h"

#include "shell/menus/calculator_menus.h"
#include "shell/tax_window/tax_window.h"
#include "shell/ui/main_window.h"
#include "shell/windows/window_kinds.h"

namespace nubra {

void PlugTaxRateWindow(CalculatorMenus& menus, TfrmMain& main) {
    menus.PlugWindow(window::kTaxRates, [&menus, &main]() -> QWidget* {
        return new TfrmZeiritu(main.State(), menus.Registry(), &main);
    });
}

}  // namespace nubra
