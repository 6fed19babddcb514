#include "shell/menus/qt_secondary_window.h"

#include <QEvent>

namespace nubra {

QtSecondaryWindow::QtSecondaryWindow(char code, WindowRegistry& registry, Factory make, Placer place)
    : m_code(code), m_registry(registry), m_make(std::move(make)), m_place(std::move(place)) {}

QtSecondaryWindow::~QtSecondaryWindow() {
    if (m_widget) m_widget->removeEventFilter(this);
}

bool QtSecondaryWindow::Open() {
    QWidget* widget = m_make ? m_make() : nullptr;
    if (!widget) return false;
    m_widget = widget;
    widget->setAttribute(Qt::WA_DeleteOnClose);
    widget->installEventFilter(this);
    // However the window closed (its close button, Escape, the registry), it leaves the list.
    connect(widget, &QObject::destroyed, this, [this] { m_registry.RemoveWindow(m_code); });
    // A window that sized itself (from its stored size) keeps that size.
    if (!widget->testAttribute(Qt::WA_Resized)) widget->adjustSize();
    if (m_place) {
        if (const auto position = m_place(m_code, widget->frameGeometry().size())) {
            widget->move(position->left, position->top);
        }
    }
    widget->show();
    return true;
}

void QtSecondaryWindow::Close() {
    if (m_widget) m_widget->close();
}

void QtSecondaryWindow::Focus() {
    if (!m_widget) return;
    m_widget->raise();
    m_widget->activateWindow();
}

void QtSecondaryWindow::SetShown(bool shown) {
    if (m_widget) m_widget->setVisible(shown);
}

bool QtSecondaryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_widget && event->type() == QEvent::WindowActivate) m_registry.PushActivation(m_code);
    return QObject::eventFilter(watched, event);
}

}  // namespace nubra
