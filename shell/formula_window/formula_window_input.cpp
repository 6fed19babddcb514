// The formula window's input: the button panel, the keys of the window and of the input
// pane, and the calculation with its result.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTimer>

#include "formula/formula_presentation.h"
#include "platform/qt_key_mapping.h"
#include "platform/qt_text.h"
#include "shell/formula_window/formula_runner.h"
#include "shell/formula_window/formula_window.h"
#include "shell/ui/picture_view.h"
#include "shell/ui/program_state.h"
#include "shell/windows/window_kinds.h"
#include "shell/windows/window_registry.h"

namespace nubra {
namespace {

constexpr int kMoveStep = 10;

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

void TfrmSushiki::ButtonClicked(const FormulaButton& button) {
    using K = FormulaButtonKind;
    switch (button.kind) {
        case K::Insert: Insert(QString::fromUtf16(button.caption)); break;
        case K::InsertFunction:
            Insert(QString::fromUtf16(button.caption) + (m_values.functionParenthesis ? u"("_qs : QString()));
            break;
        case K::LineBreak: Insert(u"\n"_qs); break;
        case K::Calculate: Calculate(); break;
        case K::Backspace:
            if (m_calc->textCursor().hasSelection()) {
                m_calc->textCursor().removeSelectedText();
            } else if (m_calc->textCursor().position() > 0) {
                SendKeyToInput(Qt::Key_Left);
                SendKeyToInput(Qt::Key_Delete);
            }
            break;
        case K::Delete: SendKeyToInput(Qt::Key_Delete); break;
        case K::Up: SendKeyToInput(Qt::Key_Up); break;
        case K::Left: SendKeyToInput(Qt::Key_Left); break;
        case K::Down: SendKeyToInput(Qt::Key_Down); break;
        case K::Right: SendKeyToInput(Qt::Key_Right); break;
        case K::ClearEntry: ClearEntry(); break;
        case K::ClearAll: ClearAll(); break;
    }
    m_calc->setFocus();
}

// At the input pane's caret, which it keeps while other controls have the focus; a
// selection is replaced.
void TfrmSushiki::Insert(const QString& text) {
    QTextCursor cursor = m_calc->textCursor();
    cursor.insertText(text);
    m_calc->setTextCursor(cursor);
    m_calc->setFocus();
}

void TfrmSushiki::SendKeyToInput(int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(m_calc, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(m_calc, &release);
}

void TfrmSushiki::ClearEntry() {
    m_calc->clear();
    m_calc->setFocus();
}

void TfrmSushiki::ClearAll() {
    if (m_runner->Cancel()) EndBusy();
    m_model.Clear();
    ShowPanes();
    m_calc->clear();
    m_calc->setFocus();
}

void TfrmSushiki::Calculate() {
    const QString typed = QString(m_calc->toPlainText()).replace(u'\n', u"\r\n"_qs);
    const std::string raw = QStringToSjis(typed);
    m_history.Add(raw);
    FormulaSettings settings;
    settings.digits = {m_values.integerDigits, m_values.fractionDigits};
    settings.grouping = m_values.grouping;
    settings.paneWidth = WrapWidth();
    m_runner->Start(raw, settings);
    m_busyShown = false;
    // A calculation that takes a while shows it is at work; short ones never flicker.
    QTimer::singleShot(kBusyDelayMs, this, [this] { ShowBusy(); });
}

void TfrmSushiki::ShowBusy() {
    if (!m_runner->Busy() || m_busyShown) return;
    m_busyShown = true;
    m_labMsg->setText(u"計算式： 計算中…（Escで中止）"_qs);
    m_labMsg->adjustSize();
    m_calc->viewport()->setCursor(Qt::BusyCursor);
    setCursor(Qt::BusyCursor);
}

// The result on the panes; the caret stays where it was and the input pane has the focus.
void TfrmSushiki::Presented(const FormulaOutcome& outcome) {
    EndBusy();
    m_model.Present(outcome);
    ShowPanes();
    m_calc->setFocus();
    emit calculated();
}

// The panes keep what they showed before the calculation that was stopped.
void TfrmSushiki::EndBusy() {
    m_busyShown = false;
    m_calc->viewport()->setCursor(Qt::IBeamCursor);
    unsetCursor();
    ShowPanes();
}

void TfrmSushiki::CopyAnswer() {
    const std::string answer = m_model.CopyableAnswer();
    if (!answer.empty()) QGuiApplication::clipboard()->setText(SjisToQString(answer));
}

void TfrmSushiki::StepHistory(bool older) {
    const std::optional<std::string> formula =
        older ? m_history.Older(QStringToSjis(m_calc->toPlainText().replace(u'\n', u"\r\n"_qs))) : m_history.Newer();
    if (!formula) return;
    m_calc->setPlainText(SjisToQString(*formula).replace(u"\r\n"_qs, u"\n"_qs));
    m_calc->moveCursor(QTextCursor::End);
}

// The window's keys come before the panes': calculation and clearing with Ctrl, window
// keys without modifiers.
bool TfrmSushiki::eventFilter(QObject* watched, QEvent* event) {
    if (watched == static_cast<QObject*>(m_grip)) return GripEvent(event) || QWidget::eventFilter(watched, event);
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_calc && InputKey(key)) return true;
    if (WindowKey(key)) return true;
    return QWidget::eventFilter(watched, event);
}

void TfrmSushiki::keyPressEvent(QKeyEvent* event) {
    if (!WindowKey(event)) QWidget::keyPressEvent(event);
}

// Ctrl+Up and Ctrl+Down in the input pane step through this session's formulas.
bool TfrmSushiki::InputKey(QKeyEvent* event) {
    if (event->modifiers() != Qt::ControlModifier) return false;
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down) return false;
    StepHistory(event->key() == Qt::Key_Up);
    return true;
}

bool TfrmSushiki::WindowKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (modifiers == Qt::ControlModifier) {
        if (IsEnter(key)) {
            m_buttons->Flash(FormulaButtonKind::Calculate);
            Calculate();
        } else if (key == Qt::Key_Backspace) {
            m_buttons->Flash(FormulaButtonKind::ClearEntry);
            ClearEntry();
        } else if (key == Qt::Key_End) {
            m_buttons->Flash(FormulaButtonKind::ClearAll);
            ClearAll();
        } else if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
            const int dx = key == Qt::Key_Left ? -kMoveStep : key == Qt::Key_Right ? kMoveStep : 0;
            const int dy = key == Qt::Key_Up ? -kMoveStep : key == Qt::Key_Down ? kMoveStep : 0;
            move(x() + dx, y() + dy);
        } else {
            return false;
        }
        return true;
    }
    if (modifiers == Qt::ShiftModifier && key == Qt::Key_F2) {
        if (m_mainWindow) {
            m_mainWindow->activateWindow();
            m_mainWindow->setFocus();
        }
        return true;
    }
    if (modifiers != Qt::NoModifier) return false;
    const int virtualKey = VirtualKeyOf(*event);
    if (m_registry.FunctionKey(window::kFormula, virtualKey)) return true;
    if (key == Qt::Key_F8) {
        m_registry.CloseLatestOrQuit();
        return true;
    }
    if (key == Qt::Key_Escape) {
        // A running calculation is stopped first; the window stays.
        if (m_runner->Cancel()) {
            EndBusy();
        } else {
            close();
        }
        return true;
    }
    return false;
}

void TfrmSushiki::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_shown) return;
    m_shown = true;
    // Opening fits a new window into part of the screen; the stored size wins.
    resize(m_values.clientWidth, m_values.clientHeight);
    Layout();
    m_calc->setFocus();
}

}  // namespace nubra
