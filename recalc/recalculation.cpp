#include "recalc/recalculation.h"

#include <optional>

#include "decimal/decimal.h"
#include "decimal/number_format.h"
#include "platform/sjis_text.h"
#include "tape/check_renewal.h"
#include "recalc/calculation_bounds.h"
#include "recalc/recalc_messages.h"
#include "recalc/recalc_sections.h"
#include "recalc/replay.h"
#include "tape/remark.h"

namespace nubra {
namespace {

RecalcOutcome Refused(ReplayRefusal refusal) {
    if (refusal == ReplayRefusal::kSharpPercentOnly) {
        return {kRecalcSharpPercentOnly, std::string(kMessageSharpPercentOnly)};
    }
    return {kRecalcSharpAddOnPercent, std::string(kMessageSharpAddOnPercent)};
}

RecalcOutcome Overflowed(int stopPosition) {
    return {kRecalcOverflow, std::to_string(stopPosition) + std::string(kMessageOverflowAtLine)};
}

// The engine continues from the recalculated value as from a chain result: fitted to the
// digit setting, shown as the result, the last operator waiting for its operand.
void HandOver(CalculatorEngine& engine, const ReplayResult& replay) {
    char shown[kDecimalTextCapacity];
    CopyBounded(shown, replay.accumulator);
    FitToDigits(shown, sizeof shown, engine.Config().digits);
    engine.TakeOverCalculation(shown, replay.lastOperator, "", replay.inputLabel);
}

// The check goes on with the calculation being entered as if its replayed lines had been
// keyed: the reference pointer stands after as many compared lines.
void FollowOpenCalculation(CheckState& check, const Tape& tape, int lines, int moved) {
    CheckNewCalculation(check);
    check.entryCount = lines;
    check.plainCount = lines;
    check.refPointer = check.refStart;
    for (int i = 0; i < lines - moved; ++i) CheckAdvance(check, tape);
}

int CloseCalculation(CalculatorEngine& engine, const CalculationBounds& bounds,
                     ReplayResult& replay, const std::tm& now) {
    std::optional<std::tm> dateLine;
    if (engine.AutoDateOn()) dateLine = now;
    AppendClosingLines(replay, engine.Config(), dateLine);
    Tape& tape = engine.GetTape();
    tape.ReplaceRange(bounds.first, bounds.last, replay.output);
    RenewCheckReference(engine.GetCheck(), tape);
    if (replay.hadClear) engine.GetCheck().lastCode = 0;
    return bounds.first;
}

int ContinueCalculation(CalculatorEngine& engine, const CalculationBounds& bounds,
                        ReplayResult& replay) {
    HandOver(engine, replay);
    const int moved = MoveSettingsToFront(replay);
    Tape& tape = engine.GetTape();
    tape.ReplaceRange(bounds.first, bounds.last, replay.output);
    FollowOpenCalculation(engine.GetCheck(), tape, static_cast<int>(replay.output.size()), moved);
    return bounds.first + moved;
}

}  // namespace

std::tm LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

RecalcOutcome RecalculateAtCursor(CalculatorEngine& engine, int cursor, const std::tm& now) {
    const Tape& tape = engine.GetTape();
    if (tape.LastIndex() < 1 || cursor < 1 || cursor > tape.Count()) return {kRecalcNoLine, {}};

    const CalculationBounds bounds = FindCalculation(tape, cursor);
    if (bounds.first > bounds.last) return {kRecalcNoLine, {}};
    ReplayResult replay = ReplayCalculation(tape, bounds, engine.Config());
    if (replay.refusal != ReplayRefusal::kNone) return Refused(replay.refusal);
    if (replay.Failed()) return Overflowed(replay.stopPosition);

    // A calculation without a total that another one follows (it ended in an error the user
    // cleared) is finished too: the engine has moved on, so nothing is handed back to it.
    const bool closed =
        IsClosedCalculation(tape, bounds) || replay.errorTotal || !IsLastCalculation(tape, bounds);
    const int region = closed ? CloseCalculation(engine, bounds, replay, now)
                              : ContinueCalculation(engine, bounds, replay);
    RemarkAfterRecalculation(engine.GetTape(), region);
    return {kRecalcDone, {}};
}

RecalcOutcome RecalculateAtCursor(CalculatorEngine& engine, int cursor) {
    return RecalculateAtCursor(engine, cursor, LocalTimeNow());
}

}  // namespace nubra
