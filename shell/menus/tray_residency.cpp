#include "shell/menus/tray_residency.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace nubra {
namespace {

// The program's icon, or a small desk calculator when the program has none set.
QIcon TrayIconPicture() {
    const QIcon application = QApplication::windowIcon();
    if (!application.isNull()) return application;
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x3a, 0x40, 0x48));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(3, 1, 26, 30), 4, 4);
    painter.setBrush(QColor(0xc8, 0xd8, 0xb0));
    painter.drawRect(QRectF(6, 4, 20, 8));
    painter.setBrush(QColor(0xe8, 0xe8, 0xe8));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.drawRect(QRectF(6 + column * 7, 15 + row * 5, 5, 3.5));
        }
    }
    return QIcon(picture);
}

}  // namespace

TrayResidency::TrayResidency(std::function<void()> restore, MenuFromTable::Runner run)
    : m_restore(std::move(restore)), m_items(m_menu, MenuId::Tray, std::move(run)) {}

TrayResidency::~TrayResidency() = default;

bool TrayResidency::Available() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

void TrayResidency::SetResident(bool on) {
    m_resident = on && Available();
    if (!m_resident) {
        m_icon.reset();
        return;
    }
    if (m_icon) return;
    m_icon = std::make_unique<QSystemTrayIcon>(TrayIconPicture());
    m_icon->setToolTip(u"Nubra"_qs);
    m_icon->setContextMenu(&m_menu);
    connect(m_icon.get(), &QSystemTrayIcon::activated, this, &TrayResidency::Activated);
    m_icon->show();
}

void TrayResidency::Activated(QSystemTrayIcon::ActivationReason reason) {
    // The residency stays on and the icon stays: only the windows come back.
    if (reason == QSystemTrayIcon::Trigger) m_restore();
}

}  // namespace nubra
