// Operate as the tape recalculation calls it: the plain operations, the character codes of
// the operators and the percent forms of both maker styles.
#include "engine/operate.h"

#include <gtest/gtest.h>

#include "decimal/decimal.h"
#include "decimal/selectors.h"
#include "tape/operation_codes.h"
#include "tests/support/case_text.h"

namespace nubra {
namespace {

// One row of the table: x and y are the operands as decimal text, result is the exact text Operate
// must write, and divideByZero is the state the flag must have afterwards.
struct OperateCase {
    int maker;
    int mode;
    const char* x;
    // Either an operation code (17 adds, 18 subtracts, 19 multiplies, 20 divides) or the character
    // code of the operator, such as 43 for '+' and 47 for '/'.
    int op;
    const char* y;
    const char* result;
    bool divideByZero;
};

// The mode as a part: "%" for the percent forms, "mode N" for another non-plain mode.
std::string ModePart(int mode) {
    if (mode == opcode::kPercent) return "%";
    return mode == opcode::kModePlain ? std::string() : "mode " + std::to_string(mode);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OperateCase; without it a failing row would be printed as raw bytes.
void PrintTo(const OperateCase& c, std::ostream* os) {
    test::WriteCase(os, MakerName(c.maker), c.x, "op" + std::to_string(c.op), c.y, ModePart(c.mode),
                    "->", c.result, c.divideByZero ? "divide by zero" : "");
}

class OperateTable : public ::testing::TestWithParam<OperateCase> {};

TEST_P(OperateTable, GivesTheResult) {
    const OperateCase& c = GetParam();
    CalculatorConfig config;
    config.makerStyle = c.maker;
    // The flag outlives a call, so one left by an earlier row would be read as this row's outcome.
    // It is cleared again at the end for the tests that follow.
    CurrentDecimalLimits().divideByZero = false;
    char out[kDecimalTextCapacity];
    Operate(out, sizeof out, c.x, false, c.mode, c.y, c.op, config);
    EXPECT_STREQ(out, c.result);
    EXPECT_EQ(CurrentDecimalLimits().divideByZero, c.divideByZero);
    CurrentDecimalLimits().divideByZero = false;
}

constexpr int S = kMakerSharp;
constexpr int C = kMakerCasio;
constexpr int P = opcode::kPercent;
constexpr int N = opcode::kModePlain;

// An unknown code (21) and a division by zero both give "0"; only the flag tells them apart. Mode
// 99 computes like the plain mode.
INSTANTIATE_TEST_SUITE_P(Plain, OperateTable,
                         ::testing::Values(OperateCase{S, N, "2", 17, "3", "5", false},
                                           OperateCase{S, N, "2", 43, "3", "5", false},
                                           OperateCase{S, N, "2", 45, "3", "-1", false},
                                           OperateCase{S, N, "2", 42, "3", "6", false},
                                           OperateCase{S, N, "1", 47, "4", "0.25", false},
                                           OperateCase{S, N, "2", 21, "3", "0", false},
                                           OperateCase{S, N, "1", 20, "0", "0", true},
                                           OperateCase{S, 99, "1", 20, "3",
                                                       "0.33333333333333333333", false}));

// The maker decides the form: adding 5 % in Sharp style is 1000 * 1.05 = 1050, while Casio style
// divides, 1000 / (1 - 0.20) = 1250, so 100 % leaves a zero divisor. Casio subtraction gives (1200
// - 1000) / 1000 * 100 = 20. In the last row the exact product has fourteen threes, and the
// expected thirteen show the cut.
INSTANTIATE_TEST_SUITE_P(
    PercentForms, OperateTable,
    ::testing::Values(OperateCase{S, P, "1000", 17, "5", "1050", false},   // add-on
                      OperateCase{S, P, "1000", 18, "5", "950", false},    // discount
                      OperateCase{C, P, "1000", 17, "20", "1250", false},  // mark-up on the price
                      OperateCase{C, P, "1000", 17, "100", "0", true},
                      OperateCase{C, P, "1000", 17, "100.0", "0",
                                  true},  // 1 - 1 divides by zero too
                      OperateCase{C, P, "1200", 18, "1000", "20", false},  // rate of change
                      OperateCase{C, P, "1200", 45, "0", "0", true},
                      OperateCase{S, P, "50", 19, "10", "5", false},
                      OperateCase{C, P, "50", 42, "10", "5", false},
                      OperateCase{S, P, "30", 20, "60", "50", false},
                      OperateCase{S, P, "30", 47, "0", "0", true},
                      OperateCase{S, P, "30", 0, "60", "0", false},
                      // every inner step is fitted to the digit setting
                      OperateCase{S, P, "1", 19, "33.333333333333", "0.3333333333333", false}));

TEST(Operate, FitsWhenAsked) {
    CalculatorConfig config;
    config.digits = 8;
    char out[kDecimalTextCapacity];
    // The true asks for the result to be fitted: at 8 digits, 1/3 keeps seven decimals because the
    // zero before the point counts as a digit.
    Operate(out, sizeof out, "1", true, opcode::kModePlain, "3", opcode::kDivide, config);
    EXPECT_STREQ(out, "0.3333333");
}

TEST(Operate, AdditionRunsWithTheDigitLimit) {
    CalculatorConfig config;
    config.digits = 8;
    char out[kDecimalTextCapacity];
    // Fitting is not asked for here, yet the sum 1234567.123456789 comes back with eight digits,
    // so the limit acts within the addition itself.
    Operate(out, sizeof out, "1234567", false, opcode::kModePlain, "0.123456789", opcode::kPlus,
            config);
    EXPECT_STREQ(out, "1234567.1");
}

}  // namespace
}  // namespace nubra
