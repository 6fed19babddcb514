// Plugs the update window into the calculator's window registry, and the automatic check at
// start: when the user chose it, a newer version on the server is offered with a question.
#pragma once

namespace nubra {

class CalculatorMenus;
class TfrmMain;

void PlugUpdateWindow(CalculatorMenus& menus, TfrmMain& main);
// Nothing is shown when the check fails or finds nothing newer.
void StartAutomaticUpdateCheck(CalculatorMenus& menus, TfrmMain& main);

}  // namespace nubra
