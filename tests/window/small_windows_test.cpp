// The tax-rate and version windows, the real ones, opened through the calculator's menus on
// the offscreen platform: what they show, their keys, and what the tax rates change.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "platform/file_ops.h"
#include "platform/qt_text.h"
#include "shell/about_window/version_window.h"
#include "shell/about_window/version_window_plug.h"
#include "shell/key_window/key_window.h"
#include "shell/key_window/key_window_plug.h"
#include "dialogs/key_functions.h"
#include "platform/virtual_keys.h"
#include <QTabBar>
#include "shell/menus/calculator_menus.h"
#include "shell/tax_window/tax_window.h"
#include "shell/tax_window/tax_window_plug.h"
#include "shell/windows/window_kinds.h"
#include "tests/window/window_fixture.h"

namespace nubra::testing {
namespace {

// Drives the tax-rate, version and key-assignment windows from the calculator's menus and checks
// their texts, their keys and what they change in the engine, the key table and the settings file.
// A test calls OpenProgram first, because that sets the menus pointer the other steps run commands
// through. A window is then toggled open by its menu command and looked up again as a child of the
// calculator window, so a null lookup means it is closed. Questions and messages raised on the way
// are read from the fixture's record, and stored values through a separately opened SettingsFile.
class SmallWindowsTest : public WindowTest {
protected:
    // The menus are installed before the three plugs because each plug takes them by reference.
    // Passing false starts a child instance, whose captions carry an extra mark.
    void OpenProgram(bool mainInstance = true) {
        Open(mainInstance, [this](TfrmMain& main) {
            menus = &InstallCalculatorMenus(main);
            PlugTaxRateWindow(*menus, main);
            PlugVersionWindow(*menus, main);
            PlugKeyAssignmentWindow(*menus, main);
        });
    }

    // Searches the calculator window's descendants by type and returns null when there is none,
    // which the tests use as proof that a window has gone.
    template <typename W>
    W* Find() const { return window->findChild<W*>(); }

    // The command is a toggle, so call this only while the tax window is closed; a second call
    // would close it. The checks are EXPECT because gtest's ASSERT macros need a function that
    // returns void.
    TfrmZeiritu& OpenTax() {
        menus->Run(MenuCommand::ToggleTaxRates);
        TfrmZeiritu* tax = Find<TfrmZeiritu>();
        EXPECT_NE(tax, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tax));
        return *tax;
    }

    // Looks the field up by object name inside the tax window, which must be open at the time of
    // the call.
    QLineEdit* Field(const char* name) const { return Find<TfrmZeiritu>()->findChild<QLineEdit*>(QString::fromLatin1(name)); }

