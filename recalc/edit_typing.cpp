/*
 * Computes what a keystroke does to the number field and which operators the edit panel offers.
 * The functions change nothing they are given: they return a new field, or no value when the key
 * is refused, and leave the tape to the commit.
 */
#include "recalc/edit_typing.h"

#include <algorithm>

#include "recalc/edit_rules.h"
#include "tape/operation_codes.h"

namespace nubra {
namespace {

// Order matters: the first kAlwaysOffered entries are offered even while a calculation is being
// entered, and index 0 is the fallback of EditOperatorIndex.
constexpr EditOperator kOperators[] = {
    {opcode::kPlus, "＋"}, {opcode::kMinus, "－"}, {opcode::kTimes, "×"},
    {opcode::kDivide, "÷"}, {opcode::kEquals, "＝"}, {opcode::kPercent, "％"},
};
constexpr int kAlwaysOffered = 4;

bool IsSign(char c) { return c == '+' || c == '-'; }

// Same allowance as IsEditNumberText, so typing stops where the commit would refuse; a negative
// digit setting counts as 0.
std::size_t Room(std::string_view text, int digits) {
    const bool hasSign = !text.empty() && IsSign(text.front());
    const bool hasPoint = text.find('.') != std::string_view::npos;
    return static_cast<std::size_t>(std::max(digits, 0)) + (hasSign ? 1 : 0) + (hasPoint ? 1 : 0);
}

}  // namespace

std::optional<EditField> TypeIntoNumber(const EditField& field, char typed, int digits) {
    const bool digit = typed >= '0' && typed <= '9';
    if (!digit && typed != '.' && !IsSign(typed)) return std::nullopt;
    const auto size = static_cast<int>(field.text.size());
    // A selection is replaced, otherwise the character goes in at the caret. Typing 7 over the
    // middle two characters of "12.5" keeps "15" and gives "175" with the caret at 2.
    const int start = std::clamp(field.selectionLength > 0 ? field.selectionStart : field.caret, 0, size);
    const int length = std::clamp(field.selectionLength, 0, size - start);
    std::string kept = field.text;
    kept.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
    // Tested on what remains, so a point may replace a selection that holds the old one.
    if (typed == '.' && kept.find('.') != std::string::npos) return std::nullopt;
    if (IsSign(typed) && (start != 0 || (!kept.empty() && IsSign(kept.front())))) return std::nullopt;
    // Nothing may stand before a sign already there.
    if (!IsSign(typed) && start == 0 && !kept.empty() && IsSign(kept.front())) return std::nullopt;
    std::string result = kept;
    result.insert(result.begin() + start, typed);
    // Measured on the result, so a point brings its own place: with 3 digits, "123" accepts a
    // point, but "123." refuses a further 5.
    if (result.size() > Room(result, digits)) return std::nullopt;
    return EditField{.text = result, .selectionStart = start + 1, .selectionLength = 0, .caret = start + 1};
}

EditField ToggleLeadingMinus(const EditField& field) {
    EditField result = field;
    const bool negative = !field.text.empty() && field.text.front() == '-';
    if (negative) {
        result.text.erase(0, 1);
        // The caret stays between the same characters, and at 0 if it stood before the sign.
        result.caret = std::max(0, field.caret - 1);
    } else {
        result.text.insert(0, 1, '-');
        result.caret = field.caret + 1;
    }
    result.selectionStart = result.caret;
    result.selectionLength = 0;
    return result;
}

std::vector<EditOperator> EditOperators(const Tape& tape, const CheckState& check, int cursor) {
    const bool entering = IsCalculationBeingEntered(tape, check, cursor);
    const auto end = std::begin(kOperators) + (entering ? kAlwaysOffered : std::size(kOperators));
    return {std::begin(kOperators), end};
}

int EditOperatorIndex(const std::vector<EditOperator>& operators, int code) {
    const auto found = std::find_if(operators.begin(), operators.end(),
                                    [code](const EditOperator& op) { return op.code == code; });
    // A code missing from the list selects the first operator, as = does while the list holds just
    // the four basic ones.
    return found == operators.end() ? 0 : static_cast<int>(found - operators.begin());
}

}  // namespace nubra
