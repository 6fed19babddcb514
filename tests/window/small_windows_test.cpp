// The tax-rate and version windows, the real ones, opened through the calculator's menus on
// the offscreen platform: what they show, their keys, and what the tax rates change.
#include <QLineEdit>
#include <QPushButton>

#include "platform/file_ops.h"
#include "platform/qt_text.h"
#include "shell/about_window/version_window.h"
#include "shell/about_window/version_window_plug.h"
#include "shell/menus/calculator_menus.h"
#include "shell/tax_window/tax_window.h"
#include "shell/tax_window/tax_window_plug.h"
#include "shell/windows/window_kinds.h"
#include "tests/window/window_fixture.h"

namespace nubra::testing {
namespace {

class SmallWindowsTest : public WindowTest {
protected:
    void OpenProgram(bool mainInstance = true) {
        Open(mainInstance, [this](TfrmMain& main) {
            menus = &InstallCalculatorMenus(main);
            PlugTaxRateWindow(*menus, main);
            PlugVersionWindow(*menus, main);
        });
    }

    template <typename W>
    W* Find() const { return window->findChild<W*>(); }

    TfrmZeiritu& OpenTax() {
        menus->Run(MenuCommand::ToggleTaxRates);
        TfrmZeiritu* tax = Find<TfrmZeiritu>();
        EXPECT_NE(tax, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tax));
        return *tax;
    }

    QLineEdit* Field(const char* name) const { return Find<TfrmZeiritu>()->findChild<QLineEdit*>(QString::fromLatin1(name)); }

    void Retype(const char* name, const QString& text) {
        QLineEdit* field = Field(name);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    std::string LastTapeLine() const {
        const Tape& tape = state->Engine().GetTape();
        return tape.Count() ? std::string(tape.Line(tape.LastIndex()).Text()) : std::string();
    }

    CalculatorMenus* menus = nullptr;
};

TEST_F(SmallWindowsTest, TheTaxWindowShowsTheRatesAsPercentagesAndGreets) {
    OpenProgram();
    TfrmZeiritu& tax = OpenTax();
    EXPECT_EQ(tax.windowTitle(), u"税率設定"_qs);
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
    EXPECT_EQ(tax.Message(), u"税率1: 更新しました。\n税率2: 変更ありません。"_qs);
    EXPECT_EQ(Field("Zeiritu")->text(), u"10"_qs);  // trimmed in the field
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
    Field("Zeiritu2")->setText(u"８"_qs);  // a full-width digit
    QTest::keyClick(Field("Zeiritu2"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(tax.Message(), u"税率2の数値が正しくありません。"_qs);
    EXPECT_EQ(tax.focusWidget(), Field("Zeiritu2"));
    Retype("Zeiritu", u"8%"_qs);
    QTest::keyClick(Field("Zeiritu"), Qt::Key_Return);
    EXPECT_EQ(tax.Message(), u"税率1の数値が正しくありません。"_qs);
    EXPECT_EQ(tax.focusWidget(), Field("Zeiritu"));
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
    QTest::qWait(0);
    EXPECT_EQ(Find<TfrmZeiritu>(), nullptr);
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
    menus->Registry().PushActivation(window::kVersion);
    QTest::keyClick(version->findChild<QPushButton*>(u"CloseRun"_qs), Qt::Key_F8);
    QTest::qWait(0);
    EXPECT_EQ(Find<TfrmVer>(), nullptr);
    EXPECT_TRUE(questions.asked.empty());
    menus->Run(MenuCommand::ToggleVersion);
    ASSERT_NE(Find<TfrmVer>(), nullptr);
    menus->Registry().RemoveWindow(window::kVersion);  // as if already closed: F8 has nothing left
    QTest::keyClick(Find<TfrmVer>(), Qt::Key_F8);
    EXPECT_EQ(questions.asked.size(), 1u);
}

TEST_F(SmallWindowsTest, AChildInstanceMarksTheCaptions) {
    OpenProgram(false);
    menus->Run(MenuCommand::ToggleVersion);
    ASSERT_NE(Find<TfrmVer>(), nullptr);
    EXPECT_TRUE(Find<TfrmVer>()->windowTitle().startsWith(u"バージョン情報 *子起動*"_qs)) << Find<TfrmVer>()->windowTitle().toStdString();
}

}  // namespace
}  // namespace nubra::testing
