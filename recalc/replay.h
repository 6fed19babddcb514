// The replay of one calculation: its lines worked out again from the first one through the
// engine's Operate, as the keys would have worked them, and the lines that go back on the tape.
#pragma once

#include <string>
#include <vector>

#include "decimal/calculator_config.h"
#include "recalc/calculation_bounds.h"
#include "recalc/first_run_slots.h"
#include "tape/tape.h"

namespace nubra {

// Why a replay gave up without a result; the values are RecalculateAtCursor's results.
enum class ReplayRefusal : int {
    kNone = 0,
    kSharpPercentOnly = 2,   // SHARP: a % line without a number begins the calculation
    kSharpAddOnPercent = 3,  // SHARP: + or - followed by a % line without a number
};

struct ReplayResult {
    std::vector<TapeLine> output;  // the replayed and copied lines, in tape order
    FirstRunSlots slots;
    std::string accumulator = "0";  // A: the value the calculation has reached
    std::string inputLabel;  // the number of the last line read, empty when it was not replayed
    int lastOperator = 0;    // the last of + - x / replayed, 0 when none
    int stopPosition = 0;    // S: the line (from 1, in the output) at which the calculation ended
    bool overflow = false;
    bool zeroDivide = false;
    bool linesAfterStop = false;
    bool errorTotal = false;  // the first run ended in an error total
    bool hadClear = false;    // a C or CA line was seen
    bool continued = false;   // the tape was cleared in the middle of the calculation
    ReplayRefusal refusal = ReplayRefusal::kNone;

    bool Failed() const { return overflow || zeroDivide; }
};

ReplayResult ReplayCalculation(const Tape& tape, const CalculationBounds& bounds,
                               const CalculatorConfig& config);

}  // namespace nubra
