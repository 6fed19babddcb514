// The right-click menu as the calculator draws it: flat items of one size, a check column
// with a filled check mark, the caption without its access marker, for the switches the
// setting's current value in a second column, white separating lines and a dotted column
// line. The geometry comes from ContextMenuLayout; the item's tag and value are properties of
// its action (MenuFromTable).
#pragma once

#include <QFont>
#include <QMenu>
#include <QString>
#include <optional>

#include "shell/windows/context_menu_layout.h"

namespace nubra {

class DrawnMenu : public QMenu {
public:
    // switches: the menu holds the six switch items (caption and value columns).
    // widestCaption sizes the caption column; empty: the calculator's right-click menu.
    DrawnMenu(bool switches, QWidget* parent = nullptr, const QString& widestCaption = {});

    // Measured with the menu's font when first asked (a popup or a test), not while the
    // calculator is being built for its first paint.
    const ContextMenuLayout& Layout() const;
    // The items' background: a shade under the button colour, so the white lines that part
    // the items stand out.
    QColor FillColour() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintItem(QPainter& painter, const QAction* action) const;
    void PaintCheckMark(QPainter& painter, const QRect& rect) const;
    void PaintSubmenuArrow(QPainter& painter, const QRect& rect, const QColor& colour) const;

    QFont m_font;
    QString m_widestCaption;
    mutable std::optional<ContextMenuLayout> m_layout;
};

}  // namespace nubra
