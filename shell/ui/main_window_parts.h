// The calculator window's controls and pictures, shared by the files that make up TfrmMain
// (construction and drawing, input, start-up and exit). Not for use outside the window.
#pragma once

#include <QPointer>
#include <map>

#include "shell/ui/main_labels.h"
#include "shell/ui/main_panel.h"
#include "shell/ui/main_skin.h"
#include "shell/ui/message_boxes.h"
#include "shell/ui/picture_view.h"
#include "shell/ui/switch_panel.h"

namespace nubra {

class MainWindowParts {
public:
    explicit MainWindowParts(QWidget* window) : boxes(window) {}

    MessageBoxes boxes;
    MainSkin skin;
    MainPanel* panel = nullptr;
    PictureView* numberPanel = nullptr;  // picDgPnl
    PictureView* markStrip = nullptr;    // picDgMark
    std::map<int, PictureView*> keypad;  // by operation code
    MainLabels labels;
    QPointer<TSwitchPnl> selector;
    std::map<quint32, int> pressedKeys;  // native scan code -> the code its key press dispatched
};

}  // namespace nubra
