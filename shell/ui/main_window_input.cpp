// TfrmMain: the mouse on the keypad and the keyboard. Every calculating key ends in the
// engine's Dispatch; what a key means is decided in key_decision.cpp.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "tape/operation_codes.h"
#include "platform/qt_key_mapping.h"
#include "platform/virtual_keys.h"
#include "shell/ui/key_decision.h"
#include "shell/ui/main_window.h"
#include "shell/ui/main_window_parts.h"

namespace nubra {
namespace {

ModifierClass ModifiersOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers();
    return ClassOfModifiers(held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier),
                            held.testFlag(Qt::AltModifier));
}

}  // namespace

void TfrmMain::ConnectKeypad() {
    for (auto& [code, image] : m_parts->keypad) {
        const int tag = code;
        connect(image, &PictureView::pressed, this,
                [this, tag](Qt::MouseButton button, QPoint global) { KeypadPressed(tag, button, global); });
        connect(image, &PictureView::released, this, [this, tag](Qt::MouseButton) { DrawFace(tag, false); });
    }
    MainPanel* panel = m_parts->panel;
    connect(panel, &MainPanel::backgroundPressed, this, &TfrmMain::CloseSelector);
    connect(panel, &MainPanel::contextMenuRequested, this, &TfrmMain::ShowContextMenu);
    connect(panel, &MainPanel::wheelScrolled, this, [this](int scrollCode) {
        emit tapeWindowScroll(scrollCode);
        setFocus();
    });
    for (PictureView* lcdArea : {m_parts->numberPanel, m_parts->markStrip}) {
        connect(lcdArea, &PictureView::pressed, this, [this](Qt::MouseButton button, QPoint global) {
            CloseSelector();
            if (button == Qt::RightButton) ShowContextMenu(global);
        });
    }
    ConnectLabels();
}

void TfrmMain::ConnectLabels() {
    const MainLabels& labels = m_parts->labels;
    for (PressableLabel* label : {labels.Answer(), labels.Input(), labels.Round(), labels.Decimal(), labels.Digits()}) {
        connect(label, &PressableLabel::pressed, this, [this, label, &labels](Qt::MouseButton button, QPoint global) {
            CloseSelector();
            if (button == Qt::RightButton) ShowContextMenu(global);
            else if (label == labels.Round()) OpenSelector(SelectorKind::Round);
            else if (label == labels.Decimal()) OpenSelector(SelectorKind::Decimal);
        });
    }
}

void TfrmMain::KeypadPressed(int code, Qt::MouseButton button, QPoint globalPosition) {
    CloseSelector();
    if (button == Qt::RightButton) {
        ShowContextMenu(globalPosition);
        return;
    }
    m_engine.Dispatch(code);
}

void TfrmMain::ShowContextMenu(QPoint globalPosition) {
    CloseSelector();
    if (m_menus) m_menus->ShowContextMenu(globalPosition);
}

QPoint TfrmMain::ContextMenuKeyPosition() const {
    const QWidget* client = m_parts->panel;
    const QPoint clientTopLeft = client->mapToGlobal(QPoint(0, 0));
    return {clientTopLeft.x() + client->width() / 2 - 100, clientTopLeft.y() + client->height() / 2 - 52};
}

void TfrmMain::CopyDisplay() {
    m_engine.SetMark(mark::kCopy, true);
    const std::string_view shown = m_engine.Registers().display.View();
    QGuiApplication::clipboard()->setText(QString::fromLatin1(shown.data(), static_cast<qsizetype>(shown.size())));
    setFocus();
}

void TfrmMain::CloseLatestOrQuit() {
    if (m_menus && m_menus->CloseLatestWindow()) return;
    AskToQuit();
}

void TfrmMain::keyPressEvent(QKeyEvent* event) { HandleKeyDown(event); }
void TfrmMain::keyReleaseEvent(QKeyEvent* event) { HandleKeyUp(event); }

void TfrmMain::HandleKeyDown(QKeyEvent* event) {
    event->accept();
    if (isMinimized()) return;
    const int virtualKey = VirtualKeyOf(*event);
    if (SelectorOpen() && virtualKey != vk::kContextMenu) {
        m_parts->selector->Key(virtualKey);
        return;
    }
    const KeyDown key = DecideKeyDown(virtualKey, ModifiersOf(*event), m_keys);
    switch (key.action) {
        case KeyDownAction::Nothing: return;
        case KeyDownAction::PassOn: event->ignore(); return;
        case KeyDownAction::Dispatch:
            if (event->nativeScanCode() != 0) m_parts->pressedKeys[event->nativeScanCode()] = key.code;
            m_engine.Dispatch(key.code);
            return;
        case KeyDownAction::ContextMenu: ShowContextMenu(ContextMenuKeyPosition()); return;
        case KeyDownAction::MoveWindow: move(pos() + QPoint(key.dx, key.dy)); return;
        case KeyDownAction::CopyMark: m_engine.SetMark(mark::kCopy, true); return;
        case KeyDownAction::WindowKey:
            if (key.releaseTapeFace) DrawFace(opcode::kTapeWindow, false);
            if (key.virtualKey == vk::kF1 + 4) emit logReloadRequested();
            if (m_menus) m_menus->WindowKey(key.virtualKey);
            return;
        case KeyDownAction::TapeWindowKey:
            emit tapeWindowKey(key.virtualKey);
            setFocus();
            return;
        case KeyDownAction::ToggleNavigation: SetKeyNavigation(!m_window.keyNavigation); return;
        case KeyDownAction::CloseLatestOrQuit: CloseLatestOrQuit(); return;
        case KeyDownAction::CloseWindow: close(); return;
    }
}

void TfrmMain::HandleKeyUp(QKeyEvent* event) {
    event->accept();
    if (event->isAutoRepeat() || SelectorOpen()) return;
    // The physical key releases the face it pressed, even when NumLock or a modifier changed
    // its meaning meanwhile.
    if (const auto pressed = m_parts->pressedKeys.find(event->nativeScanCode()); pressed != m_parts->pressedKeys.end()) {
        DrawFace(pressed->second, false);
        m_parts->pressedKeys.erase(pressed);
    }
    const KeyUp key = DecideKeyUp(VirtualKeyOf(*event), ModifiersOf(*event), m_keys);
    if (key.releaseCode != 0) DrawFace(key.releaseCode, false);
    if (key.copyDisplay) CopyDisplay();
}

}  // namespace nubra
