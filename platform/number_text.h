// Number texts as the tape, its edit box and the log lines hold them, the characters the
// formula calculator classifies, and the operator symbols of tape lines.
#pragma once

#include <string>
#include <string_view>

namespace nubra {

// An optional leading '+' or '-', then at least one character, all digits but at most one
// '.'. So "-.5", "7." and even "." pass (the cleanup below reads them as numbers); "", "-",
// "1e3" and "1.2.3" do not.
bool IsNumberText(std::string_view text);

// The leading half of the line cleanup: a leading '+' goes, a leading '-' stays, leading
// zeros go, a leading '.' gets its "0" back, and a text left empty or a lone '-' is "0".
// "+007" gives "7", "-.5" gives "-0.5", "-000" gives "0".
std::string StripLeadingZeros(std::string_view text);
// The trailing half: in a text with a '.', trailing zeros and then a trailing '.' go, and a
// zero that is left loses its sign. "12.500" gives "12.5", "7.00" gives "7", "-0.00" gives
// "0", "100" stays.
std::string StripTrailingFractionZeros(std::string_view text);

std::string IntegerText(long long value);

// a + b limited to [lower, upper]; lower wins when the bounds cross. No overflow on the sum.
int ClampSum(int a, int b, int lower, int upper);

constexpr bool IsOperatorChar(char c) {
    return c == '*' || c == '+' || c == '-' || c == '/' || c == '^';
}
constexpr bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsDigitOrPoint(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// The operation code of an operator symbol as the tape shows it (the whole text, Shift-JIS):
// "＋" 17, "－" 18, "×" 19, "÷" 20, "＝" 99, "％" 1; anything else 0.
int OperatorCodeOf(std::string_view symbol);

}  // namespace nubra
