#include "shell/ui/small_window.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/qt_key_mapping.h"
#include "platform/qt_text.h"
#include "shell/instances/instance_titles.h"
#include "shell/ui/program_state.h"
#include "shell/windows/window_registry.h"

namespace nubra {
namespace {

constexpr int kMoveStep = 10;

}  // namespace

SmallWindow::SmallWindow(ProgramState& state, WindowRegistry& registry, char code, const QString& caption,
                         QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_state(state),
      m_registry(registry),
      m_code(code) {
    QString title = caption;
    if (!state.IsMainInstance()) title += SjisToQString(ChildCaptionSuffix(state.Paths().ChildPid()));
    setWindowTitle(title);
    if (mainWindow) setWindowIcon(mainWindow->windowIcon());
}

void SmallWindow::WatchControlKeys() {
    for (QWidget* control : findChildren<QWidget*>()) control->installEventFilter(this);
}

bool SmallWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto& key = *static_cast<QKeyEvent*>(event);
        if (OwnKey(watched, key) || SharedKey(key)) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SmallWindow::keyPressEvent(QKeyEvent* event) {
    if (!OwnKey(this, *event) && !SharedKey(*event)) QWidget::keyPressEvent(event);
}

bool SmallWindow::SharedKey(QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    if (modifiers == Qt::ControlModifier) {
        const int dx = key == Qt::Key_Left ? -kMoveStep : key == Qt::Key_Right ? kMoveStep : 0;
        const int dy = key == Qt::Key_Up ? -kMoveStep : key == Qt::Key_Down ? kMoveStep : 0;
        if (dx == 0 && dy == 0) return false;
        move(x() + dx, y() + dy);
        return true;
    }
    if (modifiers != Qt::NoModifier) return false;
    if (key == Qt::Key_F8) {
        m_registry.CloseLatestOrQuit();
        return true;
    }
    if (key == Qt::Key_Escape) {
        EscapePressed();
        return true;
    }
    return m_registry.FunctionKey(m_code, VirtualKeyOf(event));
}

void SmallWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_mover.Begin(this, event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void SmallWindow::mouseMoveEvent(QMouseEvent* event) {
    m_mover.Move(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void SmallWindow::mouseReleaseEvent(QMouseEvent* event) {
    m_mover.End();
    QWidget::mouseReleaseEvent(event);
}

}  // namespace nubra
