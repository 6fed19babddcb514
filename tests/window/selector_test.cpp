// The selector overlay: its options, its keys and mouse, and the setting it changes.
#include <QLabel>

#include "decimal/selectors.h"
#include "shell/ui/selector_options.h"
#include "shell/ui/switch_panel.h"
#include "window_fixture.h"

namespace nubra::testing {
namespace {

// The first three tests call the option list, box layout and highlight stepping directly. The
// others open a calculator through WindowTest, bring up the overlay with OpenSelector or a label
// click, and send it keys or clicks. Results are read from the engine's configuration, the tape
// and the overlay itself, so Open() has to run before anything touches the window. Overlay() finds
// the child by object name and BoxCentre() takes click positions from the overlay's own layout.
std::vector<std::string> Labels(SelectorKind kind, int maker) {
    std::vector<std::string> labels;
    for (const SelectorOption& option : SelectorOptions(kind, maker)) labels.emplace_back(option.label);
    return labels;
}

// Each style lacks the first entry of a different selector: Sharp has no F when rounding, and
// Casio's decimal list has seven entries against Sharp's eight.
TEST(SelectorOptions, MakerStyleDropsTheFirstOption) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Labels(SelectorKind::Round, kMakerSharp), (V{"CUT", "UP", "5/4"}));
    EXPECT_EQ(Labels(SelectorKind::Round, kMakerCasio), (V{"F", "CUT", "UP", "5/4"}));
    EXPECT_EQ(Labels(SelectorKind::Decimal, kMakerCasio), (V{"0", "1", "2", "3", "4", "5", "A"}));
    EXPECT_EQ(Labels(SelectorKind::Decimal, kMakerSharp).size(), 8u);
    EXPECT_EQ(Labels(SelectorKind::Digits, kMakerSharp).front(), "14");
}

TEST(SelectorOptions, BoxesShareTheWidthWithTwoPixelGaps) {
    const SelectorBoxes boxes = LayoutSelectorBoxes(242, 3);
    // Three boxes have two 2-pixel gaps, and 4 more pixels go to the margins: (242 - 4 - 4) / 3 =
    // 78. The last box starts at 162 and ends before 240, leaving 2 pixels on the right.
    EXPECT_EQ(boxes.width, (242 - 2 * 2 - 4) / 3);
    EXPECT_EQ(boxes.left, (std::vector<int>{2, 2 + 78 + 2, 2 + 2 * (78 + 2)}));
    EXPECT_EQ(SelectorBoxAt(boxes, 3, 60), 0);
    // Box 0 covers x 2 to 79, so 80 and 81 belong to no box and 82 is the first column of box 1.
    EXPECT_EQ(SelectorBoxAt(boxes, 81, 60), -1);  // the gap
    EXPECT_EQ(SelectorBoxAt(boxes, 82, 60), 1);
    EXPECT_EQ(SelectorBoxAt(boxes, 82, 49), -1);
    EXPECT_EQ(SelectorBoxAt(boxes, 82, 76), -1);
}

TEST(SelectorOptions, ArrowsWrapRound) {
    struct Step {
        int from;
        bool forward;
        int to;
    };
    // -1 stands for no highlight: forward then starts at 0 and backward at the last of the four
    // options, 3.
    for (const Step& step : {Step{-1, true, 0}, Step{-1, false, 3}, Step{0, false, 3}, Step{3, true, 0},
                             Step{1, true, 2}, Step{2, false, 1}}) {
        EXPECT_EQ(StepHighlight(step.from, 4, step.forward), step.to) << step.from << (step.forward ? " >" : " <");
    }
}

TSwitchPnl* Overlay(TfrmMain& window) { return window.findChild<TSwitchPnl*>(u"SwitchPnl"_qs); }

// The result is in overlay coordinates; index must be below the number of options, since it is not
// checked here.
QPoint BoxCentre(const TSwitchPnl& overlay, int index) {
    return {overlay.Boxes().left[index] + overlay.Boxes().width / 2, (kSelectorBoxTop + kSelectorBoxBottom) / 2};
}

