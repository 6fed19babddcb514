// Panels inside the tape window (the keypad, the inner popup, the auto-scroll label) can be
// dragged, but never so far that less than 50 pixels of them stay inside the window.
#pragma once

#include <QWidget>

namespace nubra {

inline constexpr int kPanelMinimumInside = 50;

void KeepInsideParent(QWidget& panel);

}  // namespace nubra
