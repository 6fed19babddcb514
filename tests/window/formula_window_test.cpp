// The formula window, the real one, opened through the calculator's window registry on the
// offscreen platform: typing and buttons, calculation, grouping, errors, the stored panes and
// settings, its keys, and a long calculation stopped.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <functional>

#include "decimal/decimal.h"
#include "formula/formula_calculation.h"
#include "platform/file_ops.h"
#include "platform/qt_text.h"
#include "shell/formula_window/formula_window.h"
#include "shell/formula_window/formula_window_plug.h"
#include "shell/menus/calculator_menus.h"
#include "shell/windows/window_kinds.h"
#include "tests/window/window_fixture.h"

namespace nubra::testing {
namespace {

// Polls every 5 ms and lets the event loop run in between, so queued results and window deletions
// can take effect. The default allows 1000 polls, and the condition is tested before the first
// wait.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 5000) {
    for (int waited = 0; waited < milliseconds; waited += 5) {
        if (done()) return true;
        QTest::qWait(5);
    }
    // One last look, because the condition may have come true during the final wait.
    return done();
}

// Nested functions near the poles of their inverses: the slowest formula of 5000 characters
// found at 100 + 100 digits (about 0.2 s).
QString LongFormula() {
    // 400 times the nine characters of the two opening calls, 54 for the number and 400 times two
    // parentheses make 4454 characters. The number lies next to half of pi, where the sine is
    // almost 1 and its inverse is steepest.
    return u"asin(sin("_qs.repeated(400) + u"1.5707963267948966192313216916397514420985846996875529"_qs +
           u"))"_qs.repeated(400);
}

// Takes the text by value because remove edits in place. Comparing without group spaces and line
// breaks makes the digits independent of the chosen grouping.
QString WithoutSpacing(QString text) { return text.remove(u' ').remove(u'\n'); }

// Closing destroys the formula window, so the helpers look it and its panes up anew on each call.
// A pane pointer must not be kept across CloseFormula, and the pane helpers need the window to be
// open.
class FormulaWindowTest : public WindowTest {
protected:
    // The calculator with its real menus and registry, the formula window plugged in.
    void OpenCalculator() {
        // The state comes first because the window is built on it. Both sinks are set before the
        // window shows, so questions and messages reach the test's recorder from the start.
        state = std::make_unique<ProgramState>(*m_paths, nullptr);
        window = std::make_unique<TfrmMain>(*state);
        window->SetQuestionSink(&questions);
        window->SetMessageSink(&questions);
        CalculatorMenus& menus = InstallCalculatorMenus(*window);
        PlugFormulaWindow(menus, *window);
        registry = &menus.Registry();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->FinishStartup();
    }

    // Null when the window is closed, which is what the tests wait for after a closing.
    TfrmSushiki* Formula() const { return window->findChild<TfrmSushiki*>(); }

    void OpenFormula() {
        // An existing calculator is reused, so a test can close and reopen the formula window
        // within the same program state.
        if (!window) OpenCalculator();
        // The same call closes an open window, so this must be used only while the formula window
        // is closed.
        registry->ToggleWindow(window::kFormula, false);
        ASSERT_NE(Formula(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Formula()));
    }

    void CloseFormula() {
        registry->ToggleWindow(window::kFormula, false);
        // The window disappears only once the event loop has run. Without this wait a reopening
        // could still find the old window.
        ASSERT_TRUE(WaitFor([this] { return Formula() == nullptr; }));
    }

    QPlainTextEdit* Pane(const char* name) const { return Formula()->findChild<QPlainTextEdit*>(QString::fromLatin1(name)); }
    QString Text(const char* name) const { return Pane(name)->toPlainText(); }
    QString Status() const { return Formula()->findChild<QLabel*>(u"LabMsg"_qs)->text(); }

    // The ASSERT ends this helper only; the calling test goes on after a missing button.
    void Press(const char* button) {
        auto* found = Formula()->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(found, nullptr) << button;
        QTest::mouseClick(found, Qt::LeftButton);
    }

    void TriggerMenu(const char* name) {
        auto* item = Formula()->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        item->trigger();
    }

