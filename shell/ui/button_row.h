// Lays the buttons along the bottom of a window: equal widths, 2 pixels apart, their bottom
// 3 pixels above the given edge (the status bar's top).
#pragma once

#include <QPushButton>
#include <QWidget>
#include <vector>

namespace nubra {

void ButtonRow(int clientWidth, const std::vector<QPushButton*>& buttons, int bottom);

// The foot of a resizable window's client area: the status bar at the bottom left, the size
// grip in the corner and the buttons in one row above the status bar. Returns the buttons' top.
int LayOutFoot(const QWidget& client, QWidget& status, QWidget& grip, const std::vector<QPushButton*>& buttons);

}  // namespace nubra
