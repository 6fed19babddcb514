// The number edit of the tape window's input panel: what typing and the on-screen keypad may
// put into it, and the operators it offers. The panel only asks; the rules live here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tape/check.h"
#include "tape/tape.h"

namespace nubra {

// The number edit's text with its selection (start and length, in characters) and caret.
struct EditField {
    std::string text;  // ASCII
    int selectionStart = 0;
    int selectionLength = 0;
    int caret = 0;
};

// Typing one character replaces the selection or goes in at the caret. Only digits, one
// point, and a sign at the very start are taken, and no more characters than the digit
// setting plus one for a point and one for a sign. nullopt: the character is refused.
std::optional<EditField> TypeIntoNumber(const EditField& field, char typed, int digits);

// "+/-" of the keypad: a leading "-" comes or goes; the caret keeps its place in the digits.
EditField ToggleLeadingMinus(const EditField& field);

struct EditOperator {
    int code;               // 17..20, 99, 1
    std::string_view mark;  // "＋" ... (Shift-JIS)
};

// ＋ － × ÷, and ＝ ％ unless the cursor's calculation is the one still being entered.
std::vector<EditOperator> EditOperators(const Tape& tape, const CheckState& check, int cursor);
// The list position of a line's code, 0 (＋) when it has none there.
int EditOperatorIndex(const std::vector<EditOperator>& operators, int code);

}  // namespace nubra