    // Puts the formula into the input pane, calculates with Ctrl+Enter and waits for the
    // answer. (Key clicks type ASCII only; the rest is inserted as typed text would be.)
    void TypeAndCalculate(const QString& formula) {
        // Clearing first leaves nothing of an earlier formula, since the insertion adds at the
        // caret and replaces only a selection.
        Pane("Calc")->clear();
        Pane("Calc")->insertPlainText(formula);
        QTest::keyClick(Pane("Calc"), Qt::Key_Return, Qt::ControlModifier);
        // The answer arrives after the key click has returned. The wait ends for errors as well,
        // so callers check the status or the answer themselves.
        ASSERT_TRUE(WaitFor([this] { return !Formula()->Busy(); }));
    }

    // The entries count up from 1, so index 99 selects 100 digits on each side of the point.
    void WidestDigits() {
        Formula()->findChild<QComboBox*>(u"MaxSeisubu"_qs)->setCurrentIndex(99);
        Formula()->findChild<QComboBox*>(u"MaxSyosubu"_qs)->setCurrentIndex(99);
    }

    std::string FormulaFile() const { return m_paths->Get(PathKind::FormulaTextFile); }

    // Null until OpenCalculator has run, and not owned by the fixture.
    WindowRegistry* registry = nullptr;
};

TEST_F(FormulaWindowTest, TypingAndButtonsInsertAtTheRememberedCaret) {
    OpenFormula();
    QPlainTextEdit* calc = Pane("Calc");
    QTest::keyClicks(calc, u"12"_qs);
    QTextCursor caret = calc->textCursor();
    // Between the 1 and the 2, so an insertion at either end of the text would show up in the
    // results below.
    caret.setPosition(1);
    calc->setTextCursor(caret);
    Pane("Msg")->setFocus();  // the input pane loses the focus; its caret stays
    Press("btPlus");
    EXPECT_EQ(Text("Calc"), u"1+2"_qs);
    Press("btPi");
    EXPECT_EQ(Text("Calc"), u"1+π2"_qs);
    // Pressing a button hands the focus back to the input pane, so typing can go on at once.
    EXPECT_EQ(Formula()->focusWidget(), calc);
    Press("btKaigyo");
    EXPECT_EQ(Text("Calc"), u"1+π\n2"_qs);
    // A selection is replaced.
    calc->selectAll();
    Press("btSin");
    EXPECT_EQ(Text("Calc"), u"sin"_qs);
    // Switches on the opening parenthesis for function buttons: sin was inserted bare above, atan
    // now comes as "atan(".
    TriggerMenu("KansuKakko");
    Press("btAtan");
    EXPECT_EQ(Text("Calc"), u"sinatan("_qs);
    Press("btRoot");  // no parenthesis for the root
    EXPECT_EQ(Text("Calc"), u"sinatan(√"_qs);
    // Each press deletes one character: first the root sign, then the parenthesis left by atan.
    Press("btBS");
    Press("btBS");
    EXPECT_EQ(Text("Calc"), u"sinatan"_qs);
    Press("btCE");
    EXPECT_EQ(Text("Calc"), u""_qs);
}

TEST_F(FormulaWindowTest, CtrlEnterCalculatesWithoutALineBreak) {
    OpenFormula();
    TypeAndCalculate(u"√２+1,000"_qs);
    EXPECT_EQ(Text("Calc"), u"√２+1,000"_qs);
    // The message pane shows the formula as it was understood: the root sign becomes sq(), the
    // full-width ２ an ordinary 2, and the comma in 1,000 is gone.
    EXPECT_EQ(Text("Msg"), u"sq(2)+1000"_qs);
    EXPECT_EQ(Status(), u"計算式： OK"_qs);
    EXPECT_EQ(WithoutSpacing(Text("Ans")), u"1001.4142135623730950488016887242"_qs);
    EXPECT_EQ(Formula()->focusWidget(), Pane("Calc"));
    // The = button and 計算 calculate too.
    Pane("Calc")->setPlainText(u"6*7"_qs);
    Press("btKeisan");
    ASSERT_TRUE(WaitFor([this] { return !Formula()->Busy(); }));
    EXPECT_EQ(Formula()->Model().Answer(), "42");
}

TEST_F(FormulaWindowTest, AWideAnswerIsRegroupedWithoutANewCalculation) {
    OpenFormula();
    WidestDigits();
    // Counts finished calculations, so the test can tell a mere redrawing of the answer from a new
    // calculation.
    QSignalSpy calculations(Formula(), &TfrmSushiki::calculated);
    TypeAndCalculate(u"(10^100-1)/9+1/3"_qs);
    ASSERT_EQ(calculations.count(), 1);
    // (10^100-1)/9 is a hundred ones and 1/3 adds a hundred threes, so the answer fills both sides
    // of the point completely.
    const QString answer = u"1"_qs.repeated(100) + u"."_qs + u"3"_qs.repeated(100);
    ASSERT_EQ(SjisToQString(Formula()->Model().Answer()), answer);
    for (const char* button : {"Kugiri2", "Kugiri4", "Kugiri5", "Kugiri3"}) {
        Press(button);
        EXPECT_EQ(WithoutSpacing(Text("Ans")), answer) << button;
        EXPECT_TRUE(Text("Ans").contains(u' ')) << button;
    }
    Press("Kugiri0");
    EXPECT_FALSE(Text("Ans").contains(u' '));
    EXPECT_EQ(WithoutSpacing(Text("Ans")), answer);
    // Still the one from the start: five changes of grouping have only laid out the same digits
    // again.
    EXPECT_EQ(calculations.count(), 1);
    TriggerMenu("CopyAnswer");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), answer);
}

