// The commit of an edit in the tape window: the edited line goes on the tape, the calculation
// is recalculated, and an edit whose recalculation overflows is taken back. Messages come
// back to the caller, which shows them.
#pragma once

#include <ctime>
#include <string>

#include "engine/calculator_engine.h"

namespace nubra {

enum class EditAction { kChange, kAdd, kDelete };

struct TapeEdit {
    EditAction action = EditAction::kChange;
    int index = 0;     // the cursor line; an added line goes before it
    std::string text;  // the number edit's text (Shift-JIS); not read for a delete
    int code = 0;      // 17..20, 99 or 1; not read for a delete
};

struct EditOutcome {
    bool refused = false;  // nothing changed; the window keeps its panel open
    int result = 0;        // RecalculateAtCursor's result when not refused
    std::string message;   // what the window shows in a box (Shift-JIS), empty when nothing
};

// The window offers the edit at all: a line of the tape after index 0, a line that may be
// changed or deleted, and no = or % for the calculation still being entered.
bool IsEditOffered(const Tape& tape, const CheckState& check, const TapeEdit& edit);

// Refused with "数値が正しくありません。" for a text that is not a number text or does not fit the
// number field, refused with no message for an edit the window does not offer. Otherwise the
// line is changed, added or deleted (deleting the only line of a calculation changes it to
// "0" with +), the calculation is recalculated, and result 4 leaves the tape as it was.
EditOutcome CommitEdit(CalculatorEngine& engine, const TapeEdit& edit, const std::tm& now);
// The same at the current local time.
EditOutcome CommitEdit(CalculatorEngine& engine, const TapeEdit& edit);

}  // namespace nubra
