// Long formulas at the largest digit settings: each group's value is written back into the
// formula at up to 100 + 105 digits, so the rebuilt text grows far past the 5000 characters
// the user may type. Each must answer, and the answer must be the sum of its terms' values,
// each term evaluated alone by the calculator at more fraction digits than any answer shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decimal/decimal.h"
#include "formula/formula_calculation.h"
#include "formula/formula_check.h"
#include "tests/support/long_formulas.h"

namespace nubra {
namespace {

using namespace nubra::test;

constexpr FormulaDigits kLargest{kMaxFormulaDigits, kMaxFormulaDigits};
// The terms are summed at this many fraction digits, so that the cut of each (500 of them
// at most) stays far below the last digit of a 100-digit answer.
constexpr int kPieceFractionDigits = 150;

// The value of one formula as the calculator's check and evaluation give it at `fraction`
// fraction digits, without the answer limit.
std::string ValueAt(const std::string& formula, int fraction) {
    FormulaErrorState state;
    FormulaText checked;
    {
        DecimalLimitsGuard limits(kLargest.integerDigits + kFormulaGuardDigits, fraction);
        CheckFormula(state, checked, formula);
    }
    // The room the calculator gives this formula, no more.
    FormulaText text(EvaluationTextLimitFor(checked.Length()), checked.View());
    PrecisionNote note;
    EvaluateFormulaAt(state, text, kLargest, fraction, note);
    EXPECT_FALSE(state.failed) << formula << " failed with " << state.code;
    return std::string(text.View());
}

// A number text cut to the answer's fraction digits, in canonical form.
std::string Cut(std::string_view value) {
    char out[kDecimalTextCapacity];
    DecimalLimitsGuard limits(kLargest.integerDigits + kFormulaGuardDigits, kLargest.fractionDigits);
    CanonicalNumber(out, sizeof out, value);
    return out;
}

std::string PiecewiseSum(const std::vector<std::string>& terms) {
    char sum[kDecimalTextCapacity] = "0";
    DecimalLimitsGuard limits(kLargest.integerDigits + kFormulaGuardDigits, kPieceFractionDigits);
    for (const std::string& term : terms) {
        const std::string value = ValueAt(term, kPieceFractionDigits);
        DecimalAdd(sum, sizeof sum, sum, value, 0);
    }
    return sum;
}

struct LongFormula {
    const char* name;
    std::vector<std::string> terms;
    std::string prefix;  // typed around the sum of the terms
    std::string suffix;
};

TEST(LongFormula, AnswersEqualTheSumOfTheirTerms) {
    const LongFormula cases[] = {
        {"20 terms of three functions", ThreeFunctionTerms(20), "", ""},
        {"100 terms of three functions", ThreeFunctionTerms(100), "", ""},
        {"500 function terms", SingleFunctionTerms(500), "", ""},
        // The longest formula the check takes (4999 characters), typed as 5000 with a space.
        {"numbers only", QuotientTerms(kFormulaMaxLength - 1), "", " "},
        {"nested groups", NestedTerms(40), "(((", ")))"},
    };
    ASSERT_EQ(Joined(QuotientTerms(kFormulaMaxLength - 1)).size(), kFormulaMaxLength - 1);
    for (const LongFormula& c : cases) {
        const std::string raw = c.prefix + Joined(c.terms) + c.suffix;
        ASSERT_LE(raw.size(), kFormulaMaxLength) << c.name;
        FormulaSettings settings;
        settings.digits = kLargest;
        const FormulaOutcome outcome = CalculateFormula(raw, settings);
        EXPECT_TRUE(outcome.ok) << c.name << " failed with " << outcome.error.code;
        if (!outcome.ok) continue;
        EXPECT_EQ(Cut(outcome.answer), Cut(PiecewiseSum(c.terms))) << c.name;
    }
}

// No typed formula can grow past the working text, so the evaluation is handed a formula
// longer than the check would ever pass: 7500 values of 108 characters for 5 each.
TEST(LongFormula, ARebuiltTextBeyondTheWorkingTextIsError801) {
    std::vector<std::string> terms(7500, "pi(9)");
    FormulaText text(kEvaluationTextLimit, Joined(terms));
    FormulaErrorState state;
    EvaluateFormula(state, text, kLargest);
    EXPECT_EQ(state.code, kEvaluatedTooLong);
    EXPECT_EQ(text.View(), "E");
    EXPECT_EQ(CurrentDecimalLimits().integerHalfWidth, kDefaultIntegerHalfWidth);
    EXPECT_EQ(CurrentDecimalLimits().fractionDigitLimit, kDefaultFractionDigitLimit);

    // 6900 of them fit: the limit is reached only beyond what the check lets through.
    terms.resize(6900);
    FormulaText fits(kEvaluationTextLimit, Joined(terms));
    FormulaErrorState fine;
    EvaluateFormula(fine, fits, kLargest);
    EXPECT_FALSE(fine.failed) << fine.code;
    EXPECT_EQ(Cut(fits.View()).substr(0, 12), "195092.90378");  // 6900 x 9 x pi
}

TEST(FormulaText, ChangesStayWithinTheLimit) {
    FormulaText text(8, "1+2");
    EXPECT_TRUE(text.Replace(0, 1, "1234"));      // 6 characters
    EXPECT_TRUE(text.Append("+3"));               // 8: the limit
    EXPECT_FALSE(text.Append("4"));               // 9: refused, nothing changed
    EXPECT_EQ(text.View(), "1234+2+3");
    EXPECT_TRUE(text.Replace(0, 4, text.View().substr(5, 1)));  // a part of the text itself
    EXPECT_EQ(text.View(), "2+2+3");
    text.Assign("123456789");
    EXPECT_EQ(text.View(), "12345678");  // cut to the limit
    FormulaText copy(text);
    copy.Set(0, '9');
    EXPECT_EQ(copy.Limit(), 8u);
    EXPECT_EQ(text.View(), "12345678");
    EXPECT_EQ(FormulaText().Limit(), kFormulaMaxLength);
}

}  // namespace
}  // namespace nubra
