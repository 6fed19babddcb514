// Plugs the update window into the calculator's window registry, and the automatic check at
// start: when the user chose it, a newer version on the server is offered with a question.
#pragma once

namespace nubra {

class CalculatorMenus;
class TfrmMain;

void PlugUpdateWindow(CalculatorMenus& menus, TfrmMain& main);
// Nothing is shown when the check fails or finds nothing newer.
void StartAutomaticUpdateCheck(CalculatorMenus& menus, TfrmMain& main);
// The same once the calculator stands painted on the screen (at once when it already does): the
// check's thread and the update module it loads keep out of the way of the first paint.
void StartAutomaticUpdateCheckAfterFirstPaint(CalculatorMenus& menus, TfrmMain& main);

}  // namespace nubra
