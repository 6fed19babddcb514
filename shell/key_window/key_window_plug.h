// Plugs the key assignment window into the calculator's window registry: its menu item and
// the keypad's key-setting key open it from now on.
#pragma once

namespace nubra {

class CalculatorMenus;
class TfrmMain;

void PlugKeyAssignmentWindow(CalculatorMenus& menus, TfrmMain& main);

}  // namespace nubra
