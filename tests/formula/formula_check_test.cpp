// The syntax check: what each kind of typed text becomes, and every numbered error with its
// code and position. Exponent notation is converted under the calculator's default limits
// here (40 integer and 20 fraction digits), as a check outside a calculation runs.
#include <gtest/gtest.h>

#include <string>

#include "decimal/decimal.h"
#include "formula/formula_check.h"

namespace nubra {
namespace {

struct Checked {
    FormulaErrorState state;
    std::string text;
};

Checked Check(std::string_view raw) {
    Checked c;
    FormulaText buffer;
    CheckFormula(c.state, buffer, raw);
    c.text = buffer.View();
    return c;
}

struct Rewrite {
    const char* raw;
    const char* canonical;
};

TEST(FormulaCheck, RewritesToTheFormulaLanguage) {
    const Rewrite cases[] = {
        // full-width and symbol input
        {"１２＋３４", "12+34"},
        {"２×３÷４", "2*3/4"},
        {"２＊３－１", "2*3-1"},
        {"√２", "sq(2)"},
        {"π", "pi(1)"},
        {"Π", "pi(1)"},
        {"2π", "2pi(1)"},
        {"π(3)", "pi(1)(3)"},
        {"{1+2}*3", "(1+2)*3"},
        {"ＳＩＮ（１）", "sin(1)"},
        {"SIN(1)", "sin(1)"},
        // dropped characters and comments
        {"1,000 + 2", "1000+2"},
        {"3 \"three\" +4", "3+4"},
        {"3\r\n+\t4　", "3+4"},
        {"1+\"2", "1+2"},
        {"計算1+2ｱ@", "1+2"},
        // parentheses balanced, trailing operators and a leading plus removed
        {"(1+2", "(1+2)"},
        {"((1+2", "((1+2))"},
        {"1+2*", "1+2"},
        {"(1+2*(", "(1+2))"},
        {"1+(", "1)"},
        {"+5", "5"},
        // points
        {".5+5.", "0.5+5.0"},
        // signs
        {"5--3", "5+3"},
        {"5---3", "5-3"},
        {"2+-3", "2-3"},
        {"2*-3", "2*-3"},
        // roots
        {"√4+1", "sq(4)+1"},
        {"√+4", "sq(+4)"},
        {"√sin30", "sq(sin(30))"},
        {"√sin(30)", "sq(sin(30))"},
        {"√(-4)", "sq(-4)"},
        {"√√16", "sq(sq(16))"},
        {"sqrt(2)", "sq(2)"},
        {"sqrt2", "sq(2)"},
        // exponent notation
        {"1e3", "1000"},
        {"1E3", "1000"},
        {"1.5e3", "1500"},
        {"2e-3", "0.002"},
        {"1e-25", "0"},
        {"1e39", "1000000000000000000000000000000000000000"},
        {"2e+2*3", "200*3"},
        {"exp(1)", "exp(1)"},
        {"ceil(1.5)", "ceil(1.5)"},
        // names followed by numbers
        {"sin30", "sin(30)"},
        {"2sin30+1", "2sin(30)+1"},
        {"sin-30", "sin(-30)"},
        {"cos+1", "cos(+1)"},
        {"(1)2", "(1)2"},
    };
    for (const Rewrite& c : cases) {
        const Checked result = Check(c.raw);
        EXPECT_FALSE(result.state.failed) << c.raw << " failed with " << result.state.code;
        EXPECT_EQ(result.text, c.canonical) << c.raw;
    }
}

struct Refusal {
    const char* raw;
    int code;
    int position;
};

TEST(FormulaCheck, RefusesWithCodeAndPosition) {
    const std::string number300(300, '7');
    const Refusal cases[] = {
        {"((1)+2", kUnclosedParenthesis, 0},
        {"1+2)", kUnclosedParenthesis, 0},
        {"   ", kNoFormula, 0},
        {"\"only a comment\"", kNoFormula, 0},
        {"1.2.3", kBadPoint, 4},
        {"1..2", kBadPoint, 2},
        {".", kBadPoint, 1},
        {"1+.+2", kBadPoint, 3},
        {"√", kRootWithoutArgument, 3},
        {"2+√", kRootWithoutArgument, 5},
        {"√-4", kRootBeforeMinus, 3},
        {"√*4", kRootBeforeOperator, 3},
        {"e5", kExponentMarkerAtEdge, 1},
        {"1e", kExponentMarkerAtEdge, 2},
        {"1e+", kExponentMarkerAtEdge, 2},
        {"(e5)", kExponentNoMantissa, 2},
        {"1e*2", kExponentNoDigits, 2},
        {"1e2.5", kExponentNoDigits, 2},
        {"1e301", kExponentTooLarge, 0},
        {"1e40", kExponentValueTooLong, 0},
        {"sin", kFunctionWithoutArgument, 4},
        {"2sin", kFunctionWithoutArgument, 5},
        {"sine(1)", kNotAFunction, 5},
        {"abc+1", kNotAFunction, 4},
        {"sin*3", kOperatorAfterName, 4},
        {"sin(", kCloseAfterName, 4},
        {"2*/3", kOperatorRun, 3},
        {"(2+)", kCloseAfterOperator, 4},
        {"*2", kLeadingOperator, 1},
        {"(*2)", kOperatorAfterOpen, 2},
        {"()", kEmptyParentheses, 2},
        {"abcdefghijklmnopqrstu", kLetterRunTooLong, 21},
        {"abcdefghijklmnopqrst(1)", kLetterRunTooLong, 21},
    };
    for (const Refusal& c : cases) {
        const Checked result = Check(c.raw);
        EXPECT_TRUE(result.state.failed) << c.raw;
        EXPECT_EQ(result.state.code, c.code) << c.raw;
        EXPECT_EQ(result.state.position, c.position) << c.raw;
        EXPECT_EQ(result.text[0], 'E') << c.raw;
    }
}

TEST(FormulaCheck, NumberLengthLimitIs300Characters) {
    EXPECT_FALSE(Check(std::string(300, '9')).state.failed);
    const Checked tooLong = Check("1+" + std::string(301, '9'));
    EXPECT_EQ(tooLong.state.code, kNumberTooLong);
    EXPECT_EQ(tooLong.state.position, 303);
}

TEST(FormulaCheck, FailedTextKeepsWhatToShow) {
    // The shown text's first character is saved and replaced by the in-band marker.
    const Checked raw = Check("((1)+2");
    EXPECT_EQ(raw.text, "E(1)+2");
    EXPECT_EQ(raw.state.savedChar, '(');
    const Checked exponent = Check("1e301");
    EXPECT_EQ(exponent.text, "E01");  // the exponent's digits
    EXPECT_EQ(exponent.state.savedChar, '3');
    const Checked none = Check(std::string(5001, '1'));
    EXPECT_EQ(none.state.code, kInputTooLong);
    EXPECT_EQ(none.text, "E");
    EXPECT_EQ(none.state.savedChar, '\0');
}

// "1+1+...+1" (or "11+1+...") of exactly n characters: text that no stage shortens.
std::string Sum(std::size_t n) {
    std::string text = n % 2 == 1 ? "1" : "11";
    while (text.size() < n) text += "+1";
    return text;
}

TEST(FormulaCheck, LengthGuards) {
    // 5000 characters of input pass the first test but leave no room below the limit.
    EXPECT_EQ(Check(std::string(5000, '1')).state.code, kNormalisedTooLong);
    EXPECT_EQ(Check(Sum(4999)).state.failed, false);
    // Room runs out while points, pi, roots and names are completed (each fixture is 4999
    // characters, one below the limit, or grows to 5000 in an earlier stage).
    const Refusal cases[] = {
        {"+.5+.5+.5", kPointZeroBeforeTooLong, 0},
        {"+5.+5.+5.", kPointZeroAfterTooLong, 0},
        {"*pi", kPiTooLong, 0},
        {"+.5*√2", kRootOpenTooLong, 0},
        {"+sin30", kNameNumberTooLong, 0},
        {"+sin-3", kNameSignedNumberTooLong, 0},
    };
    for (const Refusal& c : cases) {
        const std::string tail = c.raw;
        const Checked result = Check(Sum(4999 - tail.size()) + tail);
        EXPECT_EQ(result.state.code, c.code) << c.raw;
        EXPECT_EQ(result.state.position, c.position) << c.raw;
    }
}

TEST(FormulaCheck, ExponentConversionFollowsTheLimits) {
    // Inside a calculation the limits are the answer's digits plus five.
    DecimalLimitsGuard limits(61, 33);
    EXPECT_EQ(Check("1e-25").text, "0.0000000000000000000000001");
    EXPECT_EQ(Check("1e40").text, "1" + std::string(40, '0'));
    EXPECT_EQ(Check("1e123").state.code, kExponentValueTooLong);
}

}  // namespace
}  // namespace nubra
