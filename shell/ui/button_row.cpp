#include "shell/ui/button_row.h"

namespace nubra {

void ButtonRow(int clientWidth, const std::vector<QPushButton*>& buttons, int bottom) {
    if (buttons.empty()) return;
    const int count = static_cast<int>(buttons.size());
    const int width = (clientWidth - count * 2 - 2) / count;
    int x = 2;
    for (QPushButton* button : buttons) {
        const int height = button->sizeHint().height();
        button->setGeometry(x, bottom - height - 3, width, height);
        x += width + 2;
    }
}

}  // namespace nubra
