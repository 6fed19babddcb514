// The codes and kinds a tape line carries.
//
// A line's code is the operation code of the key that wrote it, or one of the reserved codes
// below that only the tape uses. Its kind says how the tape window, the verification check
// and the recalculation treat it.
#pragma once

#include <initializer_list>

#include "tape/operation_codes.h"

namespace nubra {

// Line kinds.
// kKindUnmarked: a line whose mark was taken away, an edited entry, a recalculated result.
inline constexpr int kKindUnmarked = 0;
inline constexpr int kKindPlain = 1;         // an ordinary line as first recorded
inline constexpr int kKindSeparator = 9;     // first line of a calculation (kCodeSeparator)
inline constexpr int kKindDateTime = 90;     // date and time after a total (kCodeDateTime)
inline constexpr int kKindMatched = 915;     // equal to its place in the previous calculation
inline constexpr int kKindSetting = 920;     // setting or reference line, never compared
inline constexpr int kKindRecalcInfo = 921;  // information line of a recalculation
inline constexpr int kKindFirstRun = 922;    // kept from the first run of a recalculation

// Codes reserved for the tape.
inline constexpr int kCodeUnmarkedText = 0;  // a line of no key: recalculation notes, plain texts
inline constexpr int kCodeSeparator = -101;  // empty text
inline constexpr int kCodeDateTime = -100;   // "2024/03/05 07:08:09"
inline constexpr int kCodeTotal = 222;       // total of a calculation, grand total off
inline constexpr int kCodeTotalToGrandTotal = 223;  // total added to the grand total
inline constexpr int kCodeTaxBase = 230;            // the amount a tax key worked on
inline constexpr int kCodeRootOperand = 240;        // the number a square root was taken of
inline constexpr int kCodeSignPlus = 830;           // sign of a result changed to plus
inline constexpr int kCodeSignMinus = 831;          // sign of a result changed to minus
inline constexpr int kCodeContinuation = 841;       // the tape was cleared mid-calculation
inline constexpr int kCodeSubtotal = 910;           // recalculated calculation without a total key
inline constexpr int kCodeSetting = 999;            // setting change, "DIGIT:12 >>"

// Lines written by a key carry that key's operation code (opcode::), the lines of a tax
// amount, a grand total recall and a constant carry their mark's code (mark::), and error lines
// the error state's number (error::), all from operation_codes.h. The one code of that kind
// without a key, mark or state of its own:
inline constexpr int kCodeGrandTotalClear = 51;

constexpr bool IsCodeIn(int code, std::initializer_list<int> codes) {
    for (int c : codes) {
        if (c == code) return true;
    }
    return false;
}
constexpr bool IsErrorLineCode(int code) {
    return IsCodeIn(code, {error::kDivideByZero, error::kOverflow, error::kMemoryOverflow,
                           error::kGrandTotalOverflow, error::kNegativeRoot});
}
constexpr bool IsSignChangeCode(int code) {
    return code == kCodeSignPlus || code == kCodeSignMinus;
}
// Kinds the reference pointer of the check steps over.
constexpr bool IsSkippedByCheck(int kind) {
    return kind == kKindSetting || kind == kKindRecalcInfo || kind == kKindFirstRun;
}

}  // namespace nubra
