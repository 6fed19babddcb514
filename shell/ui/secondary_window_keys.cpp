#include "shell/ui/secondary_window_keys.h"

#include <QKeyEvent>
#include <QWidget>

#include "platform/qt_key_mapping.h"
#include "shell/windows/window_registry.h"

namespace nubra {
namespace {

constexpr int kMoveStep = 10;

QPoint MoveStep(int key) {
    switch (key) {
        case Qt::Key_Left: return {-kMoveStep, 0};
        case Qt::Key_Right: return {kMoveStep, 0};
        case Qt::Key_Up: return {0, -kMoveStep};
        case Qt::Key_Down: return {0, kMoveStep};
        default: return {};
    }
}

}  // namespace

bool HandleSecondaryWindowKey(const SecondaryWindowKeys& keys, const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    if (modifiers == Qt::ControlModifier) {
        const QPoint step = MoveStep(key);
        if (step.isNull()) return false;
        keys.window.move(keys.window.pos() + step);
        return true;
    }
    if (modifiers == Qt::ShiftModifier && key == keys.ownKey) {
        keys.calculator.activateWindow();
        keys.calculator.setFocus();
        return true;
    }
    if (modifiers != Qt::NoModifier) return false;
    if (key == Qt::Key_F8) {
        keys.registry.CloseLatestOrQuit();
        return true;
    }
    return keys.registry.FunctionKey(keys.code, VirtualKeyOf(event));
}

}  // namespace nubra
