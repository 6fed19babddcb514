// How a result becomes what the display shows: cut to the digit setting, rounded by the
// selectors, padded with fixed decimals, tested for overflow; the ADD2 point; thousands
// separators. All texts are number texts of decimal/decimal.h in caller buffers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "decimal/calculator_config.h"

namespace nubra {

// Cuts a text with a point to `digits` digit positions (the 0 of a magnitude below one
// counts), dropping trailing fraction zeros. Texts without a point are never cut: too many
// integer digits is overflow, not a cut.
void FitToDigits(char* text, std::size_t capacity, int digits);

// Rounds `in` to the decimal selector's places by the round selector, then fits it.
void RoundToSelector(char* out, std::size_t capacity, std::string_view in, int decimalMode, int roundMode,
                     int digits);

// The zeros (and point) that show a rounded result with its fixed places ("5" -> ".00" at 2).
std::string FixedDecimalPadding(std::string_view text, int decimalMode, int digits);

// The text the display shows for a result of the key `keyCode`: intermediate results of
// + - x / are only fitted; results of =, %, M+, M- and the other finishing keys are rounded
// and padded. In an error state the text is left as it is.
void FinishDisplayResult(char* out, std::size_t capacity, std::string_view in, int keyCode,
                         const CalculatorConfig& config, int errorState);

// True when the engine is already in an error state, a division by zero is flagged, or the
// value lies outside +- (digits nines).
bool IsOverflow(std::string_view text, int digits, int errorState);

// The overflowing value scaled by 10^-digits and padded to full width, shown with the E mark
// ("123456789012345678" at 14 digits shows "1234.5678901234").
void OverflowDisplayValue(char* out, std::size_t capacity, std::string_view text, int digits);

// Whether the ADD2 point goes into the entry before the key `keyCode` acts: only for the
// operands of addition and subtraction and a first operand followed by +, - or =.
bool Add2Applies(const CalculatorConfig& config, int lastSpecial, int pendingOperator, int keyCode);

// The entry with the implied point before its last two digits (5 -> 0.05, 123 -> 1.23).
void Add2Point(char* out, std::size_t capacity, std::string_view entry);

// "1234567.891" -> "1,234,567.891"; no comma after a leading "-"; "" -> "0".
void InsertThousandsSeparators(char* out, std::size_t capacity, std::string_view text);

}  // namespace nubra
