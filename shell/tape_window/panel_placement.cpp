/*
 * Pulls a panel back by clamping its top left corner on each axis against the parent's present
 * size; without a parent nothing happens.
 */
#include "shell/tape_window/panel_placement.h"

#include <algorithm>

namespace nubra {

void KeepInsideParent(QWidget& panel) {
    const QWidget* parent = panel.parentWidget();
    if (!parent) return;
    // A panel 260 wide in a parent 400 wide keeps x between -210 and 350.
    const int x = std::max(kPanelMinimumInside - panel.width(), std::min(panel.x(), parent->width() - kPanelMinimumInside));
    const int y = std::max(kPanelMinimumInside - panel.height(), std::min(panel.y(), parent->height() - kPanelMinimumInside));
    panel.move(x, y);
}

}  // namespace nubra
