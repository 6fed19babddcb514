// Lays the buttons along the bottom of a window: equal widths, 2 pixels apart, their bottom
// 3 pixels above the given edge (the status bar's top).
#pragma once

#include <QPushButton>
#include <vector>

namespace nubra {

void ButtonRow(int clientWidth, const std::vector<QPushButton*>& buttons, int bottom);

}  // namespace nubra
