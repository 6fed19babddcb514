// The setters: replacements, the maker-style switch and the setting lines they leave.
#include <gtest/gtest.h>

#include "tape/line_codes.h"
#include "tape/operation_codes.h"
#include "tests/engine/engine_keys.h"

namespace nubra::test {
namespace {

// Checks setters in two ways: by the value that Config reads back, which may differ from the one
// passed in, and by the line they leave on the tape. Tests on a bare CalculatorEngine look at
// values before start-up ends, when setters write no lines. Tests on an EngineHarness see the
// setting lines, where a new change replaces a trailing line of the same setting. The last tests
// cover the check switch, the older percent type and the events sent to the listener.
TEST(Settings, DigitsOutsideEightToFourteenBecomeFourteen) {
    CalculatorEngine engine;
    engine.SetDigits(16);
    EXPECT_EQ(engine.Config().digits, 14);
    engine.SetDigits(8);
    EXPECT_EQ(engine.Config().digits, 8);
}

// A new engine is in Sharp style, where full rounding is not available and becomes cut. In Casio
// style it is the floating decimal that is not available, and it becomes 5 places.
TEST(Settings, SharpReplacesRoundFullByCut) {
    CalculatorEngine engine;
    engine.SetRoundMode(kRoundFull);
    EXPECT_EQ(engine.Config().roundMode, kRoundCut);
    engine.SetMakerStyle(kMakerCasio);
    engine.SetDecimalMode(kDecimalFloating);
    EXPECT_EQ(engine.Config().decimalMode, 5);
}

// The F position sits on the decimal selector in Sharp style and on the round selector in Casio
// style. Cut with floating becomes full with 5 places, and switching back restores the first pair.
TEST(Settings, MakerSwitchMovesTheFPosition) {
    EngineHarness h(kMakerSharp, kRoundCut, kDecimalFloating);
    h.engine.SetMakerStyle(kMakerCasio);
    EXPECT_EQ(h.engine.Config().roundMode, kRoundFull);
    EXPECT_EQ(h.engine.Config().decimalMode, 5);
    h.engine.SetMakerStyle(kMakerSharp);
    EXPECT_EQ(h.engine.Config().roundMode, kRoundCut);
    EXPECT_EQ(h.engine.Config().decimalMode, kDecimalFloating);
}

// FinishStartup is not called here, so five setter calls leave the tape empty, without even the
// opening separator.
TEST(Settings, BeforeStartupEndsTheyWriteNoLines) {
    CalculatorEngine engine;
    engine.SetDigits(10);
    engine.SetRoundMode(kRoundHalfUp);
    engine.SetMakerStyle(kMakerCasio);
    engine.SetAnswerCheck(false);
    engine.SetGrandTotalOn(false);
    EXPECT_EQ(engine.GetTape().Count(), 0);
}

// The change is a plain function pointer, so the lambdas in the table must not capture anything.
// The lines are given as "text|code".
struct SettingLineCase {
    const char* name;
    void (*change)(CalculatorEngine&);
    std::vector<std::string> lines;
};

// GoogleTest finds this function through the type's namespace and uses it to show the parameter;
// it must stay in the same namespace as the struct.
void PrintTo(const SettingLineCase& c, std::ostream* os) { WriteCase(os, c.name); }

class SettingLines : public ::testing::TestWithParam<SettingLineCase> {};

TEST_P(SettingLines, LeaveTheLastChangeOnly) {
    EngineHarness h;
    GetParam().change(h.engine);
    EXPECT_EQ(h.Lines(), GetParam().lines);
    for (int i = 1; i < h.engine.GetTape().Count(); ++i) {
        EXPECT_EQ(h.engine.GetTape().Line(i).kind, kKindSetting);
    }
}

// Each case starts from a fresh harness. Setting the digits to 14, the value already held, leaves
// no line at all, so that case expects an empty list.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingLines,
    ::testing::Values(SettingLineCase{"digits twice",
                                      [](CalculatorEngine& e) {
                                          e.SetDigits(12);
                                          e.SetDigits(10);
                                      },
                                      {"DIGIT:10 >>|999"}},
                      SettingLineCase{"round three times",
                                      [](CalculatorEngine& e) {
                                          // Round and decimal share one line, so three changes
                                          // leave a single line with the last value of both: 5/4
                                          // and 2.
                                          e.SetRoundMode(kRoundUp);
                                          e.SetDecimalMode(2);
                                          e.SetRoundMode(kRoundHalfUp);
                                      },
                                      {"Rs:5/4 Dc:2 >>|999"}},
                      SettingLineCase{
                          "unchanged value", [](CalculatorEngine& e) { e.SetDigits(14); }, {}},
                      SettingLineCase{"maker",
                                      [](CalculatorEngine& e) { e.SetMakerStyle(kMakerCasio); },
                                      {"TYPE:CASIO >>|999"}},
                      SettingLineCase{"answer check",
                                      [](CalculatorEngine& e) { e.SetAnswerCheck(false); },
                                      {"ｱﾝｻｰﾁｪｯｸ:OFF >>|999"}},
                      SettingLineCase{"grand total",
                                      [](CalculatorEngine& e) { e.SetGrandTotalOn(false); },
                                      {"ｸﾞﾗﾝﾄﾞﾄｰﾀﾙ:OFF >>|999"}},
                      SettingLineCase{"different settings keep their lines",
                                      [](CalculatorEngine& e) {
                                          // Digits and rounding have separate lines, so neither
                                          // replaces the other. The second line shows Dc:F because
                                          // the decimal position was not touched.
                                          e.SetDigits(12);
                                          e.SetRoundMode(kRoundUp);
                                      },
                                      {"DIGIT:12 >>|999", "Rs:UP Dc:F >>|999"}}));

// The tape window's check switch writes its own setting line, replacing a trailing one.
TEST(Settings, CheckSwitchLeavesItsSettingLine) {
    EngineHarness h;
    h.engine.SwitchCheck(false);
    EXPECT_FALSE(h.engine.GetCheck().enabled);
    EXPECT_EQ(h.Lines(), (std::vector<std::string>{"検算機能:OFF >>|999"}));
    // Switching back does not remove the OFF line and stop there: an ON line takes its place at
    // index 1.
    h.engine.SwitchCheck(true);
    EXPECT_TRUE(h.engine.GetCheck().enabled);
    EXPECT_EQ(h.Lines(), (std::vector<std::string>{"検算機能:ON >>|999"}));
    EXPECT_EQ(h.engine.GetTape().Line(1).kind, kKindSetting);

    // The digits line is now the last one, so the check line before it is no longer trailing and
    // the next switch adds a new line.
    h.engine.SetDigits(12);
    h.engine.SwitchCheck(false);
    EXPECT_EQ(h.Lines(), (std::vector<std::string>{"検算機能:ON >>|999", "DIGIT:12 >>|999",
                                                   "検算機能:OFF >>|999"}))
        << "another setting in between keeps both";
}

TEST(Settings, CheckSwitchDecidesTheMarksOfARepeatedCalculation) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        EngineHarness h;
        // The same calculation is pressed before and after the switch, so the setting line stands
        // between the two runs and must not keep the second from matching the first.
        h.Press("2 + 3 =");
        h.engine.SwitchCheck(on);
        h.Press("2 + 3 =");
        const Tape& tape = h.engine.GetTape();
        // 0 separator, 1..3 the first run, 4 separator, 5 the setting line, 6 separator,
        // 7..9 the repeat
        ASSERT_EQ(tape.Count(), 10);
        EXPECT_EQ(tape.Line(5).code, kCodeSetting);
        // With the check on, all three lines of the repeat are matched; with it off, the same
        // three stay plain.
        for (int i = 7; i <= 9; ++i) {
            EXPECT_EQ(tape.Line(i).kind, on ? kKindMatched : kKindPlain) << i;
        }
    }
}

