// The vocabulary of the keys: operation codes, display mark codes, mark groups and error
// states. Operation codes name keys everywhere (keypad images, the key table, tape lines);
// mark codes name the lamps of the display strip.
#pragma once

namespace nubra {

namespace opcode {
inline constexpr int kPercent = 1;
inline constexpr int kClearEntry = 2;
inline constexpr int kMemoryClear = 3;
inline constexpr int kMemoryRecall = 4;
inline constexpr int kMemoryPlus = 5;
inline constexpr int kMemoryMinus = 6;
inline constexpr int kClear = 7;
inline constexpr int kClearSecond = 8;  // a second key for C
inline constexpr int kRoot = 9;
inline constexpr int kTapeWindow = 10;
inline constexpr int kTaxIncluded = 11;  // 税込
inline constexpr int kTaxExcluded = 12;  // 税抜
inline constexpr int kDeleteLast = 13;   // →
inline constexpr int kSignChange = 14;   // +/-
inline constexpr int kGrandTotal = 15;
inline constexpr int kClearAll = 16;
inline constexpr int kPlus = 17;
inline constexpr int kMinus = 18;
inline constexpr int kTimes = 19;
inline constexpr int kDivide = 20;
inline constexpr int kPoint = 21;
inline constexpr int kKeyAssignWindow = 22;
inline constexpr int kMiniSize = 23;
inline constexpr int kEnlargedDisplay = 24;
inline constexpr int kButtonDisplay = 25;
inline constexpr int kFormulaWindow = 26;
inline constexpr int kDigit1 = 27;  // 27..35 are the digits 1..9
inline constexpr int kDigit9 = 35;
inline constexpr int kDigit0 = 36;
inline constexpr int kDoubleZero = 37;
inline constexpr int kClearAllSecond = 38;  // a second key for CA
inline constexpr int kTaxRateSwitch = 39;
inline constexpr int kEquals = 99;

// The key lookup's answer for a key assigned to nothing; Dispatch ignores it.
inline constexpr int kNone = 40;

// Character codes the percent form accepts for + - * /.
inline constexpr int kCharPlus = 43;
inline constexpr int kCharMinus = 45;
inline constexpr int kCharTimes = 42;
inline constexpr int kCharDivide = 47;

// Modes of Operate besides a key code: a plain step inside a compound operation.
inline constexpr int kModePlain = 0;
inline constexpr int kModeInner = 61;
}  // namespace opcode

constexpr bool IsOperator(int code) { return code >= opcode::kPlus && code <= opcode::kDivide; }

namespace mark {
inline constexpr int kPercent = 1;  // shares its cell with kEquals
inline constexpr int kMemoryRecall = 4;
inline constexpr int kMemoryPlus = 5;
inline constexpr int kMemoryMinus = 6;
inline constexpr int kRoot = 9;
inline constexpr int kTaxIncluded = 11;
inline constexpr int kTaxExcluded = 12;
inline constexpr int kGrandTotal = 15;  // the grand total holds a value (GT)
inline constexpr int kSecondTaxRate = 47;
inline constexpr int kTaxAmountIncluded = 48;  // 税込 pressed a second time
inline constexpr int kTaxAmountExcluded = 49;  // 税抜 pressed a second time
inline constexpr int kGrandTotalRecall = 50;
inline constexpr int kMemory = 52;  // the memory holds a value (M)
inline constexpr int kCopy = 53;
inline constexpr int kOverflow = 54;  // overflow of memory or grand total
inline constexpr int kMemoryOverflow = 55;
inline constexpr int kGrandTotalOverflow = 56;
inline constexpr int kAnswerMatch = 57;
inline constexpr int kError = 58;     // E
inline constexpr int kConstant = 59;  // K
inline constexpr int kEquals = 99;

inline constexpr int kCount = 100;  // mark codes are 0..99

// Groups that switch several marks off at once.
inline constexpr int kGroupSpecial = 2222;   // results of special keys, tax and check marks
inline constexpr int kGroupOperator = 3333;  // the operator marks (and K with the new layout)
}  // namespace mark

// ErrorState values. While one is set every calculating key is ignored; only the clear keys
// (and, for kOverflow and kTooManyDigits, CE and →) act.
namespace error {
inline constexpr int kNone = 0;
inline constexpr int kPendingOverflow = 54;  // transient inside a key: becomes kOverflow
inline constexpr int kPendingDivide = 809;   // transient inside a key: becomes kDivideByZero
inline constexpr int kDivideByZero =
    801;  // also an overflow of M+/M- through equals, and a tax overflow
inline constexpr int kOverflow = 802;  // the scaled overflow value is shown
inline constexpr int kMemoryOverflow = 803;
inline constexpr int kGrandTotalOverflow = 804;
inline constexpr int kTooManyDigits = 805;  // the digits entered so far stay shown
inline constexpr int kNegativeRoot = 807;
}  // namespace error

}  // namespace nubra
