// The formula from the innermost group outwards: each group (with the function and the
// coefficient written before it) is replaced by its value until no parenthesis is left.
#include <cstring>
#include <string>

#include "decimal/decimal.h"
#include "formula/answer_refinement.h"
#include "formula/evaluation_cancel.h"
#include "formula/formula_evaluation.h"

namespace nubra {
namespace {

// One parenthesised group and the call around it, as indexes into the formula.
struct GroupCall {
    std::size_t start;      // the coefficient's first character, else the name's, else "("
    std::size_t open;       // the "(", or npos when the group runs from the start of the text
    std::size_t close;      // the ")"
    std::string_view coefficient;
    std::string_view name;
    std::string_view group;
};

GroupCall FindInnermostCall(const FormulaText& text, std::size_t close) {
    GroupCall call{};
    call.close = close;
    const std::string_view view = text.View();
    call.open = view.rfind('(', close);
    if (call.open == std::string_view::npos) {
        // A ")" left without its "(" by the balancing of the check: the group is everything before it.
        call.start = 0;
        call.group = view.substr(0, close);
        return call;
    }
    call.group = view.substr(call.open + 1, close - call.open - 1);
    std::size_t nameStart = call.open;
    while (nameStart > 0 && IsLetterChar(view[nameStart - 1])) --nameStart;
    std::size_t coefficientStart = nameStart;
    while (coefficientStart > 0 && IsNumberChar(view[coefficientStart - 1])) --coefficientStart;
    call.name = view.substr(nameStart, call.open - nameStart);
    call.coefficient = view.substr(coefficientStart, nameStart - coefficientStart);
    call.start = coefficientStart;
    return call;
}

// A negative result folds its sign into a + or - before the call (2-(0-3) becomes 2+3),
// except where that + or - subtracts or adds and a power follows: 3-(0-2)^2 must square -2.
bool FoldSign(FormulaText& text, const GroupCall& call, FormulaValue& result, ErrorInterval& error) {
    if (call.start == 0 || result.text[0] != '-') return false;
    const char before = text.At(call.start - 1);
    if (before != '+' && before != '-') return false;
    const bool powerFollows = text.At(call.close + 1) == '^';
    const bool binary = call.start >= 2 && (IsNumberChar(text.At(call.start - 2)) || text.At(call.start - 2) == ')');
    if (powerFollows && binary) return false;
    text.Set(call.start - 1, before == '+' ? '-' : '+');
    result.Set(result.View().substr(1));
    error = {-error.above, -error.below};
    return true;
}

// Replaces the first group by its value; false once the evaluation has failed. `resume` is
// where the value begins: no ")" stands before it.
bool ResolveGroup(FormulaErrorState& state, FormulaText& text, std::size_t close, PrecisionNote& note,
                  std::size_t& resume) {
    const GroupCall call = FindInnermostCall(text, close);
    const int position = call.open == std::string_view::npos ? 2 : static_cast<int>(call.open) + 1 + 2;
    FormulaValue result;
    ErrorInterval error;
    if (!ApplyFunction(state, text, result, error, call.coefficient, position, call.group, call.name, note)) {
        return false;
    }
    const char after = text.At(close + 1);
    FoldSign(text, call, result, error);
    char rebuilt[kDecimalTextCapacity + 1];
    std::size_t n = result.View().size();
    std::memcpy(rebuilt, result.text, n);
    if (IsNumberChar(after) || IsLetterChar(after)) rebuilt[n++] = kImplicitMultiply;
    if (!text.Replace(call.start, close + 1 - call.start, std::string_view(rebuilt, n))) {
        ReportFormulaError(state, text, {}, 0, kEvaluatedTooLong);
        return false;
    }
    note.Wrote(call.start, close + 1 - call.start, n, error);
    resume = call.start;
    return true;
}

void EvaluateWhole(FormulaErrorState& state, FormulaText& text, PrecisionNote& note) {
    if (!text.Empty() && text.At(text.Length() - 1) == kImplicitMultiply) text.Erase(text.Length() - 1, 1);
    FormulaValue result;
    ErrorInterval error;
    if (ApplyFunction(state, text, result, error, {}, 2, text.View(), {}, note)) {
        text.Assign(result.View());
        note.SetAnswer(error);
    }
}

}  // namespace

void EvaluateFormulaAt(FormulaErrorState& state, FormulaText& text, const FormulaDigits& digits, int fractionLimit,
                       PrecisionNote& note) {
    if (state.failed) return;
    DecimalLimitsGuard limits(digits.integerDigits + kFormulaGuardDigits, fractionLimit);
    DecimalLimits& module = CurrentDecimalLimits();
    module.divideByZero = false;
    bool going = true;
    std::size_t resume = 0;
    for (std::size_t close = text.View().find(')'); going && close != std::string_view::npos;
         close = text.View().find(')', resume)) {
        if (EvaluationCancelled()) {
            module.divideByZero = false;
            ReportFormulaError(state, text, {}, 0, kEvaluationCancelled);
            return;
        }
        going = ResolveGroup(state, text, close, note, resume);
    }
    if (going) EvaluateWhole(state, text, note);
    if (module.divideByZero) {
        module.divideByZero = false;
        ReportFormulaError(state, text, {}, 0, kDivisionByZero);
    }
}

void EvaluateFormula(FormulaErrorState& state, FormulaText& text, const FormulaDigits& digits) {
    if (state.failed) return;
    const std::string canonical(text.View());
    PrecisionNote note;
    EvaluateFormulaAt(state, text, digits, digits.fractionDigits + kFormulaGuardDigits, note);
    if (state.failed || IsFailedText(text.View())) return;
    RefineAnswer(text, note.Answer(), canonical, digits);
}

}  // namespace nubra
