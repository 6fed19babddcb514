#include "shell/menus/menu_from_table.h"

#include "platform/qt_text.h"

namespace nubra {

MenuFromTable::MenuFromTable(QMenu& menu, MenuId id, Runner run, QMenu* switchSubmenu) : m_menu(menu) {
    for (const MenuItemDecl& item : MenuItems(id)) {
        if (item.command == MenuCommand::Separator) {
            m_menu.addSeparator();
            continue;
        }
        QAction* action = m_menu.addAction(SjisToQString(item.caption));
        action->setObjectName(SjisToQString(item.name));
        action->setProperty(kTagProperty, item.tag);
        if (item.command == MenuCommand::SwitchSubmenu && switchSubmenu) {
            action->setMenu(switchSubmenu);
        } else {
            const MenuCommand command = item.command;
            QObject::connect(action, &QAction::triggered, &m_menu, [run, command] { run(command); });
        }
        m_entries.push_back({&item, action});
    }
}

void MenuFromTable::Refresh(const MenuContext& context) {
    for (const Entry& entry : m_entries) {
        const MenuItemState state = ItemState(*entry.item, context);
        entry.action->setText(SjisToQString(state.caption));
        entry.action->setProperty(kValueProperty, SjisToQString(state.value));
        entry.action->setVisible(state.visible);
        entry.action->setEnabled(state.enabled);
        entry.action->setCheckable(state.checkable);
        entry.action->setChecked(state.checked);
    }
}

QAction* MenuFromTable::Action(std::string_view name) const {
    for (const Entry& entry : m_entries) {
        if (entry.item->name == name) return entry.action;
    }
    return nullptr;
}

}  // namespace nubra
