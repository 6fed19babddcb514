#include "formula/formula_calculation.h"

#include <algorithm>

#include "decimal/decimal.h"
#include "formula/formula_check.h"
#include "formula/formula_presentation.h"

namespace nubra {
namespace {

constexpr std::string_view kStatusOk = "計算式： OK";
constexpr std::string_view kStatusFailed = "計算式： NG";
constexpr std::string_view kErrorAnswer = "error";

FormulaDigits Clamped(const FormulaDigits& digits) {
    return {std::clamp(digits.integerDigits, 1, kMaxFormulaDigits), std::clamp(digits.fractionDigits, 1, kMaxFormulaDigits)};
}

void PresentFailure(FormulaOutcome& outcome, std::string_view failedText, int width) {
    outcome.ok = false;
    outcome.status = kStatusFailed;
    outcome.answer = kErrorAnswer;
    outcome.answerPane = kErrorAnswer;
    outcome.grouped = kErrorAnswer;
    outcome.message = FormulaErrorMessage(outcome.error.code);
    outcome.shown = outcome.message.empty() ? std::string() : MarkedErrorText(outcome.error, failedText);
    outcome.messagePane = ErrorPaneText(outcome.error, failedText, width);
}

void PresentAnswer(FormulaOutcome& outcome, std::string_view answer, const FormulaSettings& settings) {
    outcome.ok = true;
    outcome.status = kStatusOk;
    outcome.answer = answer;
    outcome.messagePane = WrapPaneText(outcome.canonical, settings.paneWidth, kMessagePaneCapacity);
    outcome.grouped = GroupAnswer(answer, settings.grouping);
    if (settings.grouping != 0) {
        outcome.answerPane = outcome.grouped;
    } else {
        outcome.answerPane = WrapPaneText(answer, settings.paneWidth, kAnswerPaneCapacity);
    }
}

}  // namespace

FormulaOutcome CalculateFormula(std::string_view raw, const FormulaSettings& settings) {
    const FormulaDigits digits = Clamped(settings.digits);
    FormulaOutcome outcome;
    FormulaText buffer;
    {
        // Exponent notation becomes numbers at the precision of this calculation.
        DecimalLimitsGuard limits(digits.integerDigits + kFormulaGuardDigits, digits.fractionDigits + kFormulaGuardDigits);
        CheckFormula(outcome.error, buffer, raw);
    }
    if (!outcome.error.failed) outcome.canonical = buffer.View();
    // The evaluation writes values of up to a few hundred characters back into the formula:
    // its working text has room for the longest formula this one can grow to.
    FormulaText working(EvaluationTextLimitFor(buffer.Length()), buffer.View());
    EvaluateFormula(outcome.error, working, digits);
    LimitAnswer(outcome.error, working, digits);
    if (IsFailedText(working.View()) || outcome.error.failed) {
        PresentFailure(outcome, working.View(), settings.paneWidth);
    } else {
        PresentAnswer(outcome, working.View(), settings);
    }
    return outcome;
}

}  // namespace nubra
