/*
 * Carries an edit from check to tape to recalculation. CommitEdit refuses before touching the
 * tape, then applies the edit in its effective form, recalculates at the edited index and reverses
 * the change on overflow.
 */
#include "recalc/edit_commit.h"

#include "recalc/edit_rules.h"
#include "recalc/recalc_messages.h"
#include "recalc/recalculation.h"

namespace nubra {
namespace {

bool IsFinishingCode(int code) { return code == opcode::kEquals || code == opcode::kPercent; }

// The edit as it goes on the tape: a delete of the last line of a calculation leaves a 0 so
// that the calculation keeps a line to recalculate.
TapeEdit EffectiveEdit(const Tape& tape, const TapeEdit& edit) {
    if (edit.action == EditAction::kDelete) {
        if (!IsOnlyLineOfCalculation(tape, edit.index)) return edit;
        return {EditAction::kChange, edit.index, "0", opcode::kPlus};
    }
    TapeEdit effective = edit;
    effective.text = NormaliseEditText(edit.text);
    return effective;
}

// A change is an erase followed by an insert at the same index; an add skips the erase, a delete
// skips the insert.
void ApplyEdit(Tape& tape, const TapeEdit& edit) {
    if (edit.action != EditAction::kAdd) tape.EraseAt(edit.index);
    if (edit.action != EditAction::kDelete) {
        tape.InsertAt(edit.index, TapeLine(edit.text, edit.code, kKindUnmarked));
    }
}

// Reverses ApplyEdit by index, so it relies on edit.index still naming the edited place. An add
// needs no original line.
void UndoEdit(Tape& tape, const TapeEdit& edit, const TapeLine& original) {
    switch (edit.action) {
        case EditAction::kChange:
            *tape.MutableLine(edit.index) = original;
            break;
        case EditAction::kAdd:
            tape.EraseAt(edit.index);
            break;
        case EditAction::kDelete:
            tape.InsertAt(edit.index, original);
            break;
    }
}

}  // namespace

bool IsEditOffered(const Tape& tape, const CheckState& check, const TapeEdit& edit) {
    // Must come first: the line lookups below and in CommitEdit depend on this range.
    if (edit.index < 1 || edit.index > tape.LastIndex()) return false;
    if (edit.action != EditAction::kAdd && !IsEditableLineCode(tape.Line(edit.index).code)) {
        return false;
    }
    // A delete carries no meaningful code, so the test for = and % does not apply to it.
    if (edit.action == EditAction::kDelete || !IsFinishingCode(edit.code)) return true;
    return !IsCalculationBeingEntered(tape, check, edit.index);
}

EditOutcome CommitEdit(CalculatorEngine& engine, const TapeEdit& edit, const std::tm& now) {
    if (!IsEditOffered(engine.GetTape(), engine.GetCheck(), edit)) return {true, 0, {}};
    if (edit.action != EditAction::kDelete &&
        !IsEditNumberText(edit.text, engine.Config().digits)) {
        return {true, 0, std::string(kMessageInvalidNumber)};
    }
    Tape& tape = engine.GetTape();
    // Worked out before the tape changes, because it counts the lines the calculation has now.
    const TapeEdit effective = EffectiveEdit(tape, edit);
    // A copy, since ApplyEdit erases the line that UndoEdit may have to restore.
    const TapeLine original = tape.Line(edit.index);
    ApplyEdit(tape, effective);
    const RecalcOutcome outcome = RecalculateAtCursor(engine, edit.index, now);
    // Takes the effective edit, not the requested one: a delete that became a change to "0" must
    // be overwritten, whereas undoing it as a delete would insert a second line.
    if (outcome.result == kRecalcOverflow) UndoEdit(tape, effective, original);
    return {false, outcome.result, outcome.message};
}

EditOutcome CommitEdit(CalculatorEngine& engine, const TapeEdit& edit) {
    return CommitEdit(engine, edit, LocalTimeNow());
}

}  // namespace nubra
