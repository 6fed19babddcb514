// Plugs the version window into the calculator's window registry: its menu item opens and
// closes it from now on.
#pragma once

namespace nubra {

class CalculatorMenus;
class TfrmMain;

void PlugVersionWindow(CalculatorMenus& menus, TfrmMain& main);

}  // namespace nubra
