// Plugs the tape window into the calculator's window registry: F1, the menu item and the
// tape key open it from now on. Its cursor and place are kept while it is closed.
#pragma once

namespace nubra {

class CalculatorMenus;
class TfrmMain;

void PlugTapeWindow(CalculatorMenus& menus, TfrmMain& main);

}  // namespace nubra
