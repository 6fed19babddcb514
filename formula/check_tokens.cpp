// Stage 7 of the check: one scan for names, number lengths and operators in the wrong place.
// A name directly followed by a number, or by a sign and a number, gets parentheses
// (sin30 -> sin(30), sin-30 -> sin(-30)).
#include "formula/check_stages.h"
#include "formula/function_names.h"

namespace nubra::check {
namespace {

constexpr int kLongestNumber = 300;
constexpr std::size_t kLongestName = 20;
// Wrapping a number in parentheses adds two characters.
constexpr std::size_t kLongestTextBeforeWrap = kFormulaMaxLength - 3;

class TokenScan {
public:
    TokenScan(FormulaErrorState& state, FormulaText& text) : m_state(state), m_text(text) {}

    void Run() {
        for (std::size_t i = 0; i < m_text.Length() && !m_state.failed;) i = Step(i);
    }

private:
    // Judges the character at i (after the name starting there, if any); returns the next index.
    std::size_t Step(std::size_t i) {
        const char c = m_text.At(i);
        if (IsNumberChar(c)) {
            if (++m_numberLength > kLongestNumber) return Fail(i, kNumberTooLong);
        } else if (IsLetterChar(c)) {
            return ReadName(i);
        } else {
            m_numberLength = 0;
        }
        Judge(i);
        m_previous = ClassOf(m_text.At(i));  // a wrapped number now starts with "("
        return i + 1;
    }

    std::size_t ReadName(std::size_t i) {
        std::size_t end = i;
        while (end < m_text.Length() && IsLetterChar(m_text.At(end)) && end - i < kLongestName) ++end;
        if (end - i >= kLongestName) return Fail(end, kLetterRunTooLong);
        if (!IsFormulaFunctionName(m_text.View().substr(i, end - i))) return Fail(end, kNotAFunction);
        if (end == m_text.Length()) return Fail(end, kFunctionWithoutArgument);
        m_numberLength = 0;
        m_previous = CharClass::kLetter;
        return end;  // the character after the name is judged as following a name
    }

    void Judge(std::size_t i) {
        const char c = m_text.At(i);
        const CharClass cls = ClassOf(c);
        switch (m_previous) {
            case CharClass::kLetter: return JudgeAfterName(i);
            case CharClass::kOperator:
                if (cls == CharClass::kOperator && !IsSignChar(c)) Fail(i, kOperatorRun);
                if (cls == CharClass::kClose) Fail(i, kCloseAfterOperator);
                return;
            case CharClass::kOpen:
                if (cls == CharClass::kOperator && !IsSignChar(c)) Fail(i, i == 0 ? kLeadingOperator : kOperatorAfterOpen);
                if (cls == CharClass::kClose) Fail(i, kEmptyParentheses);
                return;
            default: return;
        }
    }

    void JudgeAfterName(std::size_t i) {
        const char c = m_text.At(i);
        const CharClass cls = ClassOf(c);
        if (cls == CharClass::kNumber) return Wrap(i, kNameNumberTooLong);
        if (cls == CharClass::kOperator) {
            if (IsSignChar(c) && IsNumberChar(m_text.At(i + 1))) return Wrap(i, kNameSignedNumberTooLong);
            Fail(i, kOperatorAfterName);
            return;
        }
        if (cls == CharClass::kClose) Fail(i, kCloseAfterName);
    }

    // Parentheses around the (signed) number at i; the scan goes on at the new "(".
    void Wrap(std::size_t i, int tooLongCode) {
        if (m_text.Length() > kLongestTextBeforeWrap) {
            Fail(std::string_view::npos, tooLongCode);
            return;
        }
        std::size_t end = IsSignChar(m_text.At(i)) ? i + 1 : i;
        while (IsNumberChar(m_text.At(end))) ++end;
        m_text.Insert(end, ")");
        m_text.Insert(i, "(");
        m_numberLength = 0;
    }

    // Records the error at 0-based index (npos: no position); returns past the end.
    std::size_t Fail(std::size_t index, int code) {
        const int position = index == std::string_view::npos ? 0 : static_cast<int>(index) + 1;
        ReportFormulaError(m_state, m_text, m_text.View(), position, code);
        return m_text.Length();
    }

    FormulaErrorState& m_state;
    FormulaText& m_text;
    CharClass m_previous = CharClass::kOpen;  // the start behaves like a position after "("
    int m_numberLength = 0;
};

}  // namespace

void CheckTokens(FormulaErrorState& state, FormulaText& text) { TokenScan(state, text).Run(); }

}  // namespace nubra::check
