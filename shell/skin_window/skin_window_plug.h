// Plugs the skin chooser into the calculator's window registry: F6 and the menu item open it.
#pragma once

namespace nubra {

class CalculatorMenus;
class TfrmMain;

void PlugSkinChooser(CalculatorMenus& menus, TfrmMain& main);

}  // namespace nubra
