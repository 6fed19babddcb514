// The total lines a recalculation and the re-marking look for: the line that ends a finished
// calculation, and where that calculation begins.
#pragma once

#include "tape/tape.h"

namespace nubra {

// An error total: a total written with the E mark's code.
inline constexpr int kCodeErrorMarkTotal = 58;

// %, M+, M-, the totals of = and the subtotal of a recalculated calculation without a total.
constexpr bool IsTotalLineCode(int code) {
    return IsCodeIn(code, {opcode::kPercent, opcode::kMemoryPlus, opcode::kMemoryMinus, kCodeTotal,
                           kCodeTotalToGrandTotal, kCodeSubtotal});
}

// Searching down from `from` (towards index 0): the first total line that is not a note or a
// kept first-run line of a recalculation; -1 when there is none.
int FindTotalAtOrBelow(const Tape& tape, int from);

// The first line of the calculation that ends with the total at `total`: the line after the
// nearest separator below it (a separator line that is not a setting line), or the total
// itself when there is none.
int CalculationStartOfTotal(const Tape& tape, int total);

}  // namespace nubra
