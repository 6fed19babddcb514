// One group without parentheses, by precedence over a small operand stack.
//
// A sign where an operand is expected belongs to the number (-2^2 is 4, 2^-1 is 0.5).
// Divisions are deferred: the divisors of a chain are multiplied into one pending divisor
// that divides only when an addition, a subtraction or an operation on other operands comes,
// so a/b*c is (a x c)/b and 1/3*3 is exactly 1.
#include <algorithm>
#include <cstring>

#include "decimal/decimal.h"
#include "formula/elementary_functions.h"
#include "formula/formula_evaluation.h"
#include "formula/precision_note.h"

namespace nubra {
namespace {

constexpr int kStackSlots = 10;
constexpr int kOperatorDepth = 16;
constexpr std::string_view kLargestExponent = "100";

int Precedence(char op) {
    switch (op) {
        case '+':
        case '-': return 1;
        case kImplicitMultiply: return 2;
        case '*':
        case '/': return 3;
        case '^': return 4;
        default: return 0;
    }
}

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.'; }

bool IsNegativeValue(std::string_view v) { return !v.empty() && v[0] == '-' && !IsZeroText(v); }

class GroupEvaluator {
public:
    GroupEvaluator(FormulaErrorState& state, FormulaText& formula, const PrecisionNote& note)
        : m_state(state), m_formula(formula), m_note(note) {}

    bool Run(FormulaValue& out, ErrorInterval& error, std::string_view group) {
        if (!Parse(group)) return false;
        if (m_count != 1) return Fail(kStackMismatch);
        if (m_hasDivisor) {
            Divide(0);
            if (m_slots[0].text[0] == 'E') return Fail(kValueTooLarge);
        }
        out.Set(m_slots[0].View());
        error = m_errors[0];
        return true;
    }

private:
    // Shunting yard; each operator is applied as it leaves the operator stack.
    bool Parse(std::string_view group) {
        bool expectingOperand = true;
        std::size_t tokenStart = std::string_view::npos;
        for (std::size_t i = 0; i < group.size(); ++i) {
            const char c = group[i];
            const bool sign = c == '+' || c == '-';
            if ((expectingOperand && sign) || IsNumberChar(c)) {
                if (tokenStart == std::string_view::npos) tokenStart = i;
                expectingOperand = false;
                // The rest of the number's digits in one go (a value may have 200 of them).
                while (i + 1 < group.size() && IsNumberChar(group[i + 1])) ++i;
                continue;
            }
            if (Precedence(c) == 0) continue;
            if (tokenStart != std::string_view::npos && !PushNumber(group.substr(tokenStart, i - tokenStart))) return false;
            tokenStart = std::string_view::npos;
            while (m_operatorCount > 0 && Precedence(m_operators[m_operatorCount - 1]) >= Precedence(c)) {
                if (!Apply(m_operators[--m_operatorCount])) return false;
            }
            if (m_operatorCount == kOperatorDepth) return Fail(kStackMismatch);
            m_operators[m_operatorCount++] = c;
            expectingOperand = true;
        }
        if (tokenStart != std::string_view::npos && !PushNumber(group.substr(tokenStart))) return false;
        while (m_operatorCount > 0) {
            if (!Apply(m_operators[--m_operatorCount])) return false;
        }
        return true;
    }

    bool PushNumber(std::string_view token) {
        if (m_count == kStackSlots || token.size() >= sizeof m_slots[0].text) return Fail(kStackMismatch);
        m_errors[m_count] = m_note.OfNumber(m_formula, token);
        m_slots[m_count++].Set(token);
        m_twoNumbersInARow = m_lastWasNumber;
        m_lastWasNumber = true;
        return true;
    }

    bool Apply(char op) {
        m_lastWasNumber = false;
        if (m_count < 2) return Fail(kOperandMissing);
        if (m_hasDivisor && (op == '+' || op == '-' || m_twoNumbersInARow)) {
            Divide(m_divisorSlot);
            m_hasDivisor = false;
        }
        FormulaValue& a = m_slots[m_count - 2];
        const FormulaValue& b = m_slots[m_count - 1];
        if (!Operate(op, a, m_errors[m_count - 2], b, m_errors[m_count - 1])) return false;
        if (a.text[0] == 'E') return Fail(kValueTooLarge);
        m_divisorSlot = m_count - 2;
        --m_count;
        return true;
    }

