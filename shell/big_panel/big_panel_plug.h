// Plugs the enlarged display into the calculator's window registry: F3, the menu item and
// operation code 24 open and close it from now on.
#pragma once

namespace nubra {

class CalculatorMenus;
class TfrmMain;

void PlugBigPanel(CalculatorMenus& menus, TfrmMain& main);

}  // namespace nubra
