// Inputs at the edges of the buffers and settings: empty and 5000-character formulas, deep
// nesting, 300-digit numbers, the largest digit settings, and a seeded stream of random
// formulas. Each must end in an answer or a numbered error, and leave the limits at 20.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "decimal/decimal.h"
#include "formula/formula_calculation.h"
#include "formula/formula_presentation.h"

namespace nubra {
namespace {

// Drives CalculateFormula with inputs at the edges of its limits and with random formulas, looking
// for a wrong error code, a malformed outcome or limits left changed. Calculate turns on grouping
// and a 40-column pane, so the presentation steps run on these inputs as well.
// ExpectLimitsRestored follows the calculations because the decimal limits outlive a call, and a
// leaked value would alter the next one.
FormulaOutcome Calculate(const std::string& raw, int integerDigits = 56, int fractionDigits = 28) {
    FormulaSettings settings;
    settings.digits = {integerDigits, fractionDigits};
    settings.grouping = 3;
    settings.paneWidth = 40;
    return CalculateFormula(raw, settings);
}

void ExpectLimitsRestored() {
    EXPECT_EQ(CurrentDecimalLimits().integerHalfWidth, kDefaultIntegerHalfWidth);
    EXPECT_EQ(CurrentDecimalLimits().fractionDigitLimit, kDefaultFractionDigitLimit);
    EXPECT_FALSE(CurrentDecimalLimits().divideByZero);
}

TEST(FormulaRobustness, InputLengths) {
    struct Case {
        std::string raw;
        int code;
    };
    // The lengths step through successive checks: 4999 nines fail as a number, 5000 fail once
    // normalised, and 5001 characters are refused as input even when they are all blanks. 4999
    // blanks are accepted as input and then count as no formula.
    const Case cases[] = {
        {"", kNoFormula},
        {"7", kFormulaOk},
        {std::string(4999, ' '), kNoFormula},
        {std::string(4999, '('), kEmptyParentheses},  // dropped, then closed again
        {std::string(4999, '9'), kNumberTooLong},
        {std::string(5000, '9'), kNormalisedTooLong},
        {std::string(5001, ' '), kInputTooLong},
        {std::string(4998, '\x82'), kLetterRunTooLong},  // full-width b, 2499 times
        {"1\x82", kFormulaOk},                              // a lead byte without its pair
    };
    for (const Case& c : cases) {
        const FormulaOutcome outcome = Calculate(c.raw);
        EXPECT_EQ(outcome.error.code, c.code) << c.raw.size() << " characters";
        EXPECT_LE(outcome.messagePane.size(), kMessagePaneCapacity);
        ExpectLimitsRestored();
    }
}

TEST(FormulaRobustness, DeepNesting) {
    EXPECT_EQ(Calculate(std::string(2000, '(') + "1+1" + std::string(2000, ')')).answer, "2");
    EXPECT_EQ(Calculate(std::string(2400, '(') + "2").answer, "2");  // closed by the check
    std::string chain;
    // The chain has 2001 characters, well under the input limit, so the depth of 400 calls is what
    // is tested.
    for (int i = 0; i < 400; ++i) chain += "sin(";
    chain += "1" + std::string(400, ')');
    EXPECT_TRUE(Calculate(chain).ok);
    ExpectLimitsRestored();
}

TEST(FormulaRobustness, LongNumbers) {
    const std::string n300(300, '9');
    EXPECT_EQ(Calculate(n300 + "/" + n300).error.code, kValueTooLarge);  // 300 integer digits never fit
    const std::string n150(150, '9');
    // At 100 integer digits intermediates may have 210, so both 150-digit operands fit and their
    // quotient is exact.
    EXPECT_EQ(Calculate(n150 + "/" + n150, 100, 100).answer, "1");
    // A lone number is not calculated with, so it fails only as an answer. Multiplying it by 2 on
    // the next line makes it an operand, which fails earlier with the other code.
    EXPECT_EQ(Calculate(n300).error.code, kAnswerTooLong);
    EXPECT_EQ(Calculate(n300 + "*2").error.code, kValueTooLarge);
    // The product is 298 nines after the point; cutting at 28 keeps nines where rounding would
    // give 1.
    EXPECT_EQ(Calculate("0." + std::string(298, '3') + "*3").answer, "0.9999999999999999999999999999");
    EXPECT_EQ(Calculate("sin(" + n300 + ")").error.code, kValueTooLarge);
    ExpectLimitsRestored();
}

TEST(FormulaRobustness, LargestSettings) {
    const FormulaOutcome big = Calculate("exp(230)", 100, 100);
    ASSERT_TRUE(big.ok);
    // The point at index 100 means 100 integer digits, the most this setting allows.
    EXPECT_EQ(big.answer.find('.'), 100u);
    EXPECT_EQ(big.answer.substr(0, 20), "77220184999838357175");
    // This value has 200 digits: within the 210 for intermediates, but too long for an answer.
    EXPECT_EQ(Calculate("exp(460)", 100, 100).error.code, kAnswerTooLong);
    EXPECT_EQ(Calculate("10^99*10^99*10^11", 100, 100).error.code, kAnswerTooLong);  // 210 digits still fit
    // 10^210 has 211 digits, one more than intermediates may have, so the code changes from the
    // line above.
    EXPECT_EQ(Calculate("10^99*10^99*10^12", 100, 100).error.code, kValueTooLarge);
    EXPECT_EQ(Calculate("10^99*10^10", 100, 100).error.code, kAnswerTooLong);
    // The argument lies just below half of pi, where the tangent is huge but still has fewer than
    // 100 integer digits.
    EXPECT_TRUE(Calculate("tan(1.5707963267948966192313216916397514420985846996875529104874722961539082)", 100, 100).ok);
    EXPECT_TRUE(Calculate("sin(" + std::string(200, '7') + ")", 100, 100).ok);
    ExpectLimitsRestored();
}

TEST(FormulaRobustness, RandomFormulas) {
    // The pieces mix ASCII and full-width characters, function names, a lone quote, braces and a
    // fragment such as "e", so most joined texts are malformed in some way.
    static const char* const kPieces[] = {"1", "0", "9", ".", "5", "+", "-", "*", "/", "^", "(", ")", "e", "sin", "cos",
                                          "tan", "asin", "atan", "log", "ln", "exp", "sqrt", "√", "π", "１", "＋", "×",
                                          "ceil", "floor", "fabs", "sinh", "tanh", "\"", " ", "{", "}", "99999999999"};
    // The fixed seed repeats the same formulas on each run with a given standard library, so a
    // failure can be reproduced from its printed text.
    std::mt19937 random(20240615);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> digits(1, 100);
    for (int round = 0; round < 3000; ++round) {
        std::string raw;
        for (int n = length(random); n > 0; --n) raw += kPieces[piece(random)];
        const FormulaOutcome outcome = Calculate(raw, digits(random), digits(random));
        // Random formulas have no reference value, so only the shape is checked: an answer holds
        // at least one digit, and a failure has a code and the text "error".
        if (outcome.ok) {
            EXPECT_NE(outcome.answer.find_first_of("0123456789"), std::string::npos) << raw;
        } else {
            EXPECT_EQ(outcome.answer, "error") << raw;
            EXPECT_NE(outcome.error.code, kFormulaOk) << raw;
        }
        ExpectLimitsRestored();
    }
}

}  // namespace
}  // namespace nubra
