#include "tape/check.h"

#include <gtest/gtest.h>

namespace nubra {
namespace {

struct Row {
    const char* text;
    int code;
    int kind;
};

Tape TapeOf(std::initializer_list<Row> rows) {
    Tape tape;
    for (const Row& row : rows) tape.Append(row.text, row.code, row.kind);
    return tape;
}

TEST(CheckRecordKey, ComparesBlankedAndNormalisedText) {
    struct Case {
        const char* name;
        const char* text;
        int code;
        int comparisonCode;
        bool entryMade;
        int lastCode;
        const char* compared;
    };
    const Case cases[] = {
        {"leading and trailing zeros", "007.50", opcode::kPlus, opcode::kPlus, true, 0, "7.5"},
        {"plus sign", "+5", opcode::kPlus, opcode::kPlus, true, 0, "5"},
        {"leading point", ".5", opcode::kMinus, opcode::kMinus, true, 0, "0.5"},
        {"negative", "-0.50", opcode::kTimes, opcode::kTimes, true, 0, "-0.5"},
        {"trailing point", "12.", opcode::kPlus, opcode::kPlus, true, 0, "12"},
        {"padded total", "5.00", opcode::kEquals, 0, false, opcode::kEquals, "5"},
        {"minus zero", "-0", opcode::kPlus, opcode::kPlus, true, 0, "0"},
        {"= without a number", "5", opcode::kEquals, opcode::kEquals, false, opcode::kPlus, ""},
        {"% without a number", "5", opcode::kPercent, opcode::kPercent, false, opcode::kPlus, ""},
        {"M+ operand without a number", "5", opcode::kMemoryPlus, opcode::kEquals, false, opcode::kPlus, ""},
        {"= after a number", "5", opcode::kEquals, opcode::kEquals, true, opcode::kPlus, "5"},
        {"sign change line", "0", kCodeSignMinus, kCodeSignMinus, false, opcode::kEquals, ""},
        {"operator after a sign change", "-5", opcode::kPlus, opcode::kPlus, false, kCodeSignMinus, ""},
        {"operator change keeps its text", "5", opcode::kMinus, opcode::kMinus, false, opcode::kPlus, "5"},
        {"empty stays empty", "", opcode::kPlus, opcode::kPlus, true, 0, ""},
    };
    for (const Case& c : cases) {
        Tape tape;
        CheckState check;
        check.lastCode = c.lastCode;
        EXPECT_EQ(CheckRecordKey(check, tape, c.text, c.code, c.comparisonCode, c.entryMade),
                  c.compared)
            << c.name;
        EXPECT_EQ(check.entryCount, 1) << c.name;
    }
}

TEST(CheckRecordKey, MatchesTheReferenceLineByTextAndCode) {
    const Tape tape = TapeOf({{"", kCodeSeparator, kKindSeparator},
                              {"2", opcode::kPlus, kKindPlain},
                              {"3", opcode::kEquals, kKindPlain},
                              {"5", kCodeTotalToGrandTotal, kKindPlain}});
    struct Case {
        const char* name;
        const char* text;
        int code;
        int comparisonCode;
        bool textMatched;
        bool codeMatched;
    };
    const Case cases[] = {
        {"same", "2", opcode::kPlus, opcode::kPlus, true, true},
        {"same after normalising", "2.0", opcode::kPlus, opcode::kPlus, true, true},
        {"other number", "4", opcode::kPlus, opcode::kPlus, false, true},
        {"other operator", "2", opcode::kMinus, opcode::kMinus, true, false},
        {"a total matches any code", "9", opcode::kEquals, 0, false, true},
    };
    for (const Case& c : cases) {
        CheckState check;
        CheckSetReference(check, tape);
        CheckRecordKey(check, tape, c.text, c.code, c.comparisonCode, true);
        EXPECT_EQ(check.textMatched, c.textMatched) << c.name;
        EXPECT_EQ(check.codeMatched, c.codeMatched) << c.name;
        EXPECT_EQ(check.refPointer, 2) << c.name;
    }
}

TEST(CheckRecordKey, MarksNothingWhenSwitchedOffOrPastTheReference) {
    const Tape tape = TapeOf({{"", kCodeSeparator, kKindSeparator}, {"2", opcode::kPlus, kKindPlain}});
    CheckState off;
    CheckSetReference(off, tape);
    off.enabled = false;
    CheckRecordKey(off, tape, "2", opcode::kPlus, opcode::kPlus, true);
    EXPECT_FALSE(off.textMatched || off.codeMatched);

    CheckState longer;
    CheckSetReference(longer, tape);
    longer.entryCount = 2;  // more keys than the reference has lines
    CheckRecordKey(longer, tape, "2", opcode::kPlus, opcode::kPlus, true);
    EXPECT_FALSE(longer.textMatched || longer.codeMatched);
}

TEST(CheckRecordKey, ReferenceOutsideTheTapeMatchesNothing) {
    // The very first key: the pointer starts at 1 on an empty tape.
    Tape empty;
    CheckState first;
    CheckRecordKey(first, empty, "", opcode::kEquals, opcode::kEquals, false);
    EXPECT_FALSE(first.textMatched);
    EXPECT_FALSE(first.codeMatched);

    // C before any total puts the pointer at refStart, -1.
    const Tape tape = TapeOf({{"", kCodeSeparator, kKindSeparator}, {"", opcode::kClear, kKindPlain}});
    CheckState afterClear;
    CheckRestartCalculation(afterClear);
    ASSERT_EQ(afterClear.refPointer, -1);
    CheckRecordKey(afterClear, tape, "", opcode::kPlus, opcode::kPlus, true);
    EXPECT_FALSE(afterClear.textMatched);
    EXPECT_FALSE(afterClear.codeMatched);

    // A pointer left past the end of a shortened tape.
    CheckState past;
    past.refStart = 0;
    past.refLength = 5;
    past.refPointer = 7;
    CheckRecordKey(past, tape, "", 0, 0, false);
    EXPECT_FALSE(past.textMatched);
}

TEST(CheckRecordKey, StepsOverSettingLinesOfTheReference) {
    const Tape tape = TapeOf({{"", kCodeSeparator, kKindSeparator},
                              {"DIGIT:12 >>", kCodeSetting, kKindSetting},
                              {"2", opcode::kPlus, kKindPlain},
                              {"5", kCodeTotal, kKindPlain}});
    CheckState check;
    CheckSetReference(check, tape);
    CheckRecordKey(check, tape, "2", opcode::kPlus, opcode::kPlus, true);
    EXPECT_TRUE(check.textMatched && check.codeMatched);
    EXPECT_EQ(check.refPointer, 3);
}

TEST(IsOperatorChange, OnlyAnOperatorRightAfterAnOperator) {
    struct Case {
        const char* name;
        int code;
        int plainCount;
        bool entryMade;
        int lastCode;
        bool change;
    };
    const Case cases[] = {
        {"- right after +", opcode::kMinus, 1, false, opcode::kPlus, true},
        {"same operator again", opcode::kPlus, 1, false, opcode::kPlus, true},
        {"first line of a calculation", opcode::kPlus, 0, false, 0, false},
        {"a number was entered", opcode::kMinus, 1, true, opcode::kPlus, false},
        {"after a sign change to minus", opcode::kMinus, 1, false, kCodeSignMinus, false},
        {"after a sign change to plus", opcode::kMinus, 1, false, kCodeSignPlus, false},
        {"equals is no operator", opcode::kEquals, 1, false, opcode::kPlus, false},
    };
    for (const Case& c : cases) {
        CheckState check;
        check.plainCount = c.plainCount;
        check.lastCode = c.lastCode;
        EXPECT_EQ(IsOperatorChange(check, c.code, c.entryMade), c.change) << c.name;
    }
}

TEST(CheckSetReference, TakesTheCalculationBackToItsSeparator) {
    const Tape tape = TapeOf({{"", kCodeSeparator, kKindSeparator},
                              {"1", opcode::kPlus, kKindPlain},
                              {"", kCodeSeparator, kKindSeparator},
                              {"2", opcode::kPlus, kKindPlain},
                              {"3", opcode::kEquals, kKindPlain},
                              {"5", kCodeTotal, kKindPlain}});
    CheckState check;
    check.entryCount = 3;
    check.plainCount = 3;
    CheckSetReference(check, tape);
    EXPECT_EQ(check.refStart, 3);
    EXPECT_EQ(check.refLength, 3);
    EXPECT_EQ(check.refPointer, 3);
    EXPECT_EQ(check.entryCount, 0);
    EXPECT_EQ(check.plainCount, 0);

    const Tape noSeparator = TapeOf({{"2", opcode::kPlus, kKindPlain}, {"2", kCodeTotal, kKindPlain}});
    CheckSetReference(check, noSeparator);
    EXPECT_EQ(check.refStart, 0);
    EXPECT_EQ(check.refLength, 2);
}

TEST(CheckPointer, AdvanceSkipsSettingAndRecalculationLinesWithinItsReach) {
    const Tape tape = TapeOf({{"", kCodeSeparator, kKindSeparator},
                              {"1", opcode::kPlus, kKindPlain},
                              {"DIGIT:12 >>", kCodeSetting, kKindSetting},
                              {"note", 0, kKindRecalcInfo},
                              {"first", kCodeTotal, kKindFirstRun},
                              {"2", opcode::kEquals, kKindPlain},
                              {"3", kCodeTotal, kKindPlain}});
    CheckState check;
    check.refStart = 1;
    check.refLength = 6;
    check.refPointer = 1;
    CheckAdvance(check, tape);
    EXPECT_EQ(check.refPointer, 5);

    // Never as far as refLength lines ahead: with length 3 the pointer stops on line 3.
    check.refPointer = 1;
    check.refLength = 3;
    CheckAdvance(check, tape);
    EXPECT_EQ(check.refPointer, 3);

    for (int length : {0, 1}) {
        check.refPointer = 1;
        check.refLength = length;
        CheckAdvance(check, tape);
        EXPECT_EQ(check.refPointer, 1) << length;
    }
}

TEST(CheckPointer, StepBackStopsAtTheReferenceStartAndAtZero) {
    const Tape tape = TapeOf({{"", kCodeSeparator, kKindSeparator},
                              {"1", opcode::kPlus, kKindPlain},
                              {"DIGIT:12 >>", kCodeSetting, kKindSetting},
                              {"2", opcode::kEquals, kKindPlain}});
    CheckState check;
    check.refStart = 1;
    check.refPointer = 3;
    CheckStepBack(check, tape);
    EXPECT_EQ(check.refPointer, 1);
    CheckStepBack(check, tape);
    EXPECT_EQ(check.refPointer, 1);

    check.refStart = -1;
    check.refPointer = 1;
    CheckStepBack(check, tape);
    EXPECT_EQ(check.refPointer, 0);
    CheckStepBack(check, tape);
    EXPECT_EQ(check.refPointer, 0);
}

TEST(CheckAlignStart, FirstComparedLineWithinTheReferenceLength) {
    const Tape tape = TapeOf({{"", kCodeSeparator, kKindSeparator},
                              {"※途中からの再計算", kCodeSetting, kKindSetting},
                              {"", kCodeContinuation, kKindSetting},
                              {"2", opcode::kPlus, kKindPlain}});
    struct Case {
        const char* name;
        int start;
        int refLength;
        int refStart;
    };
    const Case cases[] = {
        {"settings skipped", 1, 3, 3},
        {"none within the length", 1, 2, 1},
        {"start outside the tape", 9, 3, 9},
        {"no length", 1, 0, 1},
    };
    for (const Case& c : cases) {
        CheckState check;
        check.refLength = c.refLength;
        CheckAlignStart(check, tape, c.start);
        EXPECT_EQ(check.refStart, c.refStart) << c.name;
    }
}

TEST(CheckClearMarks, UnmarksTheCalculationDownToItsSeparator) {
    Tape tape = TapeOf({{"", kCodeSeparator, kKindSeparator},
                        {"2", opcode::kPlus, kKindMatched},
                        {"", kCodeSeparator, kKindSeparator},
                        {"2", opcode::kPlus, kKindMatched},
                        {"", opcode::kMemoryRecall, kKindSetting},
                        {"3", opcode::kTimes, kKindMatched}});
    CheckClearMarks(tape, tape.LastIndex());
    EXPECT_EQ(tape.Line(5).kind, kKindUnmarked);
    EXPECT_EQ(tape.Line(4).kind, kKindSetting);
    EXPECT_EQ(tape.Line(3).kind, kKindUnmarked);
    EXPECT_EQ(tape.Line(1).kind, kKindMatched) << "the previous calculation keeps its marks";

    Tape beyond = TapeOf({{"", kCodeSeparator, kKindSeparator}, {"2", opcode::kPlus, kKindMatched}});
    CheckClearMarks(beyond, 40);
    EXPECT_EQ(beyond.Line(1).kind, kKindUnmarked);
    Tape empty;
    CheckClearMarks(empty, empty.LastIndex());
    EXPECT_EQ(empty.Count(), 0);
}

TEST(CheckState, ResetAndRestart) {
    CheckState check;
    check.refStart = 4;
    check.refLength = 3;
    check.refPointer = 6;
    check.entryCount = 2;
    check.plainCount = 2;

    CheckRestartCalculation(check);
    EXPECT_EQ(check.refPointer, 4);
    EXPECT_EQ(check.entryCount, 0);
    EXPECT_EQ(check.plainCount, 0);
    EXPECT_EQ(check.refLength, 3);

    CheckReset(check);
    EXPECT_EQ(check.refStart, -1);
    EXPECT_EQ(check.refPointer, 0);
    EXPECT_EQ(check.refLength, 0);
}

}  // namespace
}  // namespace nubra