    // Empties the field with real key presses before typing, so the new text replaces the old one
    // instead of being added to it.
    void Retype(const char* name, const QString& text) {
        QLineEdit* field = Field(name);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    // Gives an empty string for an empty tape, which has no last line to read. The text is in the
    // program's Shift-JIS encoding, so convert it with SjisToQString before comparing it with
    // Japanese text.
    std::string LastTapeLine() const {
        const Tape& tape = state->Engine().GetTape();
        return tape.Count() ? std::string(tape.Line(tape.LastIndex()).Text()) : std::string();
    }

    // Also a toggle, so the key window must be closed before the call.
    TfrmKeySet& OpenKeys() {
        menus->Run(MenuCommand::ToggleKeyAssignment);
        TfrmKeySet* keys = Find<TfrmKeySet>();
        EXPECT_NE(keys, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(keys));
        return *keys;
    }

    // Selects the function's label, opens the input box with Enter and presses the key.
    void Assign(TfrmKeySet& keys, int index, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        keys.Select(index);
        QTest::keyClick(keys.findChild<QWidget*>(u"MainImg"_qs), Qt::Key_Return);
        // A failure here leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(keys.InputBoxOpen());
        QTest::keyClick(keys.findChild<QLineEdit*>(u"InputBox"_qs), key, modifiers);
    }

    // Holds the plain messages; the yes/no questions are recorded apart, in questions.asked.
    std::vector<QString> Shown() const {
        std::vector<QString> shown;
        for (const std::string& text : questions.shown) shown.push_back(SjisToQString(text));
        return shown;
    }

    // Null until OpenProgram has run; points to the menus that InstallCalculatorMenus returned and
    // does not own them.
    CalculatorMenus* menus = nullptr;
};

// Function numbers, used alike for selecting a label, reading its text and asking the key table
// for its key.
constexpr int kMC = 3;
constexpr int kMR = 4;
constexpr int kDigitOne = 27;

TEST_F(SmallWindowsTest, TheTaxWindowShowsTheRatesAsPercentagesAndGreets) {
    OpenProgram();
    TfrmZeiritu& tax = OpenTax();
    EXPECT_EQ(tax.windowTitle(), u"税率設定"_qs);
    // The window shows percentages while the engine keeps fractions as text: "0.08" appears as 8
    // and "0.1" as 10.
    EXPECT_EQ(Field("Zeiritu")->text(), u"8"_qs);
    EXPECT_EQ(Field("Zeiritu2")->text(), u"10"_qs);
    EXPECT_EQ(tax.Message(), u"税率の設定を行います。\n税率は％の値で入力してください。"_qs);
    EXPECT_EQ(tax.size(), QSize(280, 236));
}

TEST_F(SmallWindowsTest, EnterInAFieldStoresAChangedRateOnTheTapeAndInTheSettingsFile) {
    OpenProgram();
    OpenTax();
    Retype("Zeiritu", u" 10 "_qs);
    QTest::keyClick(Field("Zeiritu"), Qt::Key_Return);
    TfrmZeiritu& tax = *Find<TfrmZeiritu>();
    // Enter in one field applies both, so the untouched second rate is reported too.
    EXPECT_EQ(tax.Message(), u"税率1: 更新しました。\n税率2: 変更ありません。"_qs);
    EXPECT_EQ(Field("Zeiritu")->text(), u"10"_qs);  // trimmed in the field
    // 10 percent is kept as 0.1, without a trailing zero.
    EXPECT_EQ(state->Engine().Config().taxRate1, "0.1");
    EXPECT_EQ(SjisToQString(LastTapeLine()), u"税:10% 2:10% >>"_qs);
    const SettingsFile stored(state->Settings().Path());
    EXPECT_EQ(stored.Read(settings::kZeiritu), "0.1");

    // The same values again change nothing and write no line.
    const int lines = state->Engine().GetTape().Count();
    QTest::mouseClick(tax.findChild<QPushButton*>(u"Ok"_qs), Qt::LeftButton);
    EXPECT_EQ(tax.Message(), u"税率1: 変更ありません。\n税率2: 変更ありません。"_qs);
    EXPECT_EQ(state->Engine().GetTape().Count(), lines);
}

TEST_F(SmallWindowsTest, ARefusedTextNamesItsFieldAndTakesTheFocus) {
    OpenProgram();
    TfrmZeiritu& tax = OpenTax();
    tax.activateWindow();
    // The full-width 8 counts as a digit in Unicode, so a check built on Unicode digit classes
    // would let it through. It is set directly because QTest::keyClicks sends Latin-1 characters.
    Field("Zeiritu2")->setText(u"８"_qs);  // a full-width digit
    // The keypad's Enter is a different Qt key from Return and carries the keypad modifier; both
    // have to apply the rates.
    QTest::keyClick(Field("Zeiritu2"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(tax.Message(), u"税率2の数値が正しくありません。"_qs);
    EXPECT_EQ(tax.focusWidget(), Field("Zeiritu2"));
    Retype("Zeiritu", u"8%"_qs);
    QTest::keyClick(Field("Zeiritu"), Qt::Key_Return);
    // The second field still holds its bad text here, so naming rate 1 shows that the first field
    // is checked first.
    EXPECT_EQ(tax.Message(), u"税率1の数値が正しくありません。"_qs);
    EXPECT_EQ(tax.focusWidget(), Field("Zeiritu"));
    // A refusal leaves both stored rates as they were.
    EXPECT_EQ(state->Engine().Config().taxRate1, "0.08");
    EXPECT_EQ(state->Engine().Config().taxRate2, "0.1");
    // Shift+Enter is not Apply.
    Retype("Zeiritu", u"9"_qs);
    QTest::keyClick(Field("Zeiritu"), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(state->Engine().Config().taxRate1, "0.08");
}

TEST_F(SmallWindowsTest, EscapeClosesTheTaxWindowAndTheMenuTogglesIt) {
    OpenProgram();
    OpenTax();
    QTest::keyClick(Field("Zeiritu"), Qt::Key_Escape);
    // Lets pending events run, deferred deletion among them, so that the lookup below no longer
    // finds the closed window.
    QTest::qWait(0);
    EXPECT_EQ(Find<TfrmZeiritu>(), nullptr);
    // The registry must forget the window as well, not just the widget disappear.
    EXPECT_FALSE(menus->Registry().IsOpen(window::kTaxRates));
    OpenTax();
    menus->Run(MenuCommand::ToggleTaxRates);
    QTest::qWait(0);
    EXPECT_EQ(Find<TfrmZeiritu>(), nullptr);
}

TEST_F(SmallWindowsTest, CtrlArrowsMoveTheTaxWindowEvenFromAField) {
    OpenProgram();
    TfrmZeiritu& tax = OpenTax();
    const QPoint before = tax.pos();
    // A line edit uses Ctrl+Right itself to jump by a word, so the window has to get the key
    // first. Each press moves it 10 pixels: one right and one down give (10, 10).
    QTest::keyClick(Field("Zeiritu"), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(Field("Zeiritu"), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(tax.pos(), before + QPoint(10, 10));
}

TEST_F(SmallWindowsTest, TheVersionWindowShowsTheProductLineAndTogglesFromTheMenu) {
    OpenProgram();
    menus->Run(MenuCommand::ToggleVersion);
    TfrmVer* version = Find<TfrmVer>();
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->windowTitle(), u"バージョン情報"_qs);
    EXPECT_EQ(version->ProductLine(), u"Nubra Ver3.89.02"_qs);
    EXPECT_EQ(version->size(), QSize(293, 201));
    menus->Run(MenuCommand::ToggleVersion);
    QTest::qWait(0);
    EXPECT_EQ(Find<TfrmVer>(), nullptr);
}

TEST_F(SmallWindowsTest, F8InTheVersionWindowClosesItFirstThenAsksToQuit) {
    OpenProgram();
    menus->Run(MenuCommand::ToggleVersion);
    TfrmVer* version = Find<TfrmVer>();
    ASSERT_NE(version, nullptr);
    // Enters the version window in the activation order, so F8 finds a window to close before it
    // comes to the quit question.
    menus->Registry().PushActivation(window::kVersion);
    QTest::keyClick(version->findChild<QPushButton*>(u"CloseRun"_qs), Qt::Key_F8);
    QTest::qWait(0);
    EXPECT_EQ(Find<TfrmVer>(), nullptr);
    EXPECT_TRUE(questions.asked.empty());
    menus->Run(MenuCommand::ToggleVersion);
    ASSERT_NE(Find<TfrmVer>(), nullptr);
    menus->Registry().RemoveWindow(window::kVersion);  // as if already closed: F8 has nothing left
    // The widget still exists and takes the key, but the registry no longer lists it, so F8 goes
    // on to ask.
    QTest::keyClick(Find<TfrmVer>(), Qt::Key_F8);
    EXPECT_EQ(questions.asked.size(), 1u);
}

TEST_F(SmallWindowsTest, AChildInstanceMarksTheCaptions) {
    OpenProgram(false);
    menus->Run(MenuCommand::ToggleVersion);
    ASSERT_NE(Find<TfrmVer>(), nullptr);
    EXPECT_TRUE(Find<TfrmVer>()->windowTitle().startsWith(u"バージョン情報 *子起動*"_qs)) << Find<TfrmVer>()->windowTitle().toStdString();
}

TEST_F(SmallWindowsTest, AKeyTakenFromAnotherFunctionMovesOnlyWhenTheUserSaysYes) {
    OpenProgram();
    TfrmKeySet& keys = OpenKeys();
    EXPECT_EQ(keys.Selected(), 15);  // GT first
    EXPECT_EQ(keys.LabelText(kMC), u"F9"_qs);
    // The answer is set beforehand because the question comes up and is answered during the key
    // press in Assign.
    questions.answer = false;
    Assign(keys, kMR, Qt::Key_F9);
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(SjisToQString(questions.asked[0]),
              u"F9キーは、『MC』ボタンの設定と重複しています。\r\n\r\n『MC』ボタンの設定をクリアしますか？\r\n"_qs);
    EXPECT_FALSE(keys.InputBoxOpen());
    // Function key codes are consecutive, so kF1 + 8 is F9 and kF1 + 9 is F10. After a "no" both
    // functions keep their keys.
    EXPECT_EQ(state->Keys().KeyOf(kMC), vk::kF1 + 8);
    EXPECT_EQ(state->Keys().KeyOf(kMR), vk::kF1 + 9);

    questions.answer = true;
    Assign(keys, kMR, Qt::Key_F9);
    EXPECT_EQ(keys.Message(), u"『MC』 をクリアしました。\n『MR』 を F9 に変更しました。"_qs);
    EXPECT_EQ(keys.LabelText(kMC), QString());
    EXPECT_EQ(keys.LabelText(kMR), u"F9"_qs);
    const SettingsFile stored(state->Settings().Path());
    EXPECT_EQ(stored.ReadRawInt("KeySet", "MR"), vk::kF1 + 8);
    // A function without a key is stored as 0, not removed from the file.
    EXPECT_EQ(stored.ReadRawInt("KeySet", "MC"), 0);
}

TEST_F(SmallWindowsTest, ReservedAndNamelessKeysAreRefusedAndSpaceClears) {
    OpenProgram();
    TfrmKeySet& keys = OpenKeys();
    Assign(keys, kMR, Qt::Key_F1);
    Assign(keys, kMR, Qt::Key_5, Qt::KeypadModifier);
    Assign(keys, kMR, Qt::Key_Escape);
    // Stops the test here if a message is missing, since the lines below index into the list.
    ASSERT_EQ(Shown().size(), 3u);
    EXPECT_EQ(Shown()[0], u"登録不可キーです：\r\n\r\nF1\r\n"_qs);
    EXPECT_EQ(Shown()[1], u"登録不可キーです：\r\n\r\n[テンキー]\r\n"_qs);
    EXPECT_EQ(Shown()[2], u"登録不可キーです：\r\n\r\nESC\r\n"_qs);
    ASSERT_NE(Find<TfrmKeySet>(), nullptr);  // Escape in the input box is a key, not a close
    EXPECT_EQ(state->Keys().KeyOf(kMR), vk::kF1 + 9);

    // The key the function has already: nothing happens, the box stays open.
    Assign(keys, kMR, Qt::Key_F10);
    EXPECT_TRUE(keys.InputBoxOpen());
    QTest::keyClick(keys.findChild<QLineEdit*>(u"InputBox"_qs), Qt::Key_Space);
    EXPECT_FALSE(keys.InputBoxOpen());
    EXPECT_EQ(keys.LabelText(kMR), QString());
    EXPECT_EQ(keys.Message(), u"『MR』 をクリアしました。"_qs);
    EXPECT_EQ(state->Keys().KeyOf(kMR), 0);
}

TEST_F(SmallWindowsTest, ANewKeyWorksOnTheCalculatorAtOnce) {
    OpenProgram();
    TfrmKeySet& keys = OpenKeys();
    Assign(keys, kDigitOne, Qt::Key_A);
    EXPECT_EQ(keys.Message(), u"『1』 を A に変更しました。"_qs);
    keys.close();
    QTest::qWait(0);
    window->activateWindow();
    // Two presses of A must enter two ones, which shows the new key reaching the calculator
    // without a restart.
    QTest::keyClick(window.get(), Qt::Key_A);
    QTest::keyClick(window.get(), Qt::Key_A);
    EXPECT_EQ(std::string(state->Engine().Registers().display.View()), "11");
}

TEST_F(SmallWindowsTest, SetsSwitchWithShiftArrowsAndDefaultsRestoreOnlyTheActiveSet) {
    OpenProgram();
    TfrmKeySet& keys = OpenKeys();
    QWidget* area = keys.findChild<QWidget*>(u"MainImg"_qs);
    auto* tabs = keys.findChild<QTabBar*>(u"SetTab"_qs);
    EXPECT_EQ(tabs->currentIndex(), 0);
    QTest::keyClick(area, Qt::Key_Left, Qt::ShiftModifier);  // no tab before the first
    EXPECT_EQ(tabs->currentIndex(), 0);
    QTest::keyClick(area, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(tabs->currentIndex(), 1);
    // Tabs count from 0 and key sets from 1, so tab 1 is set 2.
    EXPECT_EQ(state->Keys().ActiveKeySet(), 2);
    EXPECT_EQ(keys.Message(), u"セット2 に変更しました。"_qs);
    EXPECT_EQ(SettingsFile(state->Settings().Path()).Read(settings::kKeySetType), 2);

    // Sets 2 and 3 get different keys for MR, so the restore below can be seen to touch one and
    // spare the other.
    Assign(keys, kMR, Qt::Key_B);
    QTest::keyClick(area, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(state->Keys().ActiveKeySet(), 3);
    Assign(keys, kMR, Qt::Key_D);
    // This fourth tab only lists keys and is no key set, so set 3 stays active behind it.
    QTest::keyClick(area, Qt::Key_Right, Qt::ShiftModifier);  // the unassignable keys
    EXPECT_EQ(keys.Message(), u"現在:セット3"_qs);
    EXPECT_TRUE(keys.findChild<QLabel*>(u"NoKeyList"_qs)->isVisible());
    EXPECT_FALSE(area->isVisible());
    EXPECT_EQ(state->Keys().ActiveKeySet(), 3);

    keys.ChooseTab(1);
    EXPECT_EQ(keys.LabelText(kMR), u"B"_qs);
    QTest::mouseClick(keys.findChild<QPushButton*>(u"LoadDefault"_qs), Qt::LeftButton);
    EXPECT_EQ(keys.Message(), u"セット2 のキー設定を初期値に戻しました。"_qs);
    EXPECT_EQ(keys.LabelText(kMR), u"F10"_qs);
    const SettingsFile stored(state->Settings().Path());
    EXPECT_EQ(stored.ReadRawInt("KeySet2", "MR"), vk::kF1 + 9);
    // Letter keys are stored as their capital's character code, and set 3 keeps its D.
    EXPECT_EQ(stored.ReadRawInt("KeySet3", "MR"), int('D'));
}

TEST_F(SmallWindowsTest, AStoredSetNumberOutOfRangeIsWrittenBackAsOneWhenTheWindowOpens) {
    OpenProgram();
    // Written after the program has started, so the bad number is first met when the key window
    // opens.
    state->Settings().WriteRawInt("KeySet", "KeySetType", 7);
    OpenKeys();
    EXPECT_EQ(SettingsFile(state->Settings().Path()).ReadRawInt("KeySet", "KeySetType"), 1);
    EXPECT_EQ(state->Keys().ActiveKeySet(), 1);
}

TEST_F(SmallWindowsTest, ArrowKeysWalkTheLabelsAndWrap) {
    OpenProgram();
    TfrmKeySet& keys = OpenKeys();
    QWidget* area = keys.findChild<QWidget*>(u"MainImg"_qs);
    QTest::keyClick(area, Qt::Key_Left);
    // The walk does not follow the function numbers: one step left of 15 is 25.
    EXPECT_EQ(keys.Selected(), 25);  // from GT back to ボタン表示, the last label
    QTest::keyClick(area, Qt::Key_Down);
    QTest::keyClick(area, Qt::Key_Right);
    EXPECT_EQ(keys.Selected(), 10);  // 検算
}

TEST_F(SmallWindowsTest, OnAButtonTheArrowsPassTheFocusRoundTheLabelsAndButtons) {
    OpenProgram();
    TfrmKeySet& keys = OpenKeys();
    auto* defaults = keys.findChild<QPushButton*>(u"LoadDefault"_qs);
    auto* close = keys.findChild<QPushButton*>(u"btClose"_qs);
    QWidget* area = keys.findChild<QWidget*>(u"MainImg"_qs);
    defaults->setFocus();
    QTest::keyClick(defaults, Qt::Key_Right);
    EXPECT_EQ(keys.focusWidget(), close);
    QTest::keyClick(close, Qt::Key_Down);
    EXPECT_EQ(keys.focusWidget(), area);
    // Starts again from the same button to try the opposite direction, which reaches the label
    // area in one step.
    defaults->setFocus();
    QTest::keyClick(defaults, Qt::Key_Up);
    EXPECT_EQ(keys.focusWidget(), area);
}

}  // namespace
}  // namespace nubra::testing
