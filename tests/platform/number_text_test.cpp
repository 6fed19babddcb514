#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string_view>

namespace nubra {
namespace {

TEST(NumberText, IsNumberText) {
    const std::pair<std::string_view, bool> rows[] = {
        {"0", true},    {"-12.5", true}, {"+7", true},  {"-.5", true}, {"7.", true},
        {".", true},    {"", false},     {"-", false},  {"+", false},  {"1.2.3", false},
        {"1e3", false}, {"--1", false},  {"1-", false}, {" 1", false}, {"1,000", false},
        {"１", false},  // full-width digits are not number text
    };
    for (const auto& [text, valid] : rows) EXPECT_EQ(IsNumberText(text), valid) << text;
}

TEST(NumberText, LineCleanup) {
    struct Row {
        std::string_view text;
        std::string_view leading;  // after StripLeadingZeros
        std::string_view cleaned;  // after both halves, as a tape line shows it
    };
    const Row rows[] = {
        {"+007", "7", "7"},      {"-007.50", "-7.50", "-7.5"},
        {"000.5", "0.5", "0.5"}, {".5", "0.5", "0.5"},
        {"-.5", "-0.5", "-0.5"}, {"12.000", "12.000", "12"},
        {"100", "100", "100"},   {"0", "0", "0"},
        {"-000", "0", "0"},      {"-", "0", "0"},
        {"", "0", "0"},          {"0.0", "0.0", "0"},
        {"7.", "7.", "7"},       {"-0.0", "-0.0", "0"},
        {"-00.000", "-0.000", "0"}, {"-0.", "-0.", "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(StripLeadingZeros(row.text), row.leading);
        EXPECT_EQ(StripTrailingFractionZeros(StripLeadingZeros(row.text)), row.cleaned);
    }
}

TEST(NumberText, TrailingZerosOnlyInAFraction) {
    const std::pair<std::string_view, std::string_view> rows[] = {
        {"1200", "1200"},   {"12.3400", "12.34"}, {"5.", "5"}, {"0.000", "0"},
        {"-0.50", "-0.5"}, {"-0.00", "0"},       {"", ""},
    };
    for (const auto& [text, stripped] : rows) EXPECT_EQ(StripTrailingFractionZeros(text), stripped);
}

TEST(NumberText, ClampSum) {
    struct Row {
        int a, b, lower, upper, result;
    };
    const Row rows[] = {
        {5, 3, 0, 10, 8},
        {5, 10, 0, 10, 10},
        {-5, 2, 0, 10, 0},
        {INT_MAX, 1, 0, INT_MAX, INT_MAX},  // the sum itself does not overflow
        {INT_MIN, -1, INT_MIN, 0, INT_MIN},
        {1, 1, 10, 5, 10},  // crossed bounds: lower wins
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ClampSum(r.a, r.b, r.lower, r.upper), r.result)
            << r.a << " + " << r.b << " in " << r.lower << ".." << r.upper;
    }
}

TEST(NumberText, OperatorCodes) {
    // Spelled as bytes so the test does not depend on how its own literals are compiled.
    const std::pair<std::string_view, int> rows[] = {
        {"\x81\x7B", 17},  // ＋
        {"\x81\x7C", 18},  // －
        {"\x81\x7E", 19},  // ×
        {"\x81\x80", 20},  // ÷
        {"\x81\x81", 99},  // ＝
        {"\x81\x93", 1},   // ％
        {"+", 0},         {"\x81\x7B\x81\x7B", 0}, {"", 0},
    };
    for (const auto& [symbol, code] : rows) EXPECT_EQ(OperatorCodeOf(symbol), code);
}

}  // namespace
}  // namespace nubra
