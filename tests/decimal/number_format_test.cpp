#include "decimal/number_format.h"

#include <gtest/gtest.h>

#include <string>

#include "decimal/decimal.h"
#include "decimal/selectors.h"

namespace nubra {
namespace {

std::string Fit(std::string text, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    FitToDigits(buffer, sizeof buffer, digits);
    return buffer;
}

std::string Round(std::string_view in, int decimalMode, int roundMode, int digits = 14) {
    char out[64];
    RoundToSelector(out, sizeof out, in, decimalMode, roundMode, digits);
    return out;
}

CalculatorConfig Config(int roundMode, int decimalMode, int digits = 14) {
    CalculatorConfig c;
    c.roundMode = roundMode;
    c.decimalMode = decimalMode;
    c.digits = digits;
    return c;
}

std::string Finish(std::string_view in, int key, const CalculatorConfig& config, int errorState = 0) {
    char out[64];
    FinishDisplayResult(out, sizeof out, in, key, config, errorState);
    return out;
}

TEST(NumberFormatTest, FitToDigits) {
    struct Case {
        const char* in;
        int digits;
        const char* out;
    };
    const Case cases[] = {
        {"0.33333333333333333333", 14, "0.3333333333333"},
        {"-0.33333333333333333333", 14, "-0.3333333333333"},
        {"123456789012345", 14, "123456789012345"},  // no point: overflow, never a cut
        {"1234567.891", 8, "1234567.8"},
        {"1234567.801", 8, "1234567.8"},
        {"1234567.001", 8, "1234567"},
        {"-0.000000000000001", 14, "0"},
        {"2.5", 8, "2.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(Fit(c.in, c.digits), c.out) << c.in << " D=" << c.digits;
}

// Every round mode at every decimal setting, positive and negative.
TEST(NumberFormatTest, RoundingInAllModesAndPlaces) {
    struct Case {
        const char* in;
        int decimalMode;
        const char* cut;
        const char* up;
        const char* halfUp;
    };
    const Case cases[] = {
        {"2.5", 0, "2", "3", "3"},
        {"-2.5", 0, "-2", "-3", "-3"},
        {"2.4999", 0, "2", "3", "2"},
        {"2.0001", 0, "2", "2", "2"},
        {"0.25", 1, "0.2", "0.3", "0.3"},
        {"-0.25", 1, "-0.2", "-0.3", "-0.3"},
        {"2.345", 2, "2.34", "2.35", "2.35"},
        {"-2.345", 2, "-2.34", "-2.35", "-2.35"},
        {"1.2301", 2, "1.23", "1.23", "1.23"},  // UP looks at the first dropped digit only
        {"1.2351", 2, "1.23", "1.24", "1.24"},
        {"0.66666666666666666666", 2, "0.66", "0.67", "0.67"},
        {"0.9999999999999", 2, "0.99", "1", "1"},
        {"-0.005", 2, "0", "-0.01", "-0.01"},
        {"1.0005", 3, "1", "1.001", "1.001"},
        {"-7.12345", 4, "-7.1234", "-7.1235", "-7.1235"},
        {"3.141592", 5, "3.14159", "3.1416", "3.14159"},
        {"3.141596", 5, "3.14159", "3.1416", "3.1416"},
        {"12.344", kDecimalAdd2, "12.34", "12.35", "12.34"},
        {"5", 2, "5", "5", "5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Round(c.in, c.decimalMode, kRoundCut), c.cut) << c.in << " CUT " << c.decimalMode;
        EXPECT_EQ(Round(c.in, c.decimalMode, kRoundUp), c.up) << c.in << " UP " << c.decimalMode;
        EXPECT_EQ(Round(c.in, c.decimalMode, kRoundHalfUp), c.halfUp) << c.in << " 5/4 " << c.decimalMode;
        EXPECT_EQ(Round(c.in, c.decimalMode, kRoundFull), Fit(c.in, 14)) << c.in << " round F";
        EXPECT_EQ(Round(c.in, kDecimalFloating, kRoundHalfUp), Fit(c.in, 14)) << c.in << " decimal F";
    }
}

TEST(NumberFormatTest, RoundingToNoPlacesLeavesNoPoint) {
    EXPECT_EQ(Round("2.4", 0, kRoundCut), "2");
    EXPECT_EQ(Round("-2.4", 0, kRoundHalfUp), "-2");
    EXPECT_EQ(Round("0.4", 0, kRoundHalfUp), "0");
    EXPECT_EQ(Round("-0.4", 0, kRoundHalfUp), "0");
}

TEST(NumberFormatTest, FixedDecimalPadding) {
    EXPECT_EQ(FixedDecimalPadding("5", 2, 14), ".00");
    EXPECT_EQ(FixedDecimalPadding("3.5", 2, 14), "0");
    EXPECT_EQ(FixedDecimalPadding("7", 3, 14), ".000");
    EXPECT_EQ(FixedDecimalPadding("-7", 5, 14), ".00000");
    EXPECT_EQ(FixedDecimalPadding("1.25", 2, 14), "");
    EXPECT_EQ(FixedDecimalPadding("7", 0, 14), "");
    EXPECT_EQ(FixedDecimalPadding("12345678901234", 2, 14), "") << "no room at full width";
    EXPECT_EQ(FixedDecimalPadding("123456789012", 3, 14), ".00") << "only the room that is left";
    EXPECT_EQ(FixedDecimalPadding("1234567890123", 3, 14), ".0");
    EXPECT_EQ(FixedDecimalPadding("1234567890123.5", 3, 14), "");
}

TEST(NumberFormatTest, FinishDisplayResult) {
    const CalculatorConfig casioFull = Config(kRoundFull, 5);
    EXPECT_EQ(Finish("0.66666666666666666666", 99, casioFull), "0.6666666666666");
    EXPECT_EQ(Finish("0.66666666666666666666", 99, Config(kRoundHalfUp, 2)), "0.67");
    EXPECT_EQ(Finish("0.66666666666666666666", 99, Config(kRoundCut, 2)), "0.66");
    EXPECT_EQ(Finish("0.66666666666666666666", 99, Config(kRoundUp, 2)), "0.67");
    EXPECT_EQ(Finish("2.5", 99, Config(kRoundHalfUp, 0)), "3");
    EXPECT_EQ(Finish("-2.5", 99, Config(kRoundHalfUp, 0)), "-3");
    EXPECT_EQ(Finish("0.125", 99, Config(kRoundCut, 3)), "0.125");
    EXPECT_EQ(Finish("7", 99, Config(kRoundCut, 3)), "7.000");
    // a chain result is only fitted, the final one is rounded
    EXPECT_EQ(Finish("0.33333333333333333333", 19, Config(kRoundHalfUp, 2)), "0.3333333333333");
    EXPECT_EQ(Finish("0.9999999999999", 99, Config(kRoundHalfUp, 2)), "1.00");
    EXPECT_EQ(Finish("1.5", 1, Config(kRoundHalfUp, 2)), "1.50") << "percent finishes like equals";
    EXPECT_EQ(Finish("1.2345", 99, Config(kRoundHalfUp, 2), 802), "1.2345") << "error state: untouched";
}

TEST(NumberFormatTest, OverflowTestAndDisplay) {
    CurrentDecimalLimits().divideByZero = false;
    EXPECT_FALSE(IsOverflow("999999999999", 12, 0));
    EXPECT_TRUE(IsOverflow("1000000000000", 12, 0));
    EXPECT_FALSE(IsOverflow("-999999999999", 12, 0));
    EXPECT_TRUE(IsOverflow("-1000000000000", 12, 0));
    EXPECT_FALSE(IsOverflow("99999999999999", 14, 0));
    EXPECT_TRUE(IsOverflow("99999999999999.5", 14, 0));
    EXPECT_TRUE(IsOverflow("EF", 14, 0));
    EXPECT_TRUE(IsOverflow("1", 14, 802)) << "already in an error state";
    CurrentDecimalLimits().divideByZero = true;
    EXPECT_TRUE(IsOverflow("1", 14, 0)) << "a flagged division by zero";
    CurrentDecimalLimits().divideByZero = false;

    struct Case {
        const char* in;
        int digits;
        const char* shown;
    };
    const Case cases[] = {
        {"123456789012345678", 14, "1234.5678901234"},
        {"100000000000000", 14, "1.0000000000000"},
        {"1000000000000", 12, "1.00000000000"},
        {"-123456789012345678", 14, "-1234.5678901234"},
        {"987654321", 8, "9.8765432"},
        {"100000000", 8, "1.0000000"},
    };
    for (const Case& c : cases) {
        char out[64];
        OverflowDisplayValue(out, sizeof out, c.in, c.digits);
        EXPECT_STREQ(out, c.shown) << c.in << " D=" << c.digits;
    }
}

TEST(NumberFormatTest, Add2) {
    const CalculatorConfig add2 = Config(kRoundHalfUp, kDecimalAdd2);
    EXPECT_TRUE(Add2Applies(add2, 0, 0, 17));
    EXPECT_TRUE(Add2Applies(add2, 0, 0, 99));
    EXPECT_TRUE(Add2Applies(add2, 0, 17, 99));
    EXPECT_TRUE(Add2Applies(add2, 0, 18, 19)) << "the operand of a subtraction, whatever key follows";
    EXPECT_FALSE(Add2Applies(add2, 0, 0, 19)) << "a multiplicand";
    EXPECT_FALSE(Add2Applies(add2, 0, 0, 20));
    EXPECT_FALSE(Add2Applies(add2, 0, 19, 99)) << "a multiplier";
    EXPECT_FALSE(Add2Applies(add2, 0, 20, 17));
    EXPECT_FALSE(Add2Applies(add2, 0, 17, 1)) << "the percent key";
    EXPECT_FALSE(Add2Applies(add2, 11, 0, 17)) << "after a tax key";
    EXPECT_FALSE(Add2Applies(Config(kRoundHalfUp, 2), 0, 0, 17));
    EXPECT_FALSE(Add2Applies(Config(kRoundFull, kDecimalAdd2), 0, 0, 17)) << "round F: no rounding";

    struct Case {
        const char* entry;
        const char* withPoint;
    };
    const Case cases[] = {
        {"5", "0.05"},     {"12", "0.12"},   {"123", "1.23"}, {"12345", "123.45"},
        {"-5", "-0.05"},   {"-1234", "-12.34"}, {"1.5", "1.5"}, {"", ""},
    };
    for (const Case& c : cases) {
        char out[32];
        Add2Point(out, sizeof out, c.entry);
        EXPECT_STREQ(out, c.withPoint) << c.entry;
    }
}

TEST(NumberFormatTest, ThousandsSeparators) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"1234567.891", "1,234,567.891"},
        {"999", "999"},
        {"0.5", "0.5"},
        {"-1234.5", "-1,234.5"},
        {"-123", "-123"},
        {"-123456", "-123,456"},
        {"1000", "1,000"},
        {"12.", "12"},
        {"", "0"},
        {"0.123456", "0.123456"},
        {"12345678901234", "12,345,678,901,234"},
    };
    for (const Case& c : cases) {
        char out[40];
        InsertThousandsSeparators(out, sizeof out, c.in);
        EXPECT_STREQ(out, c.out) << c.in;
    }
    char tiny[6];
    InsertThousandsSeparators(tiny, sizeof tiny, "1234567");
    EXPECT_STREQ(tiny, "1,234") << "cut to the capacity";
}

TEST(SelectorsTest, NamesAndReplacements) {
    EXPECT_EQ(SelectorSummary(kRoundFull, kDecimalAdd2), "Rs:F Dc:A");
    EXPECT_EQ(SelectorSummary(kRoundCut, 3), "Rs:CT Dc:3");
    EXPECT_EQ(RoundSelectorName(kRoundCut, true), "CUT");
    EXPECT_EQ(RoundSelectorName(kRoundHalfUp, false), "5/4");
    EXPECT_EQ(RoundSelectorName(77, true), "F");
    EXPECT_EQ(DecimalSelectorName(kDecimalAdd2, true), "ADD2");
    EXPECT_EQ(DecimalSelectorName(kDecimalFloating, false), "F");
    EXPECT_EQ(DecimalSelectorName(6, false), "F");
    EXPECT_EQ(MakerName(kMakerSharp), "SHARP");
    EXPECT_EQ(MakerName(7), "CASIO");
    EXPECT_EQ(OnOffName(true, true), "ON ");
    EXPECT_EQ(OnOffName(true, false), "ON");
    EXPECT_EQ(OnOffName(false, true), "OFF");

    EXPECT_EQ(NormaliseDigits(16), 14);
    EXPECT_EQ(NormaliseDigits(8), 8);
    EXPECT_EQ(NormaliseDigits(7), 14);
    EXPECT_EQ(NormaliseMakerStyle(7), kMakerSharp);
    EXPECT_EQ(NormaliseRoundMode(kMakerSharp, kRoundFull), kRoundCut);
    EXPECT_EQ(NormaliseRoundMode(kMakerCasio, kRoundFull), kRoundFull);
    EXPECT_EQ(NormaliseRoundMode(kMakerCasio, 5), kRoundFull);
    EXPECT_EQ(NormaliseDecimalMode(kMakerCasio, kDecimalFloating), 5);
    EXPECT_EQ(NormaliseDecimalMode(kMakerSharp, kDecimalFloating), kDecimalFloating);
    EXPECT_EQ(NormaliseDecimalMode(kMakerSharp, 9), kDecimalFloating);
}

}  // namespace
}  // namespace nubra
