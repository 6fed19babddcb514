/*
 * Places the foot of a window from the bottom up: the status bar's top is the lower edge for the
 * buttons.
 */
#include "shell/ui/button_row.h"

namespace nubra {

void ButtonRow(int clientWidth, const std::vector<QPushButton*>& buttons, int bottom) {
    if (buttons.empty()) return;
    const int count = static_cast<int>(buttons.size());
    // Three buttons in 380 pixels get (380 - 6 - 2) / 3 = 124 each, at 2, 128 and 254; a remainder
    // stays free at the right.
    const int width = (clientWidth - count * 2 - 2) / count;
    int x = 2;
    for (QPushButton* button : buttons) {
        const int height = button->sizeHint().height();
        button->setGeometry(x, bottom - height - 3, width, height);
        x += width + 2;
    }
}

int LayOutFoot(const QWidget& client, QWidget& status, QWidget& grip, const std::vector<QPushButton*>& buttons) {
    const int statusTop = client.height() - status.height();
    status.move(2, statusTop);
    grip.move(client.width() - grip.width(), client.height() - grip.height());
    ButtonRow(client.width(), buttons, statusTop);
    return buttons.empty() ? statusTop : buttons.front()->y();
}

}  // namespace nubra
