// One Qt menu filled from a table of menu_model.h: an action per item, named as the item, and
// a refresh that copies the captions and the visible, enabled and checked states the model
// computes. Choosing an item hands its command to the runner given at construction.
#pragma once

#include <QAction>
#include <QMenu>
#include <functional>
#include <string_view>
#include <vector>

#include "shell/windows/menu_model.h"

namespace nubra {

class MenuFromTable {
public:
    using Runner = std::function<void(MenuCommand)>;

    // switchSubmenu: the menu the right-click menu's switch item opens (else unused).
    MenuFromTable(QMenu& menu, MenuId id, Runner run, QMenu* switchSubmenu = nullptr);

    void Refresh(const MenuContext& context);
    QMenu& Menu() const { return m_menu; }
    // The action of a named item; null when the menu has none.
    QAction* Action(std::string_view name) const;

    // The properties the owner-drawn menu paints from.
    static constexpr const char* kTagProperty = "nubraTag";
    static constexpr const char* kValueProperty = "nubraValue";

private:
    struct Entry {
        const MenuItemDecl* item;
        QAction* action;
    };

    QMenu& m_menu;
    std::vector<Entry> m_entries;
};

}  // namespace nubra
