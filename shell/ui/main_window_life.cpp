// TfrmMain: activation, the start-up steps of the first activation, requests from other
// instances, the close question and the exit steps.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include "shell/instances/instance_session.h"
#include "shell/instances/instance_titles.h"
#include "settings/settings_schema.h"
#include "platform/qt_text.h"
#include "shell/ui/key_decision.h"
#include "shell/ui/main_window.h"
#include "shell/ui/main_window_parts.h"

namespace nubra {

bool TfrmMain::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowActivate: Activated(); break;
        case QEvent::Show:
            // A desktop without a window manager never activates the window: the start-up
            // steps then follow the first show.
            if (!m_startupFinished) QTimer::singleShot(0, this, &TfrmMain::FinishStartup);
            break;
        case QEvent::WindowDeactivate:
            CloseSelector();
            RebuildKeyImages();
            break;
        case QEvent::KeyPress: {
            // Tab and Shift+Tab step through the selector's options instead of the focus chain.
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
                if (SelectorOpen()) m_parts->selector->Key(key->key() == Qt::Key_Tab ? vk::kRight : vk::kLeft);
                return true;
            }
            break;
        }
        default: break;
    }
    return QMainWindow::event(event);
}

void TfrmMain::Activated() {
    FinishStartup();
    ApplyAlwaysOnTop();
    if (m_menus) m_menus->MainWindowActivated();
}

void TfrmMain::ApplyAlwaysOnTop() {
    Qt::WindowFlags flags = windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == m_window.alwaysOnTop) return;
    flags.setFlag(Qt::WindowStaysOnTopHint, m_window.alwaysOnTop);
    QWindow* native = windowHandle();
    if (native == nullptr) {
        // No native window yet: the flag goes along when it is made.
        setWindowFlags(flags);
        return;
    }
    // Changed on the existing native window, so the window manager sees no new window (no
    // flicker, no jump); the widget keeps the same flags, so a later show does not undo them.
    const QPoint position = pos();
    native->setFlags(flags);
    overrideWindowFlags(flags);
    if (pos() != position) move(position);
}

void TfrmMain::FinishStartup() {
    if (m_startupFinished) return;
    m_startupFinished = true;
    m_state.FinishStartup(Messages(), Questions());
    if (!IsMainInstance()) BecameChild();
    SetKeyNavigation(m_window.keyNavigation);
    RefreshSettingsLabels();
    if (IsMainInstance() && m_window.rememberPositions && m_menus) m_menus->ReopenWindows();
}

void TfrmMain::BecameChild() {
    setWindowTitle(SjisToQString(ChildWindowTitle(m_paths.ChildPid())));
    if (m_menus) m_menus->BecameChild();
}

void TfrmMain::AnswerRequest(InstanceRequest request) {
    switch (request) {
        case InstanceRequest::RestoreFromTray:
            // Only a calculator hidden in the tray comes back; a visible one stays as it is.
            if (isVisible() && !isMinimized()) return;
            if (m_menus) m_menus->RestoreFromTray();
            showNormal();
            return;
        case InstanceRequest::MoveToCornerAndRestore:
            move(kMoveToCornerLeft, kMoveToCornerTop);
            showNormal();
            return;
        case InstanceRequest::Close: close(); return;
        case InstanceRequest::SkinLibraryChanged: emit skinLibraryChanged(); return;
    }
}

void TfrmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized()) return;
    if (IsMainInstance() && m_menus) m_menus->HideToTray();
}

void TfrmMain::AskToQuit() {
    if (IsMainInstance() && !Questions().AskYesNo(QStringToSjis(u"Nubraを終了します。よろしいですか？"_qs))) return;
    close();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (IsMainInstance()) {
        if (m_menus && m_menus->HideToTray()) {
            event->ignore();
            return;
        }
        StoreOpenWindows();
    }
    CloseSelector();
    event->accept();
}

void TfrmMain::StoreOpenWindows() {
    if (!IsMainInstance()) return;
    const std::string openWindows = m_menus && m_window.rememberPositions ? m_menus->OpenWindowCodes() : std::string();
    m_settings.Write(settings::kKasaneAwase, openWindows);
}

void TfrmMain::StoreBeforeExit() {
    if (!IsMainInstance()) return;
    if (m_menus) m_menus->BeforeExit();
    m_window.left = x();
    m_window.top = y();
}

}  // namespace nubra