TEST_F(FormulaWindowTest, AnErrorShowsMessageMarkedFormulaAndError) {
    OpenFormula();
    TypeAndCalculate(u"2*/3"_qs);
    EXPECT_EQ(Status(), u"計算式： NG"_qs);
    // The marker stands before the third character, the / that follows the *, and the text names
    // the same position.
    EXPECT_EQ(Text("Msg"), u"[E706][構文] 連続した演算子が有ります。\n>>3文字目>> 2*<?>/3"_qs);
    EXPECT_EQ(Text("Ans"), u"error"_qs);
    TypeAndCalculate(u"1/0"_qs);
    // 1/0 is well formed and fails only while being computed, so the message has no position and
    // no marked formula.
    EXPECT_EQ(Text("Msg"), u"[E000][計算] 0除算が発生しました。\n"_qs);
    EXPECT_EQ(Text("Ans"), u"error"_qs);
}

TEST_F(FormulaWindowTest, PanesSurviveClosingWhileKeptAndTheFileGoesWhenNot) {
    OpenFormula();
    TypeAndCalculate(u"sqrt(2)"_qs);
    // From here the input no longer matches the answer: the pane reads sqrt(2)+1 while the answer
    // is that of sqrt(2). Both must come back as they were, without a new calculation.
    QTest::keyClicks(Pane("Calc"), u"+1"_qs);  // typed after the calculation: kept too
    // Copied now, because the pane is gone after the closing.
    const QString message = Text("Msg");
    CloseFormula();
    ASSERT_TRUE(FileExists(FormulaFile()));
    OpenFormula();
    EXPECT_EQ(Text("Calc"), u"sqrt(2)+1"_qs);
    EXPECT_EQ(Text("Msg"), message);
    EXPECT_EQ(Formula()->Model().Answer(), "1.4142135623730950488016887242");
    EXPECT_EQ(WithoutSpacing(Text("Ans")), u"1.4142135623730950488016887242"_qs);

    // Keeping the text was on until now, as the stored file showed; this turns it off, and the
    // next closing removes the file.
    TriggerMenu("SushikiKioku");
    EXPECT_FALSE(Formula()->Values().keepText);
    CloseFormula();
    EXPECT_FALSE(FileExists(FormulaFile()));
    OpenFormula();
    EXPECT_EQ(Text("Calc"), u""_qs);
    EXPECT_EQ(Text("Ans"), u""_qs);
}

