// Plugs the log viewer into the calculator's window registry: F4, the menu item and the tape
// window's button open it from now on.
#pragma once

namespace nubra {

class CalculatorMenus;
class TfrmMain;

void PlugLogWindow(CalculatorMenus& menus, TfrmMain& main);

}  // namespace nubra