TEST(Settings, LegacyPercentTypeStartsInCasioStyleWithAMessage) {
    CalculatorEngine engine;
    RecordingMessageSink messages;
    // Type 1 leaves the Sharp style and sends nothing; type 2 changes the style and sends exactly
    // one message.
    engine.ApplyLegacyPercentType(1, messages);
    EXPECT_EQ(engine.Config().makerStyle, kMakerSharp);
    EXPECT_TRUE(messages.Messages().empty());
    engine.ApplyLegacyPercentType(2, messages);
    EXPECT_EQ(engine.Config().makerStyle, kMakerCasio);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(
        messages.Messages()[0],
        "以前の設定でパーセント計算がカシオ式で選択されていますので、カシオ式として起動します。");
}

TEST(Settings, ListenerHearsSettingsAndMakerRepaint) {
    EngineHarness h;
    // Drops the events recorded so far, so the counts below come from the maker switch alone. The
    // repaint must come exactly once, while the other two events may come more often.
    h.listener.Clear();
    h.engine.SetMakerStyle(kMakerCasio);
    EXPECT_EQ(h.listener.Count(ListenerEventKind::PanelRepaintRequested), 1);
    EXPECT_GE(h.listener.Count(ListenerEventKind::SettingsChanged), 1);
    EXPECT_GE(h.listener.Count(ListenerEventKind::TapeChanged), 1);
}

}  // namespace
}  // namespace nubra::test
