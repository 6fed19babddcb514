// The tape window's clear: the log file gets the tape first, then the tape starts again, with
// the continuation marker when a calculation is still open.
#include "recalc/tape_clear.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/engine_keys.h"
#include "tests/support/temp_folder.h"

namespace nubra::test {
namespace {

// Members are built in declaration order, so folder has to stand before log, whose initialiser
// asks it for a path. Destruction runs the other way, and the log goes before its folder.
class TapeClear : public ::testing::Test {
protected:
    // Reads the file from disk at the moment of the call while the log object is still alive, so a
    // clear must have got its text into the file by the time it returns.
    std::string LogText() const { return ReadTestFile(folder.Path("KenzanLog.txt")); }

    TempFolder folder;
    OperationLog log{folder.Path("KenzanLog.txt")};
    EngineHarness h;
};

TEST_F(TapeClear, TheLogGetsTheTapeThenTheTapeIsEmpty) {
    h.Press("2 + 3 =");
    // Drops the events the key presses caused, so the TapeChanged count below can come from the
    // clear alone.
    h.listener.Clear();
    EXPECT_TRUE(ClearTapeToLog(h.engine, log));
    // Four tape lines give four CR LF endings: the separator as a lone blank, then 2, 3 and the
    // answer 5 with their signs.
    EXPECT_EQ(LogText(), " \r\n2 ＋　 　\r\n3 ＝　 　\r\n5 ＊+  　\r\n");
    EXPECT_EQ(h.engine.GetTape().Count(), 0);
    EXPECT_EQ(h.engine.GetCheck().refStart, -1) << "the check has no reference left";
    EXPECT_EQ(h.engine.GetCheck().refLength, 0);
    EXPECT_GE(h.listener.Count(ListenerEventKind::TapeChanged), 1) << "the window redraws";

    // The next key starts a new tape with its own separator.
    h.Press("4 +");
    // Line(0) is the separator, yet Lines() below yields a single entry, so that helper leaves
    // separators out of its list.
    EXPECT_EQ(h.engine.GetTape().Line(0).code, kCodeSeparator);
    EXPECT_EQ(h.Lines(), (std::vector<std::string>{"4|17"}));
}

TEST_F(TapeClear, EachClearAppendsToTheLog) {
    h.Press("2 + 3 =");
    ASSERT_TRUE(ClearTapeToLog(h.engine, log));
    h.Press("1 + 1 =");
    ASSERT_TRUE(ClearTapeToLog(h.engine, log));
    // The second block opens with its own separator line because the first clear left the tape
    // empty. The first block must still be there, unchanged.
    EXPECT_EQ(LogText(),
              " \r\n2 ＋　 　\r\n3 ＝　 　\r\n5 ＊+  　\r\n"
              " \r\n1 ＋　 　\r\n1 ＝　 　\r\n2 ＊+  　\r\n");
}

struct OpenCase {
    const char* keys;
    bool open;
};

// GoogleTest finds this overload by argument-dependent lookup and names a failing case by its
// keys; without it the struct would be printed as raw bytes.
void PrintTo(const OpenCase& c, std::ostream* os) {
    WriteCase(os, c.keys, c.open ? "open" : "closed");
}

class TapeClearMidCalculation : public ::testing::TestWithParam<OpenCase> {};

TEST_P(TapeClearMidCalculation, LeavesTheContinuationMarkerWhenOpen) {
    TempFolder folder;
    OperationLog log(folder.Path("KenzanLog.txt"));
    EngineHarness h;
    h.Press(GetParam().keys);
    // Taken before the clear, as the tape has lost these lines afterwards.
    const int lines = h.engine.GetTape().Count();
    ASSERT_TRUE(ClearTapeToLog(h.engine, log));

    std::string logged = ReadTestFile(folder.Path("KenzanLog.txt"));
    // Counts line ends by searching on from two characters past each hit. "2 + 3 =" makes four
    // tape lines, so four pairs are expected.
    int crlf = 0;
    for (std::size_t at = logged.find("\r\n"); at != std::string::npos;
         at = logged.find("\r\n", at + 2))
        ++crlf;
    EXPECT_EQ(crlf, lines) << "every line of the tape went to the log";

    const Tape& tape = h.engine.GetTape();
    if (!GetParam().open) {
        EXPECT_EQ(tape.Count(), 0);
        return;
    }
    ASSERT_EQ(tape.Count(), 2);
    EXPECT_EQ(tape.Line(0).code, kCodeSeparator);
    EXPECT_EQ(tape.Line(0).kind, kKindSeparator);
    EXPECT_EQ(tape.Line(1).code, kCodeContinuation);
    EXPECT_EQ(tape.Line(1).kind, kKindSetting);
    EXPECT_EQ(tape.Line(1).Text(), "");
}

// An answer from = closes a calculation, and so do sqrt, m+ and c here. A pending operator, a tax
// key, or gt and pm after an answer leave it open.
INSTANTIATE_TEST_SUITE_P(Table, TapeClearMidCalculation,
                         ::testing::Values(OpenCase{"2 + 3 =", false}, OpenCase{"2 +", true},
                                           OpenCase{"2 + 3 = 4 * 5", true},
                                           OpenCase{"1000 taxin", true},
                                           OpenCase{"1000 taxin taxin", true},
                                           OpenCase{"1000 taxout", true},
                                           OpenCase{"2 + 3 = gt", true},
                                           OpenCase{"2 + 3 = pm", true}, OpenCase{"9 sqrt", false},
                                           OpenCase{"5 m+", false}, OpenCase{"2 + c", false}));

TEST_F(TapeClear, AnOpenCalculationGoesOnAfterTheMarker) {
    h.Press("2 +");
    ASSERT_TRUE(ClearTapeToLog(h.engine, log));
    h.Press("3 =");
    // The first entry is the marker with its empty text. The answer 5 shows that the engine still
    // held "2 +" although that line had already left the tape.
    EXPECT_EQ(h.Lines(), (std::vector<std::string>{"|841", "3|99", "5|223"}))
        << "no separator between the marker and the rest of the calculation";
}

TEST_F(TapeClear, AnUnwritableLogStillClearsTheTape) {
    // The subfolder is not created by the test, so the log cannot be written. The false result
    // reports that, but it must not keep the tape from being emptied.
    OperationLog nowhere(folder.Path("missing/KenzanLog.txt"));
    h.Press("2 + 3 =");
    EXPECT_FALSE(ClearTapeToLog(h.engine, nowhere));
    EXPECT_EQ(h.engine.GetTape().Count(), 0);
}

}  // namespace
}  // namespace nubra::test
