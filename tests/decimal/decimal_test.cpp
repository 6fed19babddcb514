#include "decimal/decimal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <future>
#include <thread>
#include <utility>
#include <string>

namespace nubra {
namespace {

std::string Add(std::string_view x, std::string_view y, int limit = 0) {
    char out[kDecimalTextCapacity];
    DecimalAdd(out, sizeof out, x, y, limit);
    return out;
}
std::string Sub(std::string_view x, std::string_view y, int limit = 0) {
    char out[kDecimalTextCapacity];
    DecimalSub(out, sizeof out, x, y, limit);
    return out;
}
std::string Mul(std::string_view x, std::string_view y) {
    char out[kDecimalTextCapacity];
    DecimalMul(out, sizeof out, x, y);
    return out;
}
std::string Div(std::string_view x, std::string_view y) {
    char out[kDecimalTextCapacity];
    DecimalDiv(out, sizeof out, x, y);
    return out;
}
std::string Sqrt(std::string_view x) {
    char out[kDecimalTextCapacity];
    DecimalSqrt(out, sizeof out, x);
    return out;
}

std::string Repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

class DecimalTest : public ::testing::Test {
protected:
    void SetUp() override { CurrentDecimalLimits() = DecimalLimits{}; }
    void TearDown() override { CurrentDecimalLimits() = DecimalLimits{}; }
};

struct AddCase {
    const char* x;
    const char* y;
    int limit;
    std::string sum;
};

TEST_F(DecimalTest, AdditionTable) {
    const AddCase cases[] = {
        {"0.1", "0.2", 0, "0.3"},
        {"-5", "3", 0, "-2"},
        {"5", "-3", 0, "2"},
        {"-5", "-3", 0, "-8"},
        {"-0.00", "7", 0, "7"},
        {"-0.5", "0.5", 0, "0"},
        {"+12", "0", 0, "12"},
        {"007.50", "0.25", 0, "7.75"},
        {"99999999", "1", 0, "100000000"},
        {"0.99999999", "0.00000001", 0, "1"},
        {"100000000", "-0.00000001", 0, "99999999.99999999"},
        // the digit limit of the calculator cuts each operand's fraction to fit L digits
        {"0.5", "0.25", 2, "0.7"},
        {"1234567.8", "0.05", 8, "1234567.8"},
        {"99999999999999", "1", 14, "100000000000000"},
        {"123456789", "0.5", 8, "123456780"},
        {"-1.99", "0.011", 3, "-1.98"},
        // 40 integer digits are a number, 41 are "EF"
        {"9999999999999999999999999999999999999999", "0", 0, "9999999999999999999999999999999999999999"},
        {"9999999999999999999999999999999999999999", "1", 0, "EF"},
        {"-9999999999999999999999999999999999999999", "-1", 0, "EF"},
        {"99999999999999999999999999999999999999999", "-1", 0, "EF"},
        // fractions beyond the limit are cut toward zero and the result stays canonical
        {"1.000000000000000000001", "0", 0, "1"},
        {"-0.0000000000000000000001", "0", 0, "0"},
        {"0.123456789012345678919", "0", 0, "0.12345678901234567891"},
        {"-0.123456789012345678919", "0.1", 0, "-0.02345678901234567891"},
    };
    for (const AddCase& c : cases) {
        EXPECT_EQ(Add(c.x, c.y, c.limit), c.sum) << c.x << " + " << c.y << " L=" << c.limit;
    }
}

TEST_F(DecimalTest, SubtractionTable) {
    const AddCase cases[] = {
        {"1", "1", 0, "0"},
        {"5", "-3", 0, "8"},
        {"-5", "3", 0, "-8"},
        {"3", "5", 0, "-2"},
        {"0", "0.5", 0, "-0.5"},
        {"0", "0", 0, "0"},
        {"10", "0.001", 0, "9.999"},
        {"0.5", "-0.25", 2, "0.7"},
    };
    for (const AddCase& c : cases) {
        EXPECT_EQ(Sub(c.x, c.y, c.limit), c.sum) << c.x << " - " << c.y << " L=" << c.limit;
    }
}

struct BinaryCase {
    const char* x;
    const char* y;
    std::string result;
};

TEST_F(DecimalTest, MultiplicationTable) {
    const BinaryCase cases[] = {
        {"1.50", "2", "3"},
        {"0.05", "0.02", "0.001"},
        {"0", "123", "0"},
        {"-0.0", "-5", "0"},
        {"-2", "3", "-6"},
        {"-2", "-3", "6"},
        {"99999999", "99999999", "9999999800000001"},
        {"12345678901234", "98765432109876", "1219326311370155158039986984"},
        {"0.0000000001", "0.00000000001", "0"},
        {"-0.0000000001", "0.00000000001", "0"},
        {"-0.0000000001", "0.0000000001", "-0.00000000000000000001"},
        {"0.3333333333", "3", "0.9999999999"},
        {"10000000000000000000", "100000000000000000000", "1" + Repeat('0', 39)},
        {"10000000000000000000", "1000000000000000000000", "EF"},
    };
    for (const BinaryCase& c : cases) EXPECT_EQ(Mul(c.x, c.y), c.result) << c.x << " x " << c.y;
}

TEST_F(DecimalTest, DivisionTable) {
    const BinaryCase cases[] = {
        {"1", "3", "0." + Repeat('3', 20)},
        {"2", "3", "0." + Repeat('6', 20)},
        {"-2", "3", "-0." + Repeat('6', 20)},
        {"10", "4", "2.5"},
        {"0", "3", "0"},
        {"-7", "2", "-3.5"},
        {"7", "-0.5", "-14"},
        {"1", "0.00000000000000000001", "100000000000000000000"},
        {"0.00000000000000000001", "3", "0"},
        {"0.00000000000000000003", "3", "0.00000000000000000001"},
        {"1", "7", "0.14285714285714285714"},
        {"123456789012345678901234567890", "987654321098765432", "124999998860.93750002814453112155"},
        {"9999999999999999999999999999999999999999", "0.1", "EF"},
        {"1000000000000000000000000000000000000000", "10", "100000000000000000000000000000000000000"},
    };
    for (const BinaryCase& c : cases) {
        EXPECT_EQ(Div(c.x, c.y), c.result) << c.x << " / " << c.y;
        EXPECT_FALSE(CurrentDecimalLimits().divideByZero) << c.x << " / " << c.y;
    }
}

// Whole quotients where the estimate of a quotient limb from the leading limbs is one too
// large and the long division must add the divisor back: the divisor's lower limbs (the 18
// nines) make 12345 x divisor exceed the dividend by 12345 x (10^18 - 1).
TEST_F(DecimalTest, DivisionCorrectsAQuotientLimbThatIsOneTooLarge) {
    DecimalLimitsGuard wholeQuotients(105, 0);
    const std::string divisor = "5" + Repeat('0', 35) + Repeat('9', 18);
    EXPECT_EQ(Div("61725" + Repeat('0', 53), divisor), "12344");
    EXPECT_EQ(Div("61725" + Repeat('0', 53), "5" + Repeat('0', 53)), "12345");
}

TEST_F(DecimalTest, DivisionByZeroSetsTheFlag) {
    const char* zeroDivisors[] = {"0", "-0.000", "", "0.000000000000000000001", "-0.0000000000000000000000009"};
    for (const char* y : zeroDivisors) {
        CurrentDecimalLimits().divideByZero = false;
        EXPECT_EQ(Div("1", y), "0") << y;
        EXPECT_TRUE(CurrentDecimalLimits().divideByZero) << y;
    }
}

TEST_F(DecimalTest, OverflowOperandPropagates) {
    EXPECT_EQ(Add("EF", "1"), "EF");
    EXPECT_EQ(Add("0", "EF"), "EF");
    EXPECT_EQ(Sub("EF", "0"), "EF");
    EXPECT_EQ(Sub("1", "-EF"), "EF");
    EXPECT_EQ(Mul("EF", "0"), "EF");
    EXPECT_EQ(Mul("0", "EF"), "EF");
    EXPECT_EQ(Div("EF", "0"), "EF");
    EXPECT_EQ(Div("1", "EF"), "EF");
    EXPECT_FALSE(CurrentDecimalLimits().divideByZero);
    EXPECT_EQ(Sqrt("EF"), "EF");
}

TEST_F(DecimalTest, SquareRootTable) {
    const BinaryCase cases[] = {
        {"2", "", "1.4142135623730950488"},
        {"4", "", "2"},
        {"0.0001", "", "0.01"},
        {"1", "", "1"},
        {"144", "", "12"},
        {"0.5", "", "0.7071067811865475244"},
        {"99999999999999", "", "9999999.99999994999999999999"},
        // x * 10^40 + 1 is a perfect square here; the root must still end, truncated
        {"1.00000000000000000002", "", "1"},
        {"0.00000000000000000001", "", "0.0000000001"},
        {"0", "", "0"},
        {"-4", "", "0"},
    };
    for (const BinaryCase& c : cases) EXPECT_EQ(Sqrt(c.x), c.result) << "sqrt " << c.x;
}

TEST_F(DecimalTest, CompareAndPredicates) {
    EXPECT_EQ(CompareMagnitude("1.5", "1.25"), '>');
    EXPECT_EQ(CompareMagnitude("12", "9.99"), '>');
    EXPECT_EQ(CompareMagnitude("9.99", "12"), '<');
    EXPECT_EQ(CompareMagnitude("3.14", "3.14"), '=');
    EXPECT_EQ(CompareMagnitude("0.5", "0.50"), '=');
    EXPECT_EQ(CompareMagnitude("-3", "2"), '>');
    EXPECT_EQ(CompareMagnitude("1.2", "1.25"), '<');
    EXPECT_EQ(CompareMagnitude("EF", "99"), '>');

    for (const char* zero : {"", "0", "-0.000", "EF", "."}) EXPECT_TRUE(IsZeroText(zero)) << zero;
    for (const char* nonZero : {"0.01", "-3", "10"}) EXPECT_FALSE(IsZeroText(nonZero)) << nonZero;

    const std::pair<const char*, const char*> zeroSigns[] = {
        {"-0", "0"},     {"-0.00", "0.00"}, {"-0.", "0."}, {"0", "0"}, {"-0.01", "-0.01"},
        {"-10", "-10"},  {"-EF", "-EF"},    {"-", "-"},    {"-.", "-."}, {"", ""}};
    for (const auto& [text, unsignedText] : zeroSigns) {
        EXPECT_EQ(WithoutZeroSign(text), unsignedText) << text;
    }

    EXPECT_EQ(IntegerDigitCount("123.45"), 3);
    EXPECT_EQ(IntegerDigitCount("-0.5"), 2);
    EXPECT_EQ(IntegerDigitCount("77"), 2);
    EXPECT_EQ(IntegerDigitCount(""), 0);
}

TEST_F(DecimalTest, MagnitudeAboveOneNormalisesInPlace) {
    struct Case {
        const char* in;
        const char* normalised;
        int result;
    };
    const Case cases[] = {
        {"-007.5", "-7.5", -1}, {"0.5", "0.5", 0},   {"+3", "3", 1},      {"1", "1", 0},
        {"-1", "-1", 0},        {"-1.01", "-1.01", -1}, {".5", "0.5", 0}, {"-0", "-0", 0},
        {"1.000", "1.000", 0},  {"", "0", 0},
    };
    for (const Case& c : cases) {
        char text[32];
        std::snprintf(text, sizeof text, "%s", c.in);
        EXPECT_EQ(MagnitudeAboveOne(text, sizeof text), c.result) << c.in;
        EXPECT_STREQ(text, c.normalised) << c.in;
    }
}

TEST_F(DecimalTest, BadInputHasADefinedResult) {
    EXPECT_EQ(Add("", ""), "0");
    EXPECT_EQ(Add("-", "."), "0");
    EXPECT_EQ(Add("+", "-."), "0");
    EXPECT_EQ(Add("abc", "1"), "1");
    EXPECT_EQ(Add("1.2.3", "0"), "1.2");
    EXPECT_EQ(Mul("12x", "2"), "24");
    // far beyond any working size: too many integer digits is overflow, a long fraction is cut
    EXPECT_EQ(Add(Repeat('1', 10000), "1"), "EF");
    EXPECT_EQ(Add("0." + Repeat('0', 10000) + "1", "2"), "2");
    EXPECT_EQ(Div("1", "0." + Repeat('9', 10000)), "1.00000000000000000001") << "the divisor is cut to 20 places first";
    EXPECT_EQ(Sqrt(Repeat('0', 5000) + "9"), "3");
    char canonical[kDecimalTextCapacity];
    CanonicalNumber(canonical, sizeof canonical, "-000.0100");
    EXPECT_STREQ(canonical, "-0.01");
}

TEST_F(DecimalTest, ResultsAreCutToTheCallersBuffer) {
    char small[6];
    DecimalAdd(small, sizeof small, "123.456", "0", 0);
    EXPECT_STREQ(small, "123.4");
    DecimalAdd(small, sizeof small, "-12.3456", "0", 0);
    EXPECT_STREQ(small, "-12.3");
    DecimalAdd(small, sizeof small, "123456", "0", 0);
    EXPECT_STREQ(small, "EF");
    DecimalDiv(small, sizeof small, "1", "3");
    EXPECT_STREQ(small, "0.333");
    DecimalDiv(small, sizeof small, "-1", "3000");
    EXPECT_STREQ(small, "0") << "a cut that leaves nothing is zero, never -0";
    const struct {
        const char* x;
        const char* y;
        const char* product;
    } products[] = {
        {"12.5", "-1.25", "-15.6"},
        {"12.34", "10", "123.4"},
        {"-0.001", "0.5", "0"},
        {"999", "1000", "EF"},
        {"99", "-1000", "EF"},
    };
    for (const auto& c : products) {
        DecimalMul(small, sizeof small, c.x, c.y);
        EXPECT_STREQ(small, c.product) << c.x << " x " << c.y;
    }
}

TEST_F(DecimalTest, ResultsMayAliasOperands) {
    char text[kDecimalTextCapacity] = "2";
    DecimalMul(text, sizeof text, text, text);
    EXPECT_STREQ(text, "4");
    DecimalSub(text, sizeof text, "10", text, 0);
    EXPECT_STREQ(text, "6");
    DecimalDiv(text, sizeof text, text, "4");
    EXPECT_STREQ(text, "1.5");
    DecimalSqrt(text, sizeof text, text);
    EXPECT_STREQ(text, "1.22474487139158904909");
}

TEST_F(DecimalTest, FormulaLimitsHoldTheLargestValues) {
    DecimalLimitsGuard guard(105, 105);
    const std::string big = Repeat('9', 105);
    const std::string product = Mul(big, big);  // 210 integer digits: still a number
    EXPECT_EQ(product, Repeat('9', 104) + "8" + Repeat('0', 104) + "1");
    EXPECT_EQ(Add(product, "1"), Repeat('9', 104) + "8" + Repeat('0', 104) + "2");
    EXPECT_EQ(Mul(product, "10"), "EF");
    EXPECT_EQ(Div("1", "3"), "0." + Repeat('3', 105));
    const std::string widest = "-" + Repeat('9', 210) + "." + Repeat('9', 105);
    EXPECT_EQ(Add(widest, "0"), widest);
    EXPECT_EQ(Sqrt("2").size(), 107u);
}

TEST_F(DecimalTest, LimitsGuardRestoresOnEveryPath) {
    {
        DecimalLimitsGuard guard(105, 105);
        EXPECT_EQ(CurrentDecimalLimits().integerHalfWidth, 105);
        {
            DecimalLimitsGuard inner(1000, -5);  // clamped to the supported range
            EXPECT_EQ(CurrentDecimalLimits().integerHalfWidth, kMaxIntegerHalfWidth);
            EXPECT_EQ(CurrentDecimalLimits().fractionDigitLimit, 0);
            EXPECT_EQ(Div("7", "2"), "3");
        }
        EXPECT_EQ(CurrentDecimalLimits().fractionDigitLimit, 105);
    }
    EXPECT_EQ(CurrentDecimalLimits().integerHalfWidth, 20);
    EXPECT_EQ(CurrentDecimalLimits().fractionDigitLimit, 20);
}

// A formula evaluated on a worker raises its limits there only: the calculator on this
// thread keeps dividing to 20 places meanwhile.
TEST_F(DecimalTest, LimitsBelongToTheirThread) {
    std::promise<void> raised;
    std::promise<void> checked;
    std::string workerDivision;
    std::thread worker([&] {
        DecimalLimitsGuard guard(105, 105);
        raised.set_value();
        checked.get_future().wait();
        workerDivision = Div("1", "3");
    });
    raised.get_future().wait();
    EXPECT_EQ(CurrentDecimalLimits().fractionDigitLimit, 20);
    EXPECT_EQ(Div("1", "3"), "0." + Repeat('3', 20));
    checked.set_value();
    worker.join();
    EXPECT_EQ(workerDivision, "0." + Repeat('3', 105));
}

}  // namespace
}  // namespace nubra
