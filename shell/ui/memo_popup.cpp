#include "shell/ui/memo_popup.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace nubra {
namespace {

template <typename Edit>
TMemoPopup::Pane PaneOf(Edit* edit) {
    return TMemoPopup::Pane{.widget = edit,
                            .undo = [edit] { edit->undo(); },
                            .selectAll = [edit] { edit->selectAll(); },
                            .cut = [edit] { edit->cut(); },
                            .copy = [edit] { edit->copy(); },
                            .paste = [edit] { edit->paste(); },
                            .readOnly = [edit] { return edit->isReadOnly(); },
                            .hasSelection = [edit] { return edit->textCursor().hasSelection(); }};
}

template <typename Edit>
void AttachTo(TMemoPopup& menu, Edit* edit) {
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(edit, &QWidget::customContextMenuRequested, &menu, [&menu, edit](const QPoint& at) {
        menu.OpenFor(PaneOf(edit), edit->viewport()->mapToGlobal(at));
    });
}

}  // namespace

TMemoPopup::TMemoPopup(QWidget* parent) : QMenu(parent) {
    setObjectName(u"TMemoPopup"_qs);
    const auto add = [this](const char* name, const QString& caption, QKeySequence keys,
                            std::function<void(const Pane&)> act) {
        QAction* action = addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        if (!keys.isEmpty()) action->setShortcut(keys);
        connect(action, &QAction::triggered, this, [this, act] {
            if (m_pane.widget) act(m_pane);
        });
        return action;
    };
    m_undo = add("TMemoPopUndo", u"元に戻す(&U)"_qs, QKeySequence::Undo, [](const Pane& p) { p.undo(); });
    m_all = add("TMemoPopAll", u"すべて選択(&A) "_qs, QKeySequence::SelectAll, [](const Pane& p) { p.selectAll(); });
    addSeparator();
    m_cut = add("TMemoPopCut", u"切り取り(&T)"_qs, QKeySequence::Cut, [](const Pane& p) { p.cut(); });
    m_copy = add("TMemoPopCopy", u"コピー(&C)"_qs, QKeySequence::Copy, [](const Pane& p) { p.copy(); });
    m_paste = add("TMemoPopPaste", u"貼り付け(&P)"_qs, QKeySequence::Paste, [](const Pane& p) { p.paste(); });
    m_delete = add("TMemoPopDel", u"削除(&D)"_qs, QKeySequence(), [](const Pane& p) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(p.widget, &press);
    });
    // The panes handle these keys themselves; the menu only names them.
    for (QAction* action : actions()) action->setShortcutContext(Qt::WidgetShortcut);
}

void TMemoPopup::Attach(QPlainTextEdit* pane) { AttachTo(*this, pane); }

void TMemoPopup::Attach(QTextEdit* pane) { AttachTo(*this, pane); }

void TMemoPopup::OpenFor(const Pane& pane, const QPoint& globalPosition) {
    m_pane = pane;
    Refresh();
    popup(globalPosition);
}

void TMemoPopup::Refresh() {
    const bool editable = !m_pane.readOnly();
    const bool selection = m_pane.hasSelection();
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    m_undo->setEnabled(editable);
    m_cut->setEnabled(editable && selection);
    m_copy->setEnabled(selection);
    m_paste->setEnabled(editable && clipboard && clipboard->hasText());
    m_delete->setEnabled(editable && selection);
}

}  // namespace nubra
