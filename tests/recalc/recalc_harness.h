// An engine driven by key sequences, with the tape edits of the tape window on top: the
// stand-in for the tape window in the recalculation tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/calculator_engine.h"
#include "recalc/edit_commit.h"
#include "tests/engine/engine_keys.h"
#include "tests/tape/writer_fixture.h"

namespace nubra::test {

using testing::Line;
using testing::Lines;

struct RecalcSettings {
    int makerStyle = kMakerSharp;
    bool grandTotalOn = true;
    bool autoDate = false;
};

class RecalcHarness {
public:
    explicit RecalcHarness(RecalcSettings settings = {});

    void Press(std::string_view keys);

    EditOutcome Change(int index, std::string_view text, int code);
    EditOutcome Add(int index, std::string_view text, int code);
    EditOutcome Delete(int index);

    // The tape from index `from` as {text, code, kind}.
    Lines TapeLines(int from = 1) const { return testing::LinesOf(engine.GetTape(), from); }
    const Tape& GetTape() const { return engine.GetTape(); }
    std::string Display() const { return std::string(engine.Registers().display.View()); }

    CalculatorEngine engine;

private:
    EditOutcome Commit(EditAction action, int index, std::string_view text, int code);
};

// The lines a finished recalculation writes after its result, for the harness's settings
// (SHARP or CASIO at 14 digits, the maker's default selectors, no date note).
Lines RecalcNotes(int makerStyle = kMakerSharp);

}  // namespace nubra::test
