// The pieces under the functions: stored constants cut to the limit, the integer helpers,
// and the working numbers' exactness, which decides whether a short result is trusted.
#include <gtest/gtest.h>

#include <string>

#include "decimal/decimal.h"
#include "formula/arctangent_table.h"
#include "formula/elementary_functions.h"
#include "formula/logarithm_table.h"
#include "formula/stored_constants.h"
#include "formula/truncated_result.h"
#include "formula/wide_functions.h"

namespace nubra {
namespace {

using TextFunction = void (*)(char*, std::size_t, std::string_view);

std::string Apply(TextFunction f, std::string_view x) {
    char out[kDecimalTextCapacity];
    f(out, sizeof out, x);
    return out;
}

std::string Pi(int which) {
    char out[kDecimalTextCapacity];
    PiText(out, sizeof out, which);
    return out;
}

TEST(ElementaryParts, ConstantsAreCutToTheLimit) {
    EXPECT_EQ(Pi(0), "3.14159265358979323846");
    EXPECT_EQ(Pi(-2), "1.57079632679489661923");
    EXPECT_EQ(Pi(2), "6.28318530717958647692");
    EXPECT_EQ(Pi(7), "0");
    DecimalLimitsGuard limits(20, 25);
    char out[kDecimalTextCapacity];
    Sqrt2Text(out, sizeof out);
    EXPECT_STREQ(out, "1.4142135623730950488016887");
    Ln2Text(out, sizeof out);
    EXPECT_STREQ(out, "0.6931471805599453094172321");
}

// Every stored angle the arctangent reduces by has its fraction k/32 or k/2048 as tangent, to
// 180 decimals (the tangent is computed by the sine and cosine, not from the table).
TEST(ElementaryParts, StoredArctangentsHaveTheirTangents) {
    struct Table {
        wide::Wide (*angle)(int k, int limbs);
        int denominator;
    };
    const Table tables[] = {{wide::CoarseArctangent, 32}, {wide::FineArctangent, 2048}};
    DecimalLimitsGuard limits(20, kMaxFractionDigitLimit);
    for (const Table& table : tables) {
        for (int k = 1; k <= wide::kArctangentSteps; ++k) {
            char angle[2000];
            wide::ToTruncatedText(angle, table.angle(k, 24), 190, 100);
            char tangent[kDecimalTextCapacity];
            DecimalTan(tangent, sizeof tangent, angle);
            char fraction[kDecimalTextCapacity];
            DecimalDiv(fraction, sizeof fraction, std::to_string(k), std::to_string(table.denominator));
            char difference[kDecimalTextCapacity];
            DecimalSub(difference, sizeof difference, tangent, fraction, 0);
            EXPECT_EQ(CompareMagnitude(difference, "0." + std::string(179, '0') + "1"), '<')
                << "atan(" << k << "/" << table.denominator << ") is off by " << difference;
        }
    }
}

// Every stored logarithm the logarithm reduces by has (d + n)/d as exponential, to 180
// decimals (the exponential is computed by its own series, not from the table).
TEST(ElementaryParts, StoredLogarithmsHaveTheirExponentials) {
    DecimalLimitsGuard limits(20, kMaxFractionDigitLimit);
    for (int step = 0; step < wide::kLogarithmStepCount; ++step) {
        const wide::LogarithmStep& s = wide::kLogarithmSteps[step];
        for (int n = s.lowest; n <= s.highest; ++n) {
            if (n == 0) continue;
            char logarithm[2000];
            wide::ToTruncatedText(logarithm, wide::StepLogarithm(step, n, 24), 190, 100);
            char exponential[kDecimalTextCapacity];
            DecimalExp(exponential, sizeof exponential, logarithm);
            const std::string d = std::to_string(s.denominator);
            char ratio[kDecimalTextCapacity];
            DecimalDiv(ratio, sizeof ratio, std::to_string(static_cast<int>(s.denominator) + n), d);
            char difference[kDecimalTextCapacity];
            DecimalSub(difference, sizeof difference, exponential, ratio, 0);
            EXPECT_EQ(CompareMagnitude(difference, "0." + std::string(179, '0') + "1"), '<')
                << "ln(" << static_cast<int>(s.denominator) + n << "/" << d << ") is off by " << difference;
        }
    }
}

// At every precision a square root lies within one unit of its last limb: with u that unit,
// (r - u)^2 < a < (r + u)^2. The radicands are short and long, tiny and huge, with the
// leading digit at either parity.
TEST(ElementaryParts, SquareRootsStayWithinTheirLastLimb) {
    const char* radicands[] = {"2",
                               "0.5",
                               "1000000000",
                               "99999999999999999999999999999999999999999",
                               "0.0000000000000000000000000000000000000002",
                               "15241578750190520",
                               "3.14159265358979323846264338327950288419716939937510582097494459"};
    for (const char* text : radicands) {
        wide::Wide a;
        ASSERT_TRUE(wide::FromText(a, text));
        for (int limbs = 2; limbs <= wide::kMaxLimbs - 12; ++limbs) {
            const wide::Wide root = wide::Sqrt(a, limbs);
            wide::Wide unit = wide::FromInteger(1);
            unit.exponent = root.Top() - limbs;
            const int exactLimbs = 2 * limbs + 4;
            const wide::Wide low = wide::Sub(root, unit, exactLimbs);
            const wide::Wide high = wide::Add(root, unit, exactLimbs);
            EXPECT_LT(wide::Compare(wide::Mul(low, low, exactLimbs), a), 0) << text << " at " << limbs;
            EXPECT_GT(wide::Compare(wide::Mul(high, high, exactLimbs), a), 0) << text << " at " << limbs;
        }
    }
}

// A value computed at 5 limbs is guaranteed down to 10^-18 (for values below 10^9): shown
// to 10 fraction digits, it is settled when value +- 10^-18 truncate alike.
TEST(ElementaryParts, SettledValues) {
    struct Case {
        const char* value;
        bool settled;
    };
    const Case cases[] = {
        {"1.2345678901234567890123", true},
        {"-1.2345678901234567890123", true},
        {"1.234567890000000000001", false},   // 1.2345678899... lies within the bound
        {"1.23456789099999999999", false},    // so does 1.2345678910...
        {"-0.00000000009999999999", false},   // -0.0000000001 is within reach
        {"0.000000000000000000001", true},    // both ends truncate to zero
        {"-0.00000000000000000099", true},
        {"0.000000000000000001", true},       // the bound crosses zero, both ends still show 0
        {"0.0000000001000000001", false},     // 0.0000000000999... is within reach
        {"123456789012.5", true},             // too long either way
        {"10000000000.0000000000000000001", false},
    };
    const wide::OutputLimits limits{10, 10};
    for (const Case& c : cases) {
        wide::Wide value;
        ASSERT_TRUE(wide::FromText(value, c.value));
        EXPECT_EQ(wide::IsSettled(wide::Inexact(value), 5, limits), c.settled) << c.value;
    }
    wide::Wide exact;
    ASSERT_TRUE(wide::FromText(exact, "1.00000000000000000000001"));
    EXPECT_TRUE(wide::IsSettled(exact, 5, limits));
}

TEST(ElementaryParts, TruncatedTexts) {
    struct Case {
        const char* value;
        int fractionDigits;
        const char* text;
    };
    const Case cases[] = {
        {"123.456789", 4, "123.4567"},      {"-123.456789", 4, "-123.4567"},
        {"0.000123", 5, "0.00012"},         {"-0.000123", 3, "0"},
        {"100000000000000000000", 3, "100000000000000000000"},
        {"12.5000000001", 5, "12.5"},       {"7.0000000009", 9, "7"},
        {"0.5", 0, "0"},                    {"0", 4, "0"},
        {"1234567890123456789012345", 2, "1234567890123456789012345"},
        {"12345678901234567890123456", 2, "EF"},
    };
    for (const Case& c : cases) {
        wide::Wide value;
        ASSERT_TRUE(wide::FromText(value, c.value));
        char text[2000];
        wide::ToTruncatedText(text, value, c.fractionDigits, 25);
        EXPECT_STREQ(text, c.text) << c.value << " at " << c.fractionDigits;
    }
}

// A quotient by a small divisor is the true one truncated: with u one unit of its last limb,
// q d <= a < (q + u) d, for divisors from 1 to the largest a limb holds.
TEST(ElementaryParts, SmallDivisionsTruncate) {
    const char* dividends[] = {"1", "999999999999999999.999999999", "0.000000000000000000123456789987654321",
                               "314159265358979323846264338327950288419716939937510582097494459"};
    const std::uint32_t divisors[] = {1, 3, 7, 4096, 65537, 123456789, 999999999};
    for (const char* text : dividends) {
        wide::Wide a;
        ASSERT_TRUE(wide::FromText(a, text));
        for (const std::uint32_t d : divisors) {
            for (int limbs : {1, 3, 8}) {
                const wide::Wide q = wide::DivSmall(a, d, limbs);
                wide::Wide unit = wide::FromInteger(1);
                unit.exponent = q.Top() - limbs;
                const wide::Wide low = wide::MulSmall(q, d, 40);
                const wide::Wide high = wide::MulSmall(wide::Add(q, unit, 40), d, 40);
                EXPECT_LE(wide::Compare(low, a), 0) << text << " / " << d << " at " << limbs;
                EXPECT_GT(wide::Compare(high, a), 0) << text << " / " << d << " at " << limbs;
                EXPECT_EQ(q.exact, wide::Compare(low, a) == 0) << text << " / " << d << " at " << limbs;
            }
        }
    }
}

TEST(ElementaryParts, IntegerParts) {
    struct Case {
        TextFunction function;
        const char* x;
        const char* result;
    };
    const Case cases[] = {
        {DecimalCeil, "2.5", "3"},     {DecimalCeil, "2.0", "2"},     {DecimalCeil, "7", "7"},
        {DecimalCeil, "-2.5", "-2"},   {DecimalCeil, "-0.5", "0"},    {DecimalFloor, "2.9", "2"},
        {DecimalFloor, "-2.9", "-3"},  {DecimalFloor, "-0.1", "-1"},  {DecimalFloor, "-4", "-4"},
        {DecimalAbs, "-2.50", "2.5"},  {DecimalAbs, "+3", "3"},       {DecimalNegate, "5", "-5"},
        {DecimalNegate, "-5", "5"},    {DecimalNegate, "+5", "-5"},   {DecimalNegate, "0", "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Apply(c.function, c.x), c.result) << c.x;
}

TEST(ElementaryParts, BinaryDigitsAndPowersOfTwo) {
    char bits[64];
    wide::ToBinaryDigits(bits, 4001);
    EXPECT_STREQ(bits, "111110100001");
    wide::ToBinaryDigits(bits, 0);
    EXPECT_STREQ(bits, "");
    wide::Wide x;
    ASSERT_TRUE(wide::FromText(x, "0.75"));
    EXPECT_EQ(wide::HalvingCount(x, 4), 0);
    ASSERT_TRUE(wide::FromText(x, "-1000"));
    EXPECT_EQ(wide::HalvingCount(x, 4), 10);
    ASSERT_TRUE(wide::FromText(x, "0.001"));
    EXPECT_EQ(wide::HalvingCount(x, 4), -9);
    char text[2000];
    wide::ToTruncatedText(text, wide::ScaleByPowerOfTwo(wide::FromInteger(3), -3, 4), 10, 100);
    EXPECT_STREQ(text, "0.375");
}

TEST(ElementaryParts, ExactnessOfWorkingNumbers) {
    wide::Wide two;
    ASSERT_TRUE(wide::FromText(two, "2"));
    const wide::Wide power = wide::IntPower(two, 100, 6);
    EXPECT_TRUE(power.exact);
    char text[2000];
    wide::ToTruncatedText(text, power, 0, 100);
    EXPECT_STREQ(text, "1267650600228229401496703205376");
    EXPECT_FALSE(wide::IntPower(two, 100, 2).exact);  // 31 digits do not fit two limbs
    EXPECT_TRUE(wide::Div(wide::FromInteger(1), wide::FromInteger(4), 3).exact);
    EXPECT_FALSE(wide::Div(wide::FromInteger(1), wide::FromInteger(3), 3).exact);
    EXPECT_TRUE(wide::DivSmall(wide::FromInteger(1), 8, 3).exact);
    EXPECT_FALSE(wide::DivSmall(wide::FromInteger(1), 7, 3).exact);
    wide::Wide square;
    ASSERT_TRUE(wide::FromText(square, "0.00001523990272269124"));
    const wide::Wide root = wide::Sqrt(square, 4);
    EXPECT_TRUE(root.exact);
    wide::ToTruncatedText(text, root, 20, 100);
    EXPECT_STREQ(text, "0.0039038318");
    EXPECT_FALSE(wide::Sqrt(two, 4).exact);
    wide::ToTruncatedText(text, wide::Negate(wide::Sqrt(two, 4)), 12, 100);
    EXPECT_STREQ(text, "-1.414213562373");
}

}  // namespace
}  // namespace nubra
