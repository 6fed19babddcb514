// The number edit of the tape window's input panel: what typing leaves in it, the keypad's
// sign key, and the operators the list offers.
#include "recalc/edit_typing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/engine_keys.h"

namespace nubra::test {
namespace {

// Types each character at the caret of an empty field; refused characters leave it as it was.
std::string Typed(std::string_view characters, int digits) {
    EditField field;
    for (char c : characters) {
        if (const std::optional<EditField> next = TypeIntoNumber(field, c, digits)) field = *next;
    }
    return field.text;
}

struct TypingCase {
    const char* name;
    const char* typed;
    int digits;
    const char* text;
};

void PrintTo(const TypingCase& c, std::ostream* os) { WriteCase(os, c.name); }

class NumberEditTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(NumberEditTyping, KeepsWhatTheRulesAllow) {
    EXPECT_EQ(Typed(GetParam().typed, GetParam().digits), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberEditTyping,
    ::testing::Values(TypingCase{"digits", "0123456789", 12, "0123456789"},
                      TypingCase{"second point refused", "1.2.3", 12, "1.23"},
                      TypingCase{"leading minus", "-12", 12, "-12"},
                      TypingCase{"leading plus", "+12", 12, "+12"},
                      TypingCase{"minus after the first character", "1-2", 12, "12"},
                      TypingCase{"plus after the first character", "1+2", 12, "12"},
                      TypingCase{"second sign", "-+-5", 12, "-5"},
                      TypingCase{"letters and blanks", "1a2 B,3e", 12, "123"},
                      TypingCase{"backspace and other controls", "12\b3\t\r", 12, "123"},
                      TypingCase{"full-width digit bytes", "1\x82\x4F", 12, "1"},
                      TypingCase{"digit setting", "123456789", 8, "12345678"},
                      TypingCase{"a point adds one", "1234567.89", 8, "1234567.8"},
                      TypingCase{"a point after every digit", "12345678.9", 8, "12345678."},
                      TypingCase{"a sign adds one", "-123456789", 8, "-12345678"},
                      TypingCase{"sign and point add two", "-1234567.89", 8, "-1234567.8"},
                      TypingCase{"fourteen digits", "123456789012345", 14, "12345678901234"}));

TEST(NumberEditTyping, ReplacesTheSelectionOrInsertsAtTheCaret) {
    struct Case {
        const char* name;
        EditField field;
        char typed;
        int digits;
        std::optional<std::string> text;  // nullopt: refused
        int caret;
    };
    const Case cases[] = {
        {"whole text selected", {"1.5", 0, 3, 3}, '2', 12, "2", 1},
        {"selection in the middle", {"12345", 1, 3, 4}, '9', 12, "195", 2},
        {"insert in the middle", {"15", 0, 0, 1}, '2', 12, "125", 2},
        {"insert at the start", {"15", 0, 0, 0}, '3', 12, "315", 1},
        {"selected point typed again", {"12.5", 1, 3, 4}, '.', 12, "1.", 2},
        {"point outside the selection", {"12.5", 0, 1, 1}, '.', 12, std::nullopt, 0},
        {"selection frees room", {"12345678", 0, 8, 8}, '9', 8, "9", 1},
        {"one digit replaced at the limit", {"12345678", 7, 1, 8}, '9', 8, "12345679", 8},
        {"full text, caret at the end", {"12345678", 0, 0, 8}, '9', 8, std::nullopt, 0},
        {"full text takes a point", {"12345678", 0, 0, 8}, '.', 8, "12345678.", 9},
        {"full text takes a sign at the start", {"12345678", 0, 0, 0}, '-', 8, "-12345678", 1},
        {"sign at the caret after a digit", {"5", 0, 0, 1}, '-', 12, std::nullopt, 0},
        {"sign replacing the selected sign", {"-5", 0, 1, 1}, '+', 12, "+5", 1},
        {"sign with the whole text selected", {"-5", 0, 2, 2}, '+', 12, "+", 1},
        {"sign when a sign is there", {"-5", 0, 0, 0}, '-', 12, std::nullopt, 0},
        {"digit before the sign", {"-5", 0, 0, 0}, '3', 12, std::nullopt, 0},
        {"digit after the sign", {"-5", 0, 0, 1}, '3', 12, "-35", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<EditField> result = TypeIntoNumber(c.field, c.typed, c.digits);
        ASSERT_EQ(result.has_value(), c.text.has_value());
        if (!result) continue;
        EXPECT_EQ(result->text, *c.text);
        EXPECT_EQ(result->caret, c.caret);
        EXPECT_EQ(result->selectionLength, 0);
    }
}

TEST(NumberEditTyping, SignKeyAddsOrRemovesTheLeadingMinus) {
    struct Case {
        EditField field;
        std::string text;
        int caret;
    };
    const Case cases[] = {
        {{"12", 0, 0, 2}, "-12", 3},   {{"-12", 0, 0, 3}, "12", 2}, {{"-12", 0, 0, 0}, "12", 0},
        {{"1.5", 0, 3, 3}, "-1.5", 4}, {{"", 0, 0, 0}, "-", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.text);
        const EditField result = ToggleLeadingMinus(c.field);
        EXPECT_EQ(result.text, c.text);
        EXPECT_EQ(result.caret, c.caret);
        EXPECT_EQ(ToggleLeadingMinus(result).text, c.field.text) << "pressed twice";
    }
}

// ---------------------------------------------------------------------------------------------
// The operator list.

std::vector<std::string> Marks(const std::vector<EditOperator>& operators) {
    std::vector<std::string> marks;
    for (const EditOperator& op : operators) marks.emplace_back(op.mark);
    return marks;
}

const std::vector<std::string> kAllOperators{"＋", "－", "×", "÷", "＝", "％"};
const std::vector<std::string> kEntryOperators{"＋", "－", "×", "÷"};

TEST(EditOperators, EqualsAndPercentOnlyForFinishedCalculations) {
    EngineHarness h;
    h.Press("2 + 3 =");
    // 0 separator, 1 "2" +, 2 "3" =, 3 "5" total
    const Tape& tape = h.engine.GetTape();
    EXPECT_EQ(Marks(EditOperators(tape, h.engine.GetCheck(), 2)), kAllOperators);

    h.Press("4 + 6 -");
    // 4 separator, 5 "4" +, 6 "6" −: still being entered
    ASSERT_EQ(tape.Count(), 7);
    for (int cursor : {5, 6}) {
        SCOPED_TRACE(cursor);
        EXPECT_EQ(Marks(EditOperators(tape, h.engine.GetCheck(), cursor)), kEntryOperators);
    }
    EXPECT_EQ(Marks(EditOperators(tape, h.engine.GetCheck(), 2)), kAllOperators);

    h.Press("1 =");
    EXPECT_EQ(Marks(EditOperators(tape, h.engine.GetCheck(), 6)), kAllOperators);
}

TEST(EditOperators, TheLineCodeSelectsItsSymbol) {
    EngineHarness h;
    h.Press("2 + 3 =");
    const std::vector<EditOperator> all = EditOperators(h.engine.GetTape(), h.engine.GetCheck(), 1);
    ASSERT_EQ(all.size(), 6u);
    const int codes[] = {opcode::kPlus,   opcode::kMinus,  opcode::kTimes,
                         opcode::kDivide, opcode::kEquals, opcode::kPercent};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(all[i].code, codes[i]);
        EXPECT_EQ(EditOperatorIndex(all, codes[i]), i);
    }
    EXPECT_EQ(EditOperatorIndex(all, kCodeTotal), 0) << "no symbol: the first item";
    EXPECT_EQ(EditOperatorIndex(all, kCodeSubtotal), 0);

    h.Press("4 +");
    const std::vector<EditOperator> entry =
        EditOperators(h.engine.GetTape(), h.engine.GetCheck(), 5);
    EXPECT_EQ(EditOperatorIndex(entry, opcode::kDivide), 3);
    EXPECT_EQ(EditOperatorIndex(entry, opcode::kEquals), 0);
}

}  // namespace
}  // namespace nubra::test