    bool Operate(char op, FormulaValue& a, ErrorInterval& ea, const FormulaValue& b, const ErrorInterval& eb) {
        switch (op) {
            case '+':
                DecimalAdd(a.text, sizeof a.text, a.View(), b.View(), 0);
                ea = Sum(ea, eb);
                return true;
            case '-':
                DecimalSub(a.text, sizeof a.text, a.View(), b.View(), 0);
                ea = Difference(ea, eb);
                return true;
            case '/': return Defer(a, ea, b, eb);
            case '^': return Power(a, ea, b, eb);
            default: Multiply(a, ea, b.View(), eb); return true;
        }
    }

    // a x b into a, with its error.
    static void Multiply(FormulaValue& a, ErrorInterval& ea, std::string_view b, const ErrorInterval& eb) {
        const ErrorInterval carried = ProductError(a.View(), ea, b, eb);
        const FormulaValue factor = a;
        DecimalMul(a.text, sizeof a.text, factor.View(), b);
        ea = WithCut(carried, PrecisionNote::ProductCut(factor.View(), b, a.View()));
    }

    // The pending divisor divides the slot given.
    void Divide(int slot) {
        FormulaValue& target = m_slots[slot];
        const FormulaValue dividend = target;
        DecimalDiv(target.text, sizeof target.text, dividend.View(), m_divisor.View());
        m_errors[slot] = WithCut(QuotientError(dividend.View(), m_errors[slot], m_divisor.View(), m_divisorError),
                             PrecisionNote::QuotientCut(target.View(), dividend.View(), m_divisor.View()));
    }

    // The quotient's sign moves onto a; |b| joins the pending divisor.
    bool Defer(FormulaValue& a, ErrorInterval& ea, const FormulaValue& b, const ErrorInterval& eb) {
        std::string_view magnitude = b.View();
        const bool bNegative = !magnitude.empty() && magnitude[0] == '-';
        if (!magnitude.empty() && (magnitude[0] == '-' || magnitude[0] == '+')) magnitude.remove_prefix(1);
        // |b| errs the other way when b is negative.
        const ErrorInterval magnitudeError = bNegative ? ErrorInterval{-eb.above, -eb.below} : eb;
        if (bNegative) {
            DecimalNegate(a.text, sizeof a.text, a.View());
            ea = {-ea.above, -ea.below};
        }
        if (!m_hasDivisor) {
            m_divisor.Set(magnitude);
            m_divisorError = magnitudeError;
            m_hasDivisor = true;
        } else {
            Multiply(m_divisor, m_divisorError, magnitude, magnitudeError);
        }
        if (m_divisor.text[0] == 'E') return Fail(kStackMismatch);
        return true;
    }

    bool Power(FormulaValue& a, ErrorInterval& ea, const FormulaValue& b, const ErrorInterval& eb) {
        if (!IsNegativeValue(b.View()) && CompareMagnitude(b.View(), kLargestExponent) == '>') return Fail(kExponentAbove100);
        if (IsZeroText(a.View()) && IsZeroText(b.View())) return Fail(kZeroToZero);
        const FormulaValue base = a;
        const PowerOutcome outcome = DecimalPower(a.text, sizeof a.text, base.View(), b.View());
        if (outcome == PowerOutcome::kNegativeBase) return Fail(kNegativeBasePower);
        ea = WithCut(PowerError(base.View(), ea, b.View(), eb, a.View(), PrecisionNote::Unit()),
                 PrecisionNote::PowerCut(base.View(), b.View(), a.View()));
        return true;  // 0 to a negative power has set the division-by-zero flag
    }

    bool Fail(int code) {
        ReportFormulaError(m_state, m_formula, {}, 0, code);
        return false;
    }

    FormulaErrorState& m_state;
    FormulaText& m_formula;
    const PrecisionNote& m_note;
    FormulaValue m_slots[kStackSlots];
    ErrorInterval m_errors[kStackSlots];
    int m_count = 0;
    char m_operators[kOperatorDepth] = {};
    int m_operatorCount = 0;
    FormulaValue m_divisor;
    ErrorInterval m_divisorError;
    bool m_hasDivisor = false;
    int m_divisorSlot = 0;
    bool m_lastWasNumber = false;
    bool m_twoNumbersInARow = false;
};

}  // namespace

void FormulaValue::Set(std::string_view value) {
    const std::size_t n = std::min(value.size(), sizeof text - 1);
    std::memmove(text, value.data(), n);
    text[n] = '\0';
}

bool EvaluateGroup(FormulaErrorState& state, FormulaText& formula, FormulaValue& out, ErrorInterval& error,
                   std::string_view group, const PrecisionNote& note) {
    GroupEvaluator evaluator(state, formula, note);
    return evaluator.Run(out, error, group);
}

}  // namespace nubra
