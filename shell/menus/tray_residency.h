// Living in the tray: the tray icon with the tip "Nubra" and its menu, shown while residency
// is on. A left click restores every window; the right click opens the menu. Where the
// desktop has no tray, residency cannot be turned on and the menu item stays disabled.
#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>

#include "shell/menus/menu_from_table.h"

namespace nubra {

class TrayResidency : public QObject {
public:
    // restore: the icon was clicked. run: an item of the tray menu was chosen.
    TrayResidency(std::function<void()> restore, MenuFromTable::Runner run);
    ~TrayResidency() override;

    bool Available() const;
    bool Resident() const { return m_resident; }
    // On shows the icon (when the desktop has a tray), off removes it.
    void SetResident(bool on);

    void RefreshMenu(const MenuContext& context) { m_items.Refresh(context); }
    QMenu& Menu() { return m_menu; }

private:
    void Activated(QSystemTrayIcon::ActivationReason reason);

    std::function<void()> m_restore;
    QMenu m_menu;
    MenuFromTable m_items;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    bool m_resident = false;
};

}  // namespace nubra
