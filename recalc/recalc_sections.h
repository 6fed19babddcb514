// The lines a recalculation adds to the replayed lines: for a finished calculation its result,
// the notes of what was recalculated and the first-run section; for one still being entered,
// its setting lines at the top.
#pragma once

#include <ctime>
#include <optional>

#include "decimal/calculator_config.h"
#include "recalc/replay.h"

namespace nubra {

// The result line (a total when the calculation reached = or %, else a subtotal), the header,
// the notes, the settings used, the date line when dateLine is given, and what the first run
// gave under its own header.
void AppendClosingLines(ReplayResult& replay, const CalculatorConfig& config,
                        const std::optional<std::tm>& dateLine);

// The kept clears and settings become setting lines at the top of the calculation; returns
// how many lines were put there.
int MoveSettingsToFront(ReplayResult& replay);

}  // namespace nubra