TEST_F(FormulaWindowTest, ADamagedFileOpensWithoutCrashing) {
    OpenCalculator();
    // The length is given because the data contains a zero byte, at which a plain string literal
    // would end after "[MSG]". 5 + 4 + 5 bytes make 14.
    ASSERT_TRUE(WriteFileAtomically(FormulaFile(), std::string("[MSG]\0\x01\xff\xfe[CLC]", 14)));
    OpenFormula();
    EXPECT_EQ(Text("Calc"), u""_qs);
    EXPECT_EQ(Text("Msg"), u""_qs);
    CloseFormula();
    ASSERT_TRUE(WriteFileAtomically(FormulaFile(), "[MSG]sq(2)[CLC]sqrt(2)[ANS]1.41"));  // cut short
    OpenFormula();
    // Text that cannot be split into its three parts goes whole into the input pane, markers
    // included, and the other two panes stay empty.
    EXPECT_EQ(Text("Calc"), u"[MSG]sq(2)[CLC]sqrt(2)[ANS]1.41"_qs);
    EXPECT_EQ(Text("Msg"), u""_qs);
    EXPECT_EQ(Text("Ans"), u""_qs);
}

// The raw entries to put into the settings, and the values the window must make of them.
struct StoredSettingsCase {
    const char* name;
    std::vector<std::pair<const char*, int>> stored;
    FormulaWindowSettings expected;
};

// A value out of range is replaced, not moved to the nearest limit: 0, 101 and -3 digits all
// become 57, while 1 and 100 are kept. In the same way font sizes 13 and 11 become 14, and
// groupings 7 and 1 become 3.
TEST_F(FormulaWindowTest, StoredSettingsAreCheckedAtOpening) {
    const StoredSettingsCase cases[] = {
        {"invalid", {{"SushikiFontSize", 13}, {"sAnsColor", 9}, {"sKugirisuu", 7}, {"sSeisubuMax", 0}, {"sSyousubuMax", 101}},
         {.fontSize = 14, .answerColour = 1, .grouping = 3, .integerDigits = 57, .fractionDigits = 57}},
        {"grouping 1",
         {{"SushikiFontSize", 11}, {"sAnsColor", -1}, {"sKugirisuu", 1}, {"sSeisubuMax", 100}, {"sSyousubuMax", -3}},
         {.fontSize = 14, .answerColour = 1, .grouping = 3, .integerDigits = 100, .fractionDigits = 57}},
        {"valid", {{"SushikiFontSize", 22}, {"sAnsColor", 0}, {"sKugirisuu", 0}, {"sSeisubuMax", 1}, {"sSyousubuMax", 100}},
         {.fontSize = 22, .answerColour = 0, .grouping = 0, .integerDigits = 1, .fractionDigits = 100}},
    };
    OpenCalculator();
    for (const StoredSettingsCase& c : cases) {
        // Written raw, under the stored key names, so that values the window would not offer can
        // be put there. This has to precede the opening, which reads them.
        for (const auto& [key, value] : c.stored) state->Settings().WriteRawInt("Value", key, value);
        OpenFormula();
        // Refers into the open window, so it must not be used after CloseFormula below.
        const FormulaWindowSettings& values = Formula()->Values();
        EXPECT_EQ(values.fontSize, c.expected.fontSize) << c.name;
        EXPECT_EQ(Pane("Calc")->font().pointSize(), c.expected.fontSize) << c.name;
        EXPECT_EQ(values.answerColour, c.expected.answerColour) << c.name;
        EXPECT_EQ(values.grouping, c.expected.grouping) << c.name;
        EXPECT_TRUE(Formula()->findChild<QPushButton*>(u"Kugiri"_qs + QString::number(c.expected.grouping))->isChecked());
        EXPECT_EQ(Formula()->findChild<QComboBox*>(u"MaxSeisubu"_qs)->currentText().toInt(), c.expected.integerDigits)
            << c.name;
        EXPECT_EQ(Formula()->findChild<QComboBox*>(u"MaxSyosubu"_qs)->currentText().toInt(), c.expected.fractionDigits)
            << c.name;
        // Closing stores the window's own settings, so it has to happen before the next case
        // writes its values; otherwise they would be overwritten. It also makes the next
        // OpenFormula open the window instead of closing it.
        CloseFormula();
    }
}

