/*
 * One menu serves several text panes. Attach ties a pane's right-click to OpenFor, which remembers
 * the pane, enables the items to suit it and shows the menu; a chosen item then acts on the
 * remembered pane.
 */
#include "shell/formula_window/memo_popup.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>

namespace nubra {

TMemoPopup::TMemoPopup(QWidget* parent) : QMenu(parent) {
    setObjectName(u"TMemoPopup"_qs);
    const auto add = [this](const char* name, const QString& caption, QKeySequence keys, auto act) {
        QAction* action = addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        if (!keys.isEmpty()) action->setShortcut(keys);
        // m_pane is looked up when the item is triggered, not when it is built, so the same action
        // works on whichever pane opened the menu last. Before the first opening it is null and
        // nothing happens.
        connect(action, &QAction::triggered, this, [this, act] {
            if (m_pane) act(m_pane);
        });
        return action;
    };
    m_undo = add("TMemoPopUndo", u"元に戻す(&U)"_qs, QKeySequence::Undo, [](QPlainTextEdit* p) { p->undo(); });
    m_all = add("TMemoPopAll", u"すべて選択(&A) "_qs, QKeySequence::SelectAll, [](QPlainTextEdit* p) { p->selectAll(); });
    addSeparator();
    m_cut = add("TMemoPopCut", u"切り取り(&T)"_qs, QKeySequence::Cut, [](QPlainTextEdit* p) { p->cut(); });
    m_copy = add("TMemoPopCopy", u"コピー(&C)"_qs, QKeySequence::Copy, [](QPlainTextEdit* p) { p->copy(); });
    m_paste = add("TMemoPopPaste", u"貼り付け(&P)"_qs, QKeySequence::Paste, [](QPlainTextEdit* p) { p->paste(); });
    m_delete = add("TMemoPopDel", u"削除(&D)"_qs, QKeySequence(), [](QPlainTextEdit* p) {
        // The edit widget has no public slot for deleting, so a Delete key press is sent instead.
        // sendEvent returns after the event is handled, so it can live on the stack.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(p, &press);
    });
    // The panes handle these keys themselves; the menu only names them.
    for (QAction* action : actions()) action->setShortcutContext(Qt::WidgetShortcut);
}

void TMemoPopup::Attach(QPlainTextEdit* pane) {
    pane->setContextMenuPolicy(Qt::CustomContextMenu);
    // Scroll areas report this point relative to their viewport, so the viewport has to map it.
    connect(pane, &QWidget::customContextMenuRequested, this,
            [this, pane](const QPoint& at) { OpenFor(pane, pane->viewport()->mapToGlobal(at)); });
}

void TMemoPopup::OpenFor(QPlainTextEdit* pane, const QPoint& globalPosition) {
    // Must come before Refresh, which uses m_pane without a null check.
    m_pane = pane;
    Refresh();
    popup(globalPosition);
}

void TMemoPopup::Refresh() {
    const bool editable = !m_pane->isReadOnly();
    const bool selection = m_pane->textCursor().hasSelection();
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    // Undo depends only on the pane being editable, not on there being a step to undo.
    m_undo->setEnabled(editable);
    m_cut->setEnabled(editable && selection);
    m_copy->setEnabled(selection);
    m_paste->setEnabled(editable && clipboard && clipboard->hasText());
    m_delete->setEnabled(editable && selection);
}

}  // namespace nubra
