/*
 * Drives a real calculator engine for the recalculation tests: key strings become codes dispatched
 * one at a time, and the three kinds of edit go through one commit on the same engine, so typed
 * lines and edits meet on a single tape while the clock and the edit time stay fixed.
 */
#include "tests/recalc/recalc_harness.h"

#include "decimal/selectors.h"

namespace nubra::test {

RecalcHarness::RecalcHarness(RecalcSettings settings) {
    engine.SetClock(FixedTime);
    engine.SetMakerStyle(settings.makerStyle);
    // Rounding and decimals follow the maker, so a test that names just a maker gets its defaults;
    // one that needs another mode sets it on the engine afterwards.
    engine.SetRoundMode(DefaultRoundMode(settings.makerStyle));
    engine.SetDecimalMode(DefaultDecimalMode(settings.makerStyle));
    engine.SetGrandTotalOn(settings.grandTotalOn);
    engine.SetAutoDate(settings.autoDate);
    engine.FinishStartup();
}

void RecalcHarness::Press(std::string_view keys) {
    for (int code : KeyCodes(keys)) engine.Dispatch(code);
}

EditOutcome RecalcHarness::Commit(EditAction action, int index, std::string_view text, int code) {
    return CommitEdit(engine, {action, index, std::string(text), code}, FixedTime());
}

EditOutcome RecalcHarness::Change(int index, std::string_view text, int code) {
    return Commit(EditAction::kChange, index, text, code);
}

EditOutcome RecalcHarness::Add(int index, std::string_view text, int code) {
    return Commit(EditAction::kAdd, index, text, code);
}

EditOutcome RecalcHarness::Delete(int index) { return Commit(EditAction::kDelete, index, "", 0); }

Lines RecalcNotes(int makerStyle) {
    const bool sharp = makerStyle == kMakerSharp;
    return {
        {"-------再計算------", 0, kKindRecalcInfo},
        {sharp ? "SHARP DIGIT:14" : "CASIO DIGIT:14", 0, kKindRecalcInfo},
        {sharp ? "Rs:CT Dc:F" : "Rs:F Dc:5", 0, kKindRecalcInfo},
        {"------初回計算-----", 0, kKindRecalcInfo},
    };
}

}  // namespace nubra::test