TEST_F(FormulaWindowTest, ChangedSettingsAreWrittenAtClosing) {
    OpenFormula();
    TriggerMenu("FontSize20");
    TriggerMenu("AnsColor4");
    Press("Kugiri5");
    TriggerMenu("KansuKakko");
    // Index 9 is the tenth entry, hence the 10 expected in the settings below.
    Formula()->findChild<QComboBox*>(u"MaxSyosubu"_qs)->setCurrentIndex(9);
    Formula()->resize(640, 600);
    CloseFormula();
    const SettingsFile& settings = state->Settings();
    EXPECT_EQ(settings.Read(settings::kSushikiFontSize), 20);
    EXPECT_EQ(settings.Read(settings::kAnswerColour), 4);
    EXPECT_EQ(settings.Read(settings::kGrouping), 5);
    EXPECT_TRUE(settings.Read(settings::kKansuKakko));
    EXPECT_EQ(settings.Read(settings::kFractionDigits), 10);
    EXPECT_EQ(settings.Read(settings::kSushikiClientWidth), 640);
    EXPECT_EQ(settings.Read(settings::kSushikiClientHeight), 600);
}

// Quit, a signal or the end of the session with the window open: the exit steps store it.
TEST_F(FormulaWindowTest, TheExitStepsStoreTheOpenWindow) {
    OpenFormula();
    TriggerMenu("FontSize10");
    QTest::keyClicks(Pane("Calc"), u"7*6"_qs);
    // The formula window is still open at this point, so its settings and text have to be stored
    // without a closing.
    state->RunExitSteps();
    // A second object reads the settings from disk, which proves that they were written and not
    // merely changed in memory.
    const SettingsFile stored(m_paths->Get(PathKind::SettingsFile, true));
    EXPECT_EQ(stored.Read(settings::kSushikiFontSize), 10);
    EXPECT_EQ(stored.ReadRawInt("Value", "SushikiFontSize"), 10);
    const std::optional<std::string> text = ReadWholeFile(FormulaFile());
    ASSERT_TRUE(text);
    // The formula was never calculated, so this also shows that plain typed input is stored,
    // between its own marker and that of the answer.
    EXPECT_NE(text->find("[CLC]7*6[ANS]"), std::string::npos);
}

TEST_F(FormulaWindowTest, F2AndEscapeOpenAndCloseTheWindow) {
    OpenCalculator();
    QTest::keyClick(window.get(), Qt::Key_F2);
    ASSERT_NE(Formula(), nullptr);
    EXPECT_TRUE(registry->IsOpen(window::kFormula));
    // F2 in the formula window closes it.
    QTest::keyClick(Formula()->findChild<QPlainTextEdit*>(u"Calc"_qs), Qt::Key_F2);
    ASSERT_TRUE(WaitFor([this] { return Formula() == nullptr; }));
    EXPECT_FALSE(registry->IsOpen(window::kFormula));
    OpenFormula();
    QTest::keyClick(Pane("Calc"), Qt::Key_Escape);
    ASSERT_TRUE(WaitFor([this] { return Formula() == nullptr; }));
    EXPECT_EQ(registry->OpenWindows(), "");
    // F8 closes the latest window.
    OpenFormula();
    QTest::keyClick(Pane("Calc"), Qt::Key_F8);
    ASSERT_TRUE(WaitFor([this] { return Formula() == nullptr; }));
    EXPECT_TRUE(questions.asked.empty());
}

