// The codes and kinds a tape line carries.
//
// A line's code is the operation code of the key that wrote it, or one of the reserved codes
// below that only the tape uses. Its kind says how the tape window, the verification check
// and the recalculation treat it.
#pragma once

#include <initializer_list>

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

// Error lines; the same numbers as the engine's error states.
inline constexpr int kCodeErrorDivide = 801;    // division by zero, or M+/M- overflow
inline constexpr int kCodeErrorOverflow = 802;  // result overflow: the scaled overflow value
inline constexpr int kCodeErrorMemory = 803;
inline constexpr int kCodeErrorGrandTotal = 804;
inline constexpr int kCodeErrorRoot = 807;  // square root of a negative number

// Operation codes of the keys whose lines the tape treats by code.
inline constexpr int kCodePercent = 1;
inline constexpr int kCodeMemoryClear = 3;
inline constexpr int kCodeMemoryRecall = 4;
inline constexpr int kCodeMemoryPlus = 5;
inline constexpr int kCodeMemoryMinus = 6;
inline constexpr int kCodeClear = 7;
inline constexpr int kCodeRoot = 9;          // the root itself; its operand is kCodeRootOperand
inline constexpr int kCodeTaxIncluded = 11;  // 税込 price
inline constexpr int kCodeTaxExcluded = 12;  // 税抜 pre-tax amount
inline constexpr int kCodeClearAll = 16;
inline constexpr int kCodePlus = 17;
inline constexpr int kCodeMinus = 18;
inline constexpr int kCodeTimes = 19;
inline constexpr int kCodeDivide = 20;
inline constexpr int kCodeTaxAmountIncluded = 48;  // tax amount reached through 税込
inline constexpr int kCodeTaxAmountExcluded = 49;  // tax amount reached through 税抜
inline constexpr int kCodeGrandTotalRecall = 50;
inline constexpr int kCodeGrandTotalClear = 51;
inline constexpr int kCodeConstant = 59;  // the K mark of a constant
inline constexpr int kCodeEquals = 99;

constexpr bool IsCodeIn(int code, std::initializer_list<int> codes) {
    for (int c : codes) {
        if (c == code) return true;
    }
    return false;
}
constexpr bool IsErrorLineCode(int code) {
    return IsCodeIn(code, {kCodeErrorDivide, kCodeErrorOverflow, kCodeErrorMemory,
                           kCodeErrorGrandTotal, kCodeErrorRoot});
}
constexpr bool IsOperatorCode(int code) { return code >= kCodePlus && code <= kCodeDivide; }
constexpr bool IsSignChangeCode(int code) {
    return code == kCodeSignPlus || code == kCodeSignMinus;
}
// Kinds the reference pointer of the check steps over.
constexpr bool IsSkippedByCheck(int kind) {
    return kind == kKindSetting || kind == kKindRecalcInfo || kind == kKindFirstRun;
}

}  // namespace nubra
