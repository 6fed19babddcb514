// The edit menu of the text panes (TMemoPopup): undo, select all, cut, copy, paste and
// delete on the pane it was opened on. Paste needs text on the clipboard; cut, copy and
// delete need a selection; a read-only pane offers only select all and copy. The formula
// window's panes, the tape window's inner popup and the viewers share it.
#pragma once

#include <QMenu>
#include <functional>

class QPlainTextEdit;
class QTextEdit;

namespace nubra {

class TMemoPopup : public QMenu {
public:
    explicit TMemoPopup(QWidget* parent);
    // Gives the pane this menu for its right-click.
    void Attach(QPlainTextEdit* pane);
    void Attach(QTextEdit* pane);

    // What the menu does on a pane of either kind.
    struct Pane {
        QWidget* widget = nullptr;
        std::function<void()> undo, selectAll, cut, copy, paste;
        std::function<bool()> readOnly, hasSelection;
    };
    // Enables the items for the pane and opens the menu at the point.
    void OpenFor(const Pane& pane, const QPoint& globalPosition);

private:
    void Refresh();

    Pane m_pane;
    QAction* m_undo;
    QAction* m_all;
    QAction* m_cut;
    QAction* m_copy;
    QAction* m_paste;
    QAction* m_delete;
};

}  // namespace nubra