TEST_F(FormulaWindowTest, CtrlKeysClearMoveAndStepThroughFormulas) {
    OpenFormula();
    TypeAndCalculate(u"1+1"_qs);
    TypeAndCalculate(u"2*3"_qs);
    // Makes the input 2*39, a draft that has not been calculated and so is not among the earlier
    // formulas.
    QTest::keyClicks(Pane("Calc"), u"9"_qs);
    QTest::keyClick(Pane("Calc"), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Text("Calc"), u"2*3"_qs);
    QTest::keyClick(Pane("Calc"), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Text("Calc"), u"1+1"_qs);
    // The first step down returns from 1+1 to 2*3, the second goes past the latest formula to the
    // draft.
    QTest::keyClick(Pane("Calc"), Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(Pane("Calc"), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Text("Calc"), u"2*39"_qs);  // the draft comes back
    const QPoint at = Formula()->pos();
    QTest::keyClick(Pane("Calc"), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(Formula()->pos(), at - QPoint(10, 0));
    // Clears the input only; the answer 6 of the last calculation stays until Ctrl+End empties the
    // other panes and the model.
    QTest::keyClick(Pane("Calc"), Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(Text("Calc"), u""_qs);
    EXPECT_EQ(Text("Ans").trimmed(), u"6"_qs);
    QTest::keyClick(Pane("Calc"), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Text("Ans"), u""_qs);
    EXPECT_EQ(Text("Msg"), u""_qs);
    EXPECT_EQ(Formula()->Model().Answer(), "");
}

TEST_F(FormulaWindowTest, ALongCalculationIsStoppedByEscapeAndTheWindowGoesOn) {
    OpenFormula();
    WidestDigits();
    // Leaves a known answer, 2, which must still stand after the long calculation has been
    // stopped.
    TypeAndCalculate(u"1+1"_qs);
    Pane("Calc")->setPlainText(LongFormula());
    // Started directly, because TypeAndCalculate would wait for the end.
    QTest::keyClick(Pane("Calc"), Qt::Key_Return, Qt::ControlModifier);
    // The calculation must still be running here; Escape in an idle window closes it.
    ASSERT_TRUE(Formula()->Busy());
    QTest::keyClick(Pane("Calc"), Qt::Key_Escape);
    EXPECT_FALSE(Formula()->Busy());
    ASSERT_NE(Formula(), nullptr);  // Escape stopped the calculation, not the window
    // Longer than the roughly 0.2 s the formula takes, so a result that was not stopped would have
    // shown up by now.
    QTest::qWait(400);              // the stopped result never arrives
    EXPECT_EQ(Formula()->Model().Answer(), "2");
    // The calculation works with 100 + 100 digits; those limits must not remain in force for the
    // rest of the program.
    EXPECT_EQ(CurrentDecimalLimits().integerHalfWidth, kDefaultIntegerHalfWidth);
    EXPECT_EQ(CurrentDecimalLimits().fractionDigitLimit, kDefaultFractionDigitLimit);
    TypeAndCalculate(u"2^10"_qs);
    EXPECT_EQ(Formula()->Model().Answer(), "1024");
}

TEST_F(FormulaWindowTest, ALongCalculationAnswersAsTheSynchronousOneAndClosingStopsIt) {
    OpenFormula();
    WidestDigits();
    QSignalSpy calculations(Formula(), &TfrmSushiki::calculated);
    TypeAndCalculate(LongFormula());
    ASSERT_EQ(calculations.count(), 1);
    FormulaSettings settings;
    // The same digits as WidestDigits selects, without which the two answers could not be
    // compared.
    settings.digits = {100, 100};
    const FormulaOutcome direct = CalculateFormula(QStringToSjis(LongFormula()), settings);
    ASSERT_TRUE(direct.ok);
    EXPECT_EQ(Formula()->Model().Answer(), direct.answer);

    // The pane still holds the long formula, so the key alone starts it once more.
    QTest::keyClick(Pane("Calc"), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(Formula()->Busy());
    // Closed while busy: the helper's wait succeeds only if the window really goes away in the
    // middle of a calculation.
    CloseFormula();
    EXPECT_EQ(CurrentDecimalLimits().integerHalfWidth, kDefaultIntegerHalfWidth);
    // The calculator goes on computing with its own limits.
    ClickAll({"bt1", "btWaru", "bt3", "btEq"});
    // One third comes out as 0 and thirteen 3s, the calculator's own width and not the formula
    // window's 100 digits.
    EXPECT_EQ(ReadNumber(), "03333333333333");
}

}  // namespace
}  // namespace nubra::testing
