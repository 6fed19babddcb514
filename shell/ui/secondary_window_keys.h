// The keys every secondary window shares: Ctrl with an arrow moves it by 10 pixels, Shift
// with its own function key gives the focus to the calculator, F1-F4 and F6 switch windows and
// F8 closes the most recent one.
#pragma once

class QKeyEvent;
class QWidget;

namespace nubra {

class WindowRegistry;

struct SecondaryWindowKeys {
    QWidget& window;
    QWidget& calculator;
    WindowRegistry& registry;
    char code;        // the window's code in the registry
    int ownKey;       // its function key (Qt::Key_F1 ...)
};

// True when the key was one of these and has been handled.
bool HandleSecondaryWindowKey(const SecondaryWindowKeys& keys, const QKeyEvent& event);

}  // namespace nubra
