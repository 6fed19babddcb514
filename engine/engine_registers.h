// What the calculator holds between two keys: the number registers, the flags of the
// calculation in progress, the constant, memory, grand total and the display marks.
#pragma once

#include <array>

#include "tape/operation_codes.h"
#include "engine/register_text.h"

namespace nubra {

// The answer check never matches this text, so the first answer after a reset never lights
// the same-answer mark.
inline constexpr std::string_view kAnswerCheckCleared = "CLEAR";

struct EngineRegisters {
    RegisterText display{"0"};  // the entry in progress, or the last result
    RegisterText accumulator{
        "0"};  // first operand of the pending operation; after a result, the result
    RegisterText taxBase{"0"};  // the amount the last tax key worked on
    int pendingOperator = 0;    // 0, or 17..20 waiting for its second operand
    bool entryMade = false;     // a number was entered since the last operator, = or %
    int constantOperator = 0;   // 0, or the operator of the constant calculation
    RegisterText constantOperand{"0"};
    RegisterText casioPercentBase;  // CASIO: base of a x ... % kept for a following + or -
    int lastSpecial = 0;  // the special key whose mark is lit (4, 9, 11, 12, 48, 49, 50, 830, 831)
    int constantRepeatCount = 0;  // CASIO: consecutive results made with the constant, up to 100
    int errorState = error::kNone;
    int lastTaxKey = 0;  // 11: taxBase is pre-tax; 12: taxBase includes tax
    RegisterText answerCheckPrevious{kAnswerCheckCleared};
    RegisterText grandTotal{"0"};
    RegisterText memory{"0"};
    bool memoryPresent = false;  // mirrors the M mark
    std::array<bool, mark::kCount> marks{};

    bool MarkLit(int code) const {
        return code >= 0 && code < mark::kCount && marks[static_cast<std::size_t>(code)];
    }
};

}  // namespace nubra
