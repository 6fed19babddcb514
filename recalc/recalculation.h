// The recalculation the tape window runs after an edit: the calculation under the cursor is
// worked out again from its first line, its lines are replaced by the replayed ones with a
// result and notes, and the verification marks around it are renewed. A calculation still
// being entered is handed back to the engine to be continued.
#pragma once

#include <ctime>
#include <string>

#include "engine/calculator_engine.h"

namespace nubra {

enum RecalcResult : int {
    kRecalcDone = 0,
    kRecalcNoLine = 1,             // the tape holds no line the window could show
    kRecalcSharpPercentOnly = 2,   // message shown; the tape is left as it was
    kRecalcSharpAddOnPercent = 3,  // message shown; the tape is left as it was
    kRecalcOverflow = 4,           // message shown; the caller takes its edit back
};

struct RecalcOutcome {
    int result = kRecalcDone;
    std::string message;  // what the window shows in a box (Shift-JIS); empty for 0 and 1
};

// cursor is the tape index of the window's cursor line (it may stand one past the last line
// after a delete); `now` is the time a date note shows when the date setting is on.
RecalcOutcome RecalculateAtCursor(CalculatorEngine& engine, int cursor, const std::tm& now);
// The same at the current local time.
RecalcOutcome RecalculateAtCursor(CalculatorEngine& engine, int cursor);

// The current local time, for the date note of a recalculation.
std::tm LocalTimeNow();

}  // namespace nubra
