// The edit menu of the text panes (TMemoPopup): undo, select all, cut, copy, paste and
// delete on the pane it was opened on. Paste needs text on the clipboard; cut, copy and
// delete need a selection; a read-only pane offers only select all and copy.
#pragma once

#include <QMenu>

class QPlainTextEdit;

namespace nubra {

class TMemoPopup : public QMenu {
public:
    explicit TMemoPopup(QWidget* parent);
    // Gives the pane this menu for its right-click.
    void Attach(QPlainTextEdit* pane);
    // Enables the items for the pane and opens the menu at the point.
    void OpenFor(QPlainTextEdit* pane, const QPoint& globalPosition);

private:
    void Refresh();

    QPlainTextEdit* m_pane = nullptr;
    QAction* m_undo;
    QAction* m_all;
    QAction* m_cut;
    QAction* m_copy;
    QAction* m_paste;
    QAction* m_delete;
};

}  // namespace nubra
