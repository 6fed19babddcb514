// Gives the calculator its formula window: the menu item, F2 from every window, F8 and the
// reopening at start open it through the window registry.
#pragma once

namespace nubra {

class CalculatorMenus;
class TfrmMain;

void PlugFormulaWindow(CalculatorMenus& menus, TfrmMain& mainWindow);

}  // namespace nubra
