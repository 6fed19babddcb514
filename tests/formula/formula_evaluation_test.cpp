// Whole calculations: precedence, implicit multiplication, deferred division, signs, powers,
// the functions' domains, the digit settings and the errors of the evaluation.
#include <gtest/gtest.h>

#include <string>

#include "decimal/decimal.h"
#include "formula/formula_calculation.h"

namespace nubra {
namespace {

// Checks whole calculations by passing formula text to CalculateFormula and comparing the answer,
// the error code and position, and the pane texts. Calculate sets the digit counts and leaves the
// other settings at their defaults; ExpectAnswers runs a table of formulas through it. Answers are
// compared as text, so a kept zero or a leading plus counts. The decimal limits are state shared
// between calculations, and the tests also require them to be back at their defaults after a
// success or an error.
FormulaOutcome Calculate(std::string_view raw, int integerDigits = 56, int fractionDigits = 28) {
    FormulaSettings settings;
    settings.digits = {integerDigits, fractionDigits};
    return CalculateFormula(raw, settings);
}

// The answer is an owned string because one case builds its text at run time, a 1 followed by 99
// zeros.
struct Answer {
    const char* formula;
    std::string answer;
};

void ExpectAnswers(std::initializer_list<Answer> cases, int integerDigits = 56, int fractionDigits = 28) {
    for (const Answer& c : cases) {
        const FormulaOutcome outcome = Calculate(c.formula, integerDigits, fractionDigits);
        EXPECT_TRUE(outcome.ok) << c.formula << " failed with " << outcome.error.code;
        EXPECT_EQ(outcome.answer, c.answer) << c.formula;
    }
}

TEST(FormulaEvaluation, PrecedenceAndImplicitMultiplication) {
    // Powers group from the left: 2^3^2 is 8^2, or 64. An implicit product ranks like a written
    // one, so (2)3^2 is 2*9 and sin(0)2+1 is 0*2+1. A lone number comes back as typed, zeros
    // included, and an operator left dangling before an open parenthesis is dropped with it.
    ExpectAnswers({
        {"1+2*3", "7"},
        {"(1+2)*3", "9"},
        {"2^3^2", "64"},
        {"2*(3+4)", "14"},
        {"2(3+4)", "14"},
        {"(1+2)(3+4)", "21"},
        {"(2)3", "6"},
        {"(2)3^2", "18"},
        {"sin(0)2+1", "1"},
        {"(2)sin(0)+5", "5"},
        {"7", "7"},
        {"007", "007"},
        {"1.50", "1.50"},
        {"(1+2*(", "3"},
        {"1+(", "1"},
    });
}

TEST(FormulaEvaluation, DeferredDivision) {
    // A quotient stays a fraction while products follow: 1/3*3 becomes 3/3 and gives exactly 1,
    // where dividing first would give 0.999... A sum ends the fraction, so in 1/3+1/3*3 the first
    // third is cut and the second term is a whole 1.
    ExpectAnswers({
        {"1/3*3", "1"},
        {"2/3*3", "2"},
        {"10/4", "2.5"},
        {"1/3", "0.3333333333333333333333333333"},
        {"-1/3", "-0.3333333333333333333333333333"},
        {"1/-3*-3", "1"},
        {"1/3/3*9", "1"},
        {"1/3+1/3*3", "1.3333333333333333333333333333"},
        {"6/2*3^2", "27"},
        {"1/7*7-1", "0"},
    });
}

TEST(FormulaEvaluation, Signs) {
    // A leading sign belongs to its operand and is applied before the power, so -(0-2)^2 is 2^2,
    // or 4. After an operand the minus subtracts the finished term: 3-(0-2)^2 is 3-4, or -1.
    // Negating a negative group leaves a visible plus, as in +3.
    ExpectAnswers({
        {"2-(0-3)", "5"},
        {"-(0-3)", "+3"},
        {"-2^2", "4"},
        {"2^-1", "0.5"},
        {"2*-3", "-6"},
        {"3-(0-2)^2", "-1"},
        {"3+(0-2)^2", "7"},
        {"-(0-2)^2", "4"},
        {"2*(0-2)^2", "8"},
        {"3-(0-2)2", "7"},
        {"5-(0-2)(0-3)", "-1"},
    });
}

TEST(FormulaEvaluation, Powers) {
    // A negative base needs an exponent whose value is whole, however it is written: (-8)^2.0 is
    // 64, while (-8)^0.5 is an error in the table of failures.
    ExpectAnswers({
        {"2^100", "1267650600228229401496703205376"},
        {"2^0", "1"},
        {"2^-2", "0.25"},
        {"(-2)^3", "-8"},
        {"(-8)^2.0", "64"},
        {"9^0.5", "3"},
        {"16^0.25", "2"},
        {"4^1.5", "8"},
        {"4^-0.5", "0.5"},
        {"0^0.5", "0"},
        {"1.5^2", "2.25"},
        {"sq(4)", "2"},
        {"sq(2.25)", "1.5"},
        {"2^0.5", "1.4142135623730950488016887242"},
        {"10^-30", "0.0000000000000000000000000000"},  // the cut keeps its zeros
    });
}

TEST(FormulaEvaluation, IntegerFunctionsAndPi) {
    // Function values carry more digits than the answer shows. Three times pi cut at 28 decimals
    // would end in 496, but 3pi(1) must end in 498. Floor and ceil round by value and not by
    // magnitude, so floor(-2.9) is -3 and ceil(-2.5) is -2.
    ExpectAnswers({
        {"ceil(2.5)", "3"},
        {"ceil(2.0)", "2"},
        {"ceil(7)", "7"},
        {"ceil(-2.5)", "-2"},
        {"floor(2.9)", "2"},
        {"floor(-2.9)", "-3"},
        {"floor(-3)", "-3"},
        {"fabs(-2.5)", "2.5"},
        {"2sin(0)", "0"},
        {"3pi(1)", "9.4247779607693797153879301498"},
        {"pi(3)", "9.4247779607693797153879301498"},
        {"-π", "-3.1415926535897932384626433832"},
        {"asin(1.0)", "1.5707963267948966192313216916"},
        {"asin(1)", "1.5707963267948966192313216916"},
        {"acos(1)", "0"},
        {"log(1000)", "3"},
        {"log(0.001)", "-3"},
        {"ln(1)", "0"},
        {"exp(0)", "1"},
        {"cosh(0)", "1"},
    });
}

// Position 0 means that the error points at no character. Domain errors of functions count from 1
// in the normalised text and point two characters past the opening parenthesis: in 1+sq(2-5) the
// parenthesis is character 5, so the position is 7.
struct Failure {
    const char* formula;
    int code;
    int position;
};

TEST(FormulaEvaluation, Errors) {
    // Exponents end at 100, fractions included, so 2^100.5 fails too. A negative power of zero is
    // reported as the division by zero it amounts to. 10^99*10^99 has 199 digits, more than the
    // 122 that intermediates may have at 56 integer digits.
    const Failure cases[] = {
        {"0^0", kZeroToZero, 0},
        {"2^101", kExponentAbove100, 0},
        {"2^100.5", kExponentAbove100, 0},
        {"(-8)^0.5", kNegativeBasePower, 0},
        {"1/0", kDivisionByZero, 0},
        {"1/(1-1)+sin(0)", kDivisionByZero, 0},
        {"0^-1", kDivisionByZero, 0},
        {"0^-0.5", kDivisionByZero, 0},
        {"sq(-4)", kNegativeRoot, 5},
        {"√(-4)", kNegativeRoot, 5},
        {"log(0)", kLogOfZero, 6},
        {"ln(0)", kLogOfZero, 5},
        {"log(-1)", kLogOfNegative, 6},
        {"asin(2)", kArcsineDomain, 7},
        {"asin(-1.0001)", kArcsineDomain, 7},
        {"acos(-2)", kArccosineDomain, 7},
        {"1+sq(2-5)", kNegativeRoot, 7},
        {"exp(1000)", kValueTooLarge, 0},
        {"10^99*10^99", kValueTooLarge, 0},
    };
    for (const Failure& c : cases) {
        const FormulaOutcome outcome = Calculate(c.formula);
        EXPECT_FALSE(outcome.ok) << c.formula;
        EXPECT_EQ(outcome.error.code, c.code) << c.formula;
        EXPECT_EQ(outcome.error.position, c.position) << c.formula;
        EXPECT_EQ(outcome.answer, "error") << c.formula;
    }
}

TEST(FormulaEvaluation, DivisionByZeroWinsOverAnEarlierError) {
    // (1/0) is resolved before sq(-4) raises its own error.
    const FormulaOutcome outcome = Calculate("(1/0)+sq(-4)");
    EXPECT_EQ(outcome.error.code, kDivisionByZero);
    EXPECT_EQ(outcome.message, "[E000][計算] 0除算が発生しました。");
    EXPECT_EQ(outcome.shown, "");
}

TEST(FormulaEvaluation, DigitSettings) {
    ExpectAnswers({{"99998+1", "99999"}, {"12345.6789", "12345.67"}, {"-12345.6789", "-12345.67"}}, 5, 2);
    EXPECT_EQ(Calculate("99999+1", 5, 2).error.code, kAnswerTooLong);
    // The sign does not count as a digit: -12345.67 passes above at five digits, while -100000 has
    // six.
    EXPECT_EQ(Calculate("-100000", 5, 2).error.code, kAnswerTooLong);
    // The cut keeps the zeros it leaves.
    ExpectAnswers({{"1.2000009", "1.200000"}}, 5, 6);
    // Intermediate values may carry twice the integer digits plus ten.
    ExpectAnswers({{"10^13/10^10", "1000"}}, 1 + 3, 2);
    // With 4 integer digits, intermediates may have 2*4+10 = 18. The 14 digits of 10^13 fit in the
    // case above, but the 20 digits of 10^19 do not.
    EXPECT_EQ(Calculate("10^19", 4, 2).error.code, kValueTooLarge);
    // The product has 199 digits and fits the 210 allowed at this setting; the quotient then has
    // exactly the 100 digits an answer may have.
    ExpectAnswers({{"10^99*10^99/10^99", "1" + std::string(99, '0')}}, 100, 1);
    // An argument typed with more digits than the limit keeps them: its function value shows.
    ExpectAnswers({{"ln(0.0000000000000000000000011116)", "-55.1562418"}, {"sq(1e-40)", "0"}}, 5, 7);
    // The argument is not cut to 28 decimals first, which would make it 0; its root, 10^-20, lies
    // well within them.
    ExpectAnswers({{"sq(0.0000000000000000000000000000000000000001)", "0.00000000000000000001"}});
}

TEST(FormulaEvaluation, PresentationOfAnError) {
    const FormulaOutcome outcome = Calculate("2*/3");
    EXPECT_EQ(outcome.status, "計算式： NG");
    EXPECT_EQ(outcome.message, "[E706][構文] 連続した演算子が有ります。");
    // The marker stands before the character at the position, here the slash, which is the third.
    EXPECT_EQ(outcome.shown, ">>3文字目>> 2*<?>/3");
    EXPECT_EQ(outcome.messagePane, outcome.message + "\r\n" + outcome.shown);
    EXPECT_EQ(outcome.answerPane, "error");
    // A position past the end appends the marker; a raw text keeps its double-byte characters.
    EXPECT_EQ(Calculate("√").shown, ">>3文字目>> sq<?>");
    EXPECT_EQ(Calculate("（１）＋２）").shown, "（１）＋２）");
}

TEST(FormulaEvaluation, PresentationOfAnAnswer) {
    FormulaSettings settings;
    settings.grouping = 3;
    const FormulaOutcome outcome = CalculateFormula("√２", settings);
    EXPECT_EQ(outcome.status, "計算式： OK");
    EXPECT_EQ(outcome.messagePane, "sq(2)");
    EXPECT_EQ(outcome.answerPane, outcome.grouped);
    settings.grouping = 0;
    // The answer has 30 characters, a 1, the point and 28 decimals, so a width of 10 gives three
    // full lines.
    settings.paneWidth = 10;
    EXPECT_EQ(CalculateFormula("√２", settings).answerPane,
              "1.41421356\r\n2373095048\r\n8016887242");
}

TEST(FormulaEvaluation, LimitsAreDefaultAfterEveryCalculation) {
    // The list mixes successes, a syntax error and evaluation errors, because each way out of a
    // calculation has to restore the limits. Running at 100 digits makes a limit left behind
    // differ from the defaults.
    for (const char* formula : {"1+1", "sin(1)", "2*/3", "1/0", "sq(-4)", "99999999999", "exp(1000)"}) {
        Calculate(formula, 100, 100);
        EXPECT_EQ(CurrentDecimalLimits().integerHalfWidth, kDefaultIntegerHalfWidth) << formula;
        EXPECT_EQ(CurrentDecimalLimits().fractionDigitLimit, kDefaultFractionDigitLimit) << formula;
        EXPECT_FALSE(CurrentDecimalLimits().divideByZero) << formula;
    }
}

struct Grouped {
    const char* answer;
    int grouping;
    std::string shown;
};

TEST(FormulaEvaluation, GroupAnswer) {
    // Each group has a space before it, and the first is padded to full size; a sign takes the
    // place of the first space, so -12345 by 4 starts with a minus, three spaces and the 1.
    // Fraction groups count from the point. Lines break between groups, after eight groups of
    // three or ten of two. Grouping 0, an error and an empty answer pass through unchanged.
    const Grouped cases[] = {
        {"1234567", 3, "   1 234 567 "},
        {"1234567.891", 3, "   1 234 567.891 "},
        {"-12345", 4, "-   1 2345 "},
        {"12", 2, " 12 "},
        {"+3", 5, "+    3 "},
        {"1234567", 0, "1234567"},
        {"error", 3, "error"},
        {"", 3, ""},
        {"123456789012345678901234", 3, " 123 456 789 012 345 678 901 234\r\n "},
        {"123456789012345678901234.5", 3, " 123 456 789 012 345 678 901 234.\r\n 5"},
        {"1234567890123456789012345.5", 3, "   1 234 567 890 123 456 789 012\r\n 345.5"},
        {"12345678901234567890123456789.123", 2, "  1 23 45 67 89 01 23 45 67 89\r\n 01 23 45 67 89.12 3"},
    };
    for (const Grouped& c : cases) EXPECT_EQ(GroupAnswer(c.answer, c.grouping), c.shown) << c.answer << " by " << c.grouping;
}

}  // namespace
}  // namespace nubra