TEST_F(WindowTest, ClickingAnOptionSetsTheRoundModeAndWritesTheSettingLine) {
    Open();
    window->OpenSelector(SelectorKind::Round);
    TSwitchPnl* overlay = Overlay(*window);
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->Options().size(), 3u);  // SHARP: no F
    // Counted before the click, so the later comparison proves that choosing the option added to
    // the tape.
    const int lines = window->State().Engine().GetTape().Count();
    QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, BoxCentre(*overlay, 2));
    EXPECT_EQ(window->State().Engine().Config().roundMode, kRoundHalfUp);
    EXPECT_FALSE(window->SelectorOpen());
    const Tape& tape = window->State().Engine().GetTape();
    ASSERT_GT(tape.Count(), lines);
    const std::string_view line = tape.Line(tape.LastIndex()).Text();
    EXPECT_NE(line.find("5/4"), std::string_view::npos) << line;
}

TEST_F(WindowTest, TheOverlayTakesTheKeysWhileOpen) {
    Open();
    window->OpenSelector(SelectorKind::Digits);
    TSwitchPnl* overlay = Overlay(*window);
    ASSERT_NE(overlay, nullptr);
    // The keys go to the main window, not to the overlay, because the window must pass them on
    // while a selector is open.
    QTest::keyClick(window.get(), Qt::Key_Left);  // from none to the last option: 8
    EXPECT_EQ(overlay->Highlighted(), 6);
    QTest::keyClick(window.get(), Qt::Key_Tab);  // Tab is Right: round to the first
    EXPECT_EQ(overlay->Highlighted(), 0);
    QTest::keyClick(window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(overlay->Highlighted(), 6);
    // The mouse leaving the boxes keeps the keyboard's highlight.
    QTest::mouseMove(overlay, QPoint(5, 5));
    EXPECT_EQ(overlay->Highlighted(), 6);
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(window->State().Engine().Config().digits, 8);
    EXPECT_FALSE(window->SelectorOpen());
}

TEST_F(WindowTest, EscapeClosesTheOverlayNotTheCalculator) {
    Open();
    window->OpenSelector(SelectorKind::Maker);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->SelectorOpen());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->State().Engine().Config().makerStyle, kMakerSharp);
}

TEST_F(WindowTest, TheRoundAndDecimalLabelsOpenTheirSelectors) {
    Open();
    QTest::mouseClick(window->findChild<QLabel*>(u"labRs"_qs), Qt::LeftButton);
    ASSERT_NE(Overlay(*window), nullptr);
    EXPECT_EQ(Overlay(*window)->Kind(), SelectorKind::Round);
    // The Round selector is still open here, so this click must replace it with the Decimal one.
    QTest::mouseClick(window->findChild<QLabel*>(u"labDc"_qs), Qt::LeftButton);
    ASSERT_NE(Overlay(*window), nullptr);
    EXPECT_EQ(Overlay(*window)->Kind(), SelectorKind::Decimal);
    QTest::mouseClick(window->findChild<QLabel*>(u"labAns"_qs), Qt::RightButton);
    EXPECT_FALSE(window->SelectorOpen());
    EXPECT_EQ(menuCalls, std::vector<std::string>{"context menu"});
}

TEST_F(WindowTest, TheOverlaySitsOverTheKeypadOrTheLcdInMiniSize) {
    Open();
    window->OpenSelector(SelectorKind::Round);
    EXPECT_EQ(Overlay(*window)->geometry(), QRect(15, 110, 242, 117));
    // Changing size closes the open selector, so it has to be opened again before its new place
    // can be measured.
    window->SetMiniSize(true);
    EXPECT_FALSE(window->SelectorOpen());
    window->OpenSelector(SelectorKind::Round);
    EXPECT_EQ(Overlay(*window)->geometry(), QRect(15, 0, 242, 117));
}

}  // namespace
}  // namespace nubra::testing
