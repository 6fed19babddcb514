// TfrmKenzan: the input panel of a change or an add, and the commit. The core checks the text,
// puts the edit on the tape, recalculates and takes back an edit that overflows; the window
// opens and closes the panel and shows the messages.
#include <QTimer>

#include "platform/qt_text.h"
#include "recalc/edit_rules.h"
#include "recalc/recalc_messages.h"
#include "shell/tape_window/panel_placement.h"
#include "shell/tape_window/tape_grid_view.h"
#include "shell/tape_window/tape_inner_popup.h"
#include "shell/tape_window/tape_input_panel.h"
#include "shell/tape_window/tape_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/program_state.h"

namespace nubra {
namespace {

// The recalculation's own outcomes that keep the panel open for another try.
bool KeepsPanelOpen(int result) { return result >= 1 && result <= 3; }

}  // namespace

void TfrmKenzan::ChangeLine() { OpenInputPanel(EditAction::kChange); }

void TfrmKenzan::AddLine() { OpenInputPanel(EditAction::kAdd); }

void TfrmKenzan::DeleteLine() {
    HideInputPanel();
    ApplyCommit(TapeEdit{.action = EditAction::kDelete, .index = m_memory.view.cursor, .text = {}, .code = 0});
}

void TfrmKenzan::OpenInputPanel(EditAction action) {
    const Tape& tape = GetTape();
    const int cursor = m_memory.view.cursor;
    if (!IsEditOffered(tape, m_state.Engine().GetCheck(), TapeEdit{.action = action, .index = cursor, .text = {}, .code = 0})) return;
    m_memory.view.BringCursorIntoView(tape);
    m_editAction = action;
    m_editOpen = true;
    const TapeLine& line = tape.Line(cursor);
    const std::vector<EditOperator> operators = EditOperators(tape, m_state.Engine().GetCheck(), cursor);
    const bool change = action == EditAction::kChange;
    m_input->SetFontSize(ZoomedFontSize());
    m_input->Open(operators, change ? SjisToQString(line.Text()).remove(u',') : QString(),
                  change ? line.code : opcode::kPlus);
    m_keypad->EnableTotals(m_input->OffersTotals());
    LayOutInputPanel();
    Redraw();
    m_input->Number()->setFocus();
}

void TfrmKenzan::LayOutInputPanel() {
    const int row = m_memory.view.CursorRow();
    if (row < 1) return;
    const TKenzanGrid& grid = m_grid->Grid();
    const QRect cell(grid.ColumnX(1), grid.RowY(row - 1), grid.ColumnX(2) - grid.ColumnX(1), grid.RowHeight());
    m_input->PlaceOver(cell.translated(m_grid->pos()));
    m_keypad->setVisible(m_settings.inputButtons);
    if (!m_settings.inputButtons) return;
    m_keypad->adjustSize();
    const QRect number = m_input->Number()->geometry().translated(m_input->pos());
    int top = m_input->geometry().bottom() + 3;
    const int statusTop = m_logView->y();
    if (top + m_keypad->height() > statusTop) top = m_input->y() - m_keypad->height() - 2;
    m_keypad->move(std::max(0, number.center().x() - m_keypad->width() / 2), top);
    KeepInsideParent(*m_keypad);
    m_keypad->raise();
}

void TfrmKenzan::HideInputPanel() {
    if (!m_editOpen) return;
    const bool wasAdd = m_editAction == EditAction::kAdd;
    m_editOpen = false;
    m_input->hide();
    m_keypad->hide();
    if (wasAdd) Redraw();
}

bool TfrmKenzan::InputPanelHasFocus() const {
    const QWidget* focus = focusWidget();
    return focus && (m_input->isAncestorOf(focus) || m_keypad->isAncestorOf(focus));
}

void TfrmKenzan::CommitEdit() {
    if (!m_editOpen) return;
    const QString text = m_input->Number()->text().trimmed().left(39);
    ApplyCommit(TapeEdit{.action = m_editAction,
                         .index = m_memory.view.cursor,
                         .text = QStringToSjis(text),
                         .code = m_input->SelectedCode()});
}

void TfrmKenzan::ApplyCommit(const TapeEdit& edit) {
    const bool atEnd = m_memory.view.BottomOffset() == 0;
    const int first = m_memory.view.FirstIndex();
    const EditOutcome outcome = nubra::CommitEdit(m_state.Engine(), edit);
    if (!outcome.message.empty()) ShowMessage(outcome.message);
    if (outcome.refused) {
        if (m_editOpen) m_input->Number()->setFocus();
        return;
    }
    // The view stays where the user was editing; a view at the end follows the new lines.
    if (atEnd) {
        m_memory.view.Refresh(GetTape(), 0);
    } else {
        m_memory.view.Draw(GetTape(), first);
    }
    if (KeepsPanelOpen(outcome.result) && m_editOpen) {
        Redraw();
        m_input->Number()->setFocus();
        return;
    }
    // Recalculated, or taken back because it overflowed: the panel closes.
    HideInputPanel();
    Redraw();
    FocusGrid();
}

void TfrmKenzan::ShowMessage(std::string_view text) { m_main.Messages().ShowMessage(text); }

}  // namespace nubra
