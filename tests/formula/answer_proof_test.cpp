// Answers next to a truncation boundary: the evaluation proves its shown digits from the
// error it notes for each value, and evaluates again, with more digits, only when it cannot.
// The references were computed with bc -l at scale 300 and are stored with 130 decimals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "formula/answer_refinement.h"
#include "formula/error_interval.h"
#include "formula/formula_calculation.h"
#include "tests/formula/truncated_reference.h"

namespace nubra {
namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();

FormulaOutcome Calculate(std::string_view formula, int fraction) {
    FormulaSettings settings;
    settings.digits = {kMaxFormulaDigits, fraction};
    return CalculateFormula(formula, settings);
}

struct Reference {
    const char* formula;
    const char* value;  // truncated
};

// True values whose digits after the 100th are 999... or 000... for a long way.
const Reference kNearBoundary[] = {
    {"1-exp(-250)",
     "0."
     "999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
     "9999999999999997"
     "330809784458723606504"},
    {"1-exp(-240)",
     "0."
     "999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
     "9999999999941207"
     "173017547308489796984"},
    {"exp(-250)+1",
     "1."
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000002"
     "669190215541276393495"},
    {"sqrt(1-10^-104)",
     "0."
     "999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
     "9999999999949999"
     "999999999999999999999"},
    {"sqrt(1+10^-104)",
     "1."
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000049999"
     "999999999999999999999"},
    // a cut magnified twenty places up, right below an integer
    {"cos(10^-60)*10^20",
     "99999999999999999999."
     "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
     "99999999999999999999"},
    // the sine just past a multiple of pi
    {"sin(pi(1000)+10^-50)",
     "0."
     "000000000000000000000000000000000000000000000000009999999999999999999999999999999999999999999"
     "9999999999999999"
     "999999999999999999999"},
    // the nines reach the 204th decimal: only the largest precision settles them
    {"ln(1+10^-102)*10^3",
     "0."
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000009999999999"
     "999999999999999999999"},
    {"(1+10^-103)^50",
     "1."
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000050000000"
     "000000000000000000000"},
};

class AnswerProofTest : public ::testing::TestWithParam<int> {};

TEST_P(AnswerProofTest, ValuesNextToABoundaryKeepEveryShownDigit) {
    const int fraction = GetParam();
    for (const Reference& r : kNearBoundary) {
        const FormulaOutcome outcome = Calculate(r.formula, fraction);
        ASSERT_TRUE(outcome.ok) << r.formula << " gave error " << outcome.error.code;
        EXPECT_EQ(WithoutTrailingZeros(outcome.answer), Truncated(r.value, fraction))
            << r.formula << " at " << fraction;
    }
}

// The number one unit of the last of `fraction` digits below a positive integer, or "-0"
// below zero.
std::string JustBelow(const std::string& integer, int fraction) {
    if (integer == "0") return "-0";
    std::string below = std::to_string(std::stoll(integer) - 1) + ".";
    return below + std::string(static_cast<std::size_t>(fraction), '9');
}

// True values on a boundary, reached from below by a cut: no precision proves them, and the
// answer is the boundary or the number just below it.
TEST_P(AnswerProofTest, ValuesOnABoundaryAreOneOfTheirTwoTruncations) {
    const int fraction = GetParam();
    const Reference onBoundary[] = {
        {"ln(exp(2))", "2"}, {"sqrt(2)^2", "2"}, {"(1/3)*3", "1"}, {"sin(pi(1))", "0"}};
    for (const Reference& r : onBoundary) {
        const FormulaOutcome outcome = Calculate(r.formula, fraction);
        ASSERT_TRUE(outcome.ok) << r.formula << " gave error " << outcome.error.code;
        const std::string answer = WithoutTrailingZeros(outcome.answer);
        EXPECT_TRUE(answer == r.value || answer == JustBelow(r.value, fraction))
            << r.formula << " at " << fraction << ": " << answer;
    }
}

INSTANTIATE_TEST_SUITE_P(FractionSettings, AnswerProofTest, ::testing::Values(28, 50, 100));

TEST(AnswerProof, ShownDigitsAreProvenOnlyWhenEveryValueInTheErrorTruncatesAlike) {
    const FormulaDigits hundred{kMaxFormulaDigits, kMaxFormulaDigits};
    const FormulaDigits three{kMaxFormulaDigits, 3};
    const double unit = 1e-105;  // the last digit of an evaluation at 100 + 5 digits
    const struct {
        const char* answer;
        ErrorInterval error;
        FormulaDigits digits;
        bool proven;
    } cases[] = {
        {"3", {}, hundred, true},
        // a value cut toward zero only: 3 or a little more
        {"3", {0, 3 * unit}, hundred, true},
        {"3", {-unit, 0}, hundred, false},
        {"-3", {0, unit}, hundred, false},
        {"-3", {-unit, 0}, hundred, true},
        {"1.23450", {-0.0004, 0.0004}, three, true},
        {"1.23499", {-0.0009, 0.0009}, three, false},
        {"1.23499", {0, 0.00002}, three, false},
        {"1.23401", {-0.00002, 0}, three, false},
        // below one unit the sign shows: "-0.000" needs a true value below zero
        {"-0.0005", {-0.0001, 0.0001}, three, true},
        {"-0.0005", {-0.0001, 0.0006}, three, false},
        {"0", {-0.0001, 0.0001}, three, true},
        {"0.5", {-kInfinite, kInfinite}, three, false},
        {"0.5", {-2e-3, 0}, three, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownDigitsProven(c.answer, c.error, c.digits), c.proven)
            << c.answer << " [" << c.error.below << ", " << c.error.above << "] at "
            << c.digits.fractionDigits;
    }
    ErrorInterval cut{0, unit};
    cut.truncation = true;
    EXPECT_TRUE(ShownDigitsProven("0.99999", cut, three))
        << "a single cut is the true value truncated";
}

TEST(AnswerProof, ErrorsFollowTheStepsThatMagnifyThem) {
    const ErrorInterval piCut = CutOf("3.14159", 5);
    EXPECT_EQ(piCut.below, 0);
    EXPECT_NEAR(piCut.above, 1e-5, 1e-12);
    EXPECT_TRUE(piCut.truncation);
    EXPECT_LT(CutOf("-2.5", 5).below, 0);
    EXPECT_EQ(CutOf("-2.5", 5).above, 0);

    // pi x 1234567 moves the cut seven places up and keeps its direction.
    const ErrorInterval product = ProductError("3.14159", piCut, "1234567", {});
    EXPECT_EQ(product.below, 0);
    EXPECT_NEAR(product.above, 12.34568, 1e-3);
    EXPECT_GT(ProductError("-2", {}, "3.14159", piCut).below, -2.1e-5);
    EXPECT_EQ(ProductError("-2", {}, "3.14159", piCut).above, 0);

    // A divisor that may be zero leaves nothing known; a small exact one magnifies.
    EXPECT_FALSE(QuotientError("1", {}, "0.00001", Symmetric(1e-5)).Known());
    EXPECT_NEAR(QuotientError("1", Symmetric(1e-10), "0.001", {}).above, 1e-7, 1e-15);

    // (x + e)^3 moves by about 3 x^2 e.
    EXPECT_NEAR(PowerError("2", Symmetric(1e-10), "3", {}, "8", 1e-10).above, 1.2e-9, 1e-12);
    EXPECT_FALSE(PowerError("0.00001", Symmetric(1e-5), "0.5", {}, "0.003", 1e-5).Known());
}

TEST(AnswerProof, FunctionsCarryTheErrorOfTheirArgument) {
    const ErrorInterval e = Symmetric(1e-20);
    const struct {
        FormulaFunction function;
        const char* x;
        const char* y;
        double largest;  // the bound must lie between the true slope's and this
        double least;
    } cases[] = {
        {FormulaFunction::kSin, "1", "0.84", 1.1e-20, 1e-20},
        {FormulaFunction::kLn, "0.001", "-6.9", 1.1e-17, 1e-17},
        {FormulaFunction::kExp, "10", "22026.4", 2.3e-16, 2.2e-16},
        {FormulaFunction::kSquareRoot, "0.0001", "0.01", 1.1e-18, 5e-19},
        {FormulaFunction::kTan, "1.5", "14.1014", 2.1e-18, 1.99e-18},
        {FormulaFunction::kAsin, "0.6", "0.64", 1.3e-20, 1.25e-20},
    };
    for (const auto& c : cases) {
        const ErrorInterval carried = FunctionError(c.function, c.x, e, c.y, 1e-30);
        EXPECT_LE(carried.above, c.largest) << c.x;
        EXPECT_GE(carried.above, c.least) << c.x;
    }
    // No slope bound where the interval reaches a pole or the domain's edge.
    EXPECT_FALSE(FunctionError(FormulaFunction::kLn, "0.00000000000000000001", Symmetric(1e-19),
                               "-46", 1e-30)
                     .Known());
    EXPECT_FALSE(FunctionError(FormulaFunction::kAsin, "0.99999999999999999999", Symmetric(1e-19),
                               "1.57", 1e-30)
                     .Known());
    // floor and ceil are exact while the interval stays between two integers.
    EXPECT_TRUE(FunctionError(FormulaFunction::kFloor, "2.5", Symmetric(0.1), "2", 1e-30).Exact());
    EXPECT_TRUE(
        FunctionError(FormulaFunction::kFloor, "-2.5", Symmetric(0.1), "-3", 1e-30).Exact());
    EXPECT_FALSE(FunctionError(FormulaFunction::kFloor, "3", {-1e-20, 0}, "3", 1e-30).Known());
    EXPECT_TRUE(FunctionError(FormulaFunction::kFloor, "3", {0, 1e-20}, "3", 1e-30).Exact());
    EXPECT_TRUE(FunctionError(FormulaFunction::kCeil, "3", {-1e-20, 0}, "3", 1e-30).Exact());
    EXPECT_FALSE(
        FunctionError(FormulaFunction::kCeil, "2.99999", Symmetric(1e-4), "3", 1e-30).Known());
}

}  // namespace
}  // namespace nubra
