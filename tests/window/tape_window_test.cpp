// The tape window on the offscreen platform, opened through the calculator's real menus:
// the cursor and scrolling, editing through the input panel with the recalculation on screen,
// the clear, the window keys, the stored settings and the exports. What the grid shows is read back from
// the rows the window paints.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt_text.h"
#include "settings/settings_schema.h"
#include "shell/menus/calculator_menus.h"
#include "shell/tape_window/tape_grid_view.h"
#include "shell/tape_window/tape_inner_popup.h"
#include "shell/tape_window/tape_input_panel.h"
#include "shell/tape_window/tape_window.h"
#include "shell/tape_window/tape_window_plug.h"
#include "shell/windows/window_kinds.h"
#include "tape/line_codes.h"
#include "tests/window/export_dialog.h"
#include "tests/window/window_fixture.h"

namespace nubra::testing {
namespace {

// Drives the tape window with synthetic keys, clicks and menu triggers, then compares the painted
// rows with the engine's tape and the messages the fixture collects. OpenProgram has to run before
// OpenTape, because it installs the menus whose registry opens the window; typing may come before
// or after that. ClickRow picks the line that ChangeLine, AddLine, DeleteLine or a selection
// export then works on, and CommitEdit closes a successful edit. Screen rows count from 1 and
// ShownLines from 0, so row 2 is lines[1] as long as no blank row lies above it.
class TapeWindowTest : public WindowTest {
protected:
    // The tape window is plugged into the menus created one line earlier, so the two calls inside
    // the callback cannot change places.
    void OpenProgram() {
        Open(true, [this](TfrmMain& main) {
            menus = &InstallCalculatorMenus(main);
            PlugTapeWindow(*menus, main);
        });
    }

    // Searches the main window's children afresh on each call, so null means the window has been
    // destroyed and not merely hidden.
    TfrmKenzan* Tape() const { return window->findChild<TfrmKenzan*>(); }

    TfrmKenzan& OpenTape() {
        menus->Registry().ToggleWindow(window::kTape, false);
        TfrmKenzan* tape = Tape();
        EXPECT_NE(tape, nullptr);
        // Clicks are placed by row height, so the window has to be on screen before a test aims at
        // a row.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tape));
        return *tape;
    }

    // Number-pad keys on the calculator; "=" is Enter.
    void Type(const QString& keys) {
        // Characters other than "=" pass through Latin-1, so keys must hold ASCII digits and
        // operators; a full-width ＋ would turn into 0.
        for (QChar key : keys) {
            if (key == u'=') QTest::keyClick(window.get(), Qt::Key_Enter, Qt::KeypadModifier);
            else QTest::keyClick(window.get(), key.toLatin1(), Qt::KeypadModifier);
        }
    }

    // Found by its object name in exactly this spelling. The window's keys are sent here, to the
    // edit that holds the grid's keyboard focus.
    QWidget* GridFocus(TfrmKenzan& tape) const { return tape.findChild<QLineEdit*>(u"ForcusEdit"_qs); }

    void ClickRow(TfrmKenzan& tape, int row) {
        const int height = tape.Grid().Grid().RowHeight();
        // Aims at the vertical middle of a row counted from 1: with a row height of 20, row 3
        // gives 40 + 10 = 50, inside its band of 40 to 59.
        QTest::mouseClick(&tape.Grid(), Qt::LeftButton, {}, QPoint(40, height * (row - 1) + height / 2));
    }

    // The texts of the rows that show a line, top to bottom, as the grid paints them.
    std::vector<QString> ShownLines(const TfrmKenzan& tape) const {
        // Blank rows carry index 0 and are dropped, so an empty result means that no line is on
        // screen.
        std::vector<QString> lines;
        for (const TapeViewRow& row : tape.VisibleRows())
            if (row.index > 0) lines.push_back(SjisToQString(row.text));
        return lines;
    }

    // The count includes slot 0 while lines are addressed from 1, so the last line is TapeCount()
    // - 1; a count of 2 reads as "ALL:1" in the status bar.
    int TapeCount() const { return state->Engine().GetTape().Count(); }

    std::vector<QString> Messages() const {
        // The collected messages are Shift-JIS bytes and are converted here so that they compare
        // with the Unicode literals of the tests.
        std::vector<QString> shown;
        for (const std::string& text : questions.shown) shown.push_back(SjisToQString(text));
        return shown;
    }

    // Null until OpenProgram sets it, and set again when a test opens the program a second time.
    // Nothing here deletes it.
    CalculatorMenus* menus = nullptr;
};

TEST_F(TapeWindowTest, F1OnTheCalculatorOpensTheWindowAndF1InItClosesIt) {
    OpenProgram();
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_NE(Tape(), nullptr);
    EXPECT_EQ(Tape()->windowTitle(), u"検算 :F1"_qs);
    QTest::keyClick(GridFocus(*Tape()), Qt::Key_F1);
    // Closing finishes in the event loop; one turn of it delivers the deferred delete, and before
    // that Tape() could still find the window.
    QTest::qWait(0);
    EXPECT_EQ(Tape(), nullptr);
}

TEST_F(TapeWindowTest, EscapeClosesTheInnerPopupFirstThenTheWindow) {
    OpenProgram();
    Type(u"100+200="_qs);
    TfrmKenzan& tape = OpenTape();
    ClickRow(tape, 1);
    tape.PopupInside(false);
    ASSERT_TRUE(tape.InnerPopup().isVisible());
    EXPECT_TRUE(tape.InnerPopup().Text().startsWith(u"100 ＋"_qs)) << tape.InnerPopup().Text().toStdString();
    // The popup uses up the first Escape and the window has to survive it; the second Escape then
    // closes the window.
    QTest::keyClick(GridFocus(tape), Qt::Key_Escape);
    EXPECT_FALSE(tape.InnerPopup().isVisible());
    ASSERT_NE(Tape(), nullptr);
    QTest::keyClick(GridFocus(tape), Qt::Key_Escape);
    QTest::qWait(0);
    EXPECT_EQ(Tape(), nullptr);
}

TEST_F(TapeWindowTest, F8InTheWindowClosesTheMostRecentWindow) {
    OpenProgram();
    TfrmKenzan& tape = OpenTape();
    tape.activateWindow();
    // F8 goes by the registry's order of activation, so the tape is recorded explicitly as the
    // latest window.
    menus->Registry().PushActivation(window::kTape);
    QTest::keyClick(GridFocus(tape), Qt::Key_F8);
    QTest::qWait(0);
    EXPECT_EQ(Tape(), nullptr);
    // Nothing was asked, so the key closed the tape without a confirmation.
    EXPECT_TRUE(questions.asked.empty());
}

TEST_F(TapeWindowTest, AnEmptyTapeShowsNoLinesAndOffersNoEdit) {
    OpenProgram();
    TfrmKenzan& tape = OpenTape();
    EXPECT_TRUE(ShownLines(tape).empty());
    EXPECT_EQ(tape.Status().PanelText(4), u"ALL:0"_qs);
    // popup() returns at once and announces the menu before showing it, so the items can be read
    // in the state they have for an empty tape.
    tape.GridMenu().popup(QPoint(0, 0));
    for (QAction* action : tape.GridMenu().actions()) {
        // An action without the property yields 0 here and falls outside the range that is
        // checked.
        const int tag = action->property("nubraTag").toInt();
        if (tag >= 3 && tag <= 5) {
            EXPECT_FALSE(action->isEnabled()) << tag;
        }
    }
    tape.GridMenu().hide();
}

TEST_F(TapeWindowTest, NewLinesAppearAndTheViewFollowsThemUnlessAutoScrollIsOff) {
    OpenProgram();
    TfrmKenzan& tape = OpenTape();
    const int rows = tape.View().Rows();
    // Each pass enters one more line, so five more than the view can hold force it to scroll.
    for (int i = 0; i < rows + 5; ++i) Type(u"1+"_qs);
    // With 20 rows and 25 lines the count is 26 and the view starts at 6: 6 + 20 - 1 = 25, the
    // last line.
    EXPECT_EQ(tape.View().FirstIndex() + tape.View().DrawnRows() - 1, TapeCount() - 1);
    EXPECT_EQ(tape.Status().PanelText(4), u"ALL:"_qs + QString::number(TapeCount() - 1));
    EXPECT_TRUE(tape.ScrollBar().isVisible());

    tape.GridMenu().popup(QPoint(0, 0));
    // The item is taken by position, so it has to remain the first in the grid's menu.
    tape.GridMenu().actions().front()->trigger();  // オートスクロール off
    tape.GridMenu().hide();
    EXPECT_TRUE(tape.AutoScrollOffLabel().isVisible());
    // Read after the switch, so that the three lines typed next are the only thing that could move
    // the view.
    const int first = tape.View().FirstIndex();
    Type(u"1+1+1+"_qs);
    EXPECT_EQ(tape.View().FirstIndex(), first);
}

TEST_F(TapeWindowTest, KeysMoveTheCursorAndShiftArrowsScrollWithoutMovingIt) {
    OpenProgram();
    TfrmKenzan& tape = OpenTape();
    const int rows = tape.View().Rows();
    // Three screens of lines leave room for a whole page up from the bottom with lines still above
    // it.
    for (int i = 0; i < rows * 3; ++i) Type(u"1+"_qs);
    const int last = TapeCount() - 1;
    QWidget* grid = GridFocus(tape);

    QTest::keyClick(grid, Qt::Key_Down);  // from outside the view onto the bottom row
    EXPECT_EQ(tape.View().cursor, last);
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(tape.View().cursor, last - 1);
    QTest::keyClick(grid, Qt::Key_PageUp);
    // A page is the number of rows in the view: with 20 rows and 60 lines the cursor goes 60, 59,
    // 39.
    EXPECT_EQ(tape.View().cursor, last - 1 - rows);
    // The page up took the cursor above the old first row, so the view must have followed it.
    EXPECT_LE(tape.View().FirstIndex(), tape.View().cursor);

    const int cursor = tape.View().cursor;
    const int first = tape.View().FirstIndex();
    QTest::keyClick(grid, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(tape.View().FirstIndex(), first - 1);
    EXPECT_EQ(tape.View().cursor, cursor);
    QTest::keyClick(grid, Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(tape.View().cursor, cursor);
    // The view stood at first - 1 after Shift+Up, so this compares with that place and not with
    // where it began.
    EXPECT_GT(tape.View().FirstIndex(), first - 1);

    ClickRow(tape, 3);
    EXPECT_EQ(tape.View().cursor, tape.View().FirstIndex() + 2);
    // VisibleRows counts from 0, so entry 2 is the third row that was clicked.
    EXPECT_TRUE(tape.VisibleRows()[2].cursor);
}

TEST_F(TapeWindowTest, TheWheelScrollsByTheWheelLinesAndTheCalculatorsWheelReachesIt) {
    OpenProgram();
    TfrmKenzan& tape = OpenTape();
    for (int i = 0; i < tape.View().Rows() * 2; ++i) Type(u"1+"_qs);
    const int first = tape.View().FirstIndex();
    // The calculator passes its wheel on through this signal; emitting it directly covers the
    // tape's side of that connection.
    emit window->tapeWindowScroll(tape_scroll::kWheelUp);
    EXPECT_EQ(tape.View().FirstIndex(), first - 1);
    emit window->tapeWindowKey(38);  // Shift+Up on the calculator
    // The key adds to the wheel step before it, which makes two lines in all.
    EXPECT_EQ(tape.View().FirstIndex(), first - 2);
}

// 100 + 200 = with the first number changed to 150: the edited line, the note of the
// recalculation, the first run kept below it, and the new result.
TEST_F(TapeWindowTest, ChangingAnEntryRecalculatesAndRedrawsTheCalculation) {
    OpenProgram();
    Type(u"100+200="_qs);
    TfrmKenzan& tape = OpenTape();
    ClickRow(tape, 1);
    tape.ChangeLine();
    ASSERT_TRUE(tape.InputPanel().isVisible());
    EXPECT_EQ(tape.InputPanel().Number()->text(), u"100"_qs);
    EXPECT_EQ(tape.InputPanel().SelectedCode(), opcode::kPlus);
    // Typed keys are inserted into the text already there, so the old 100 has to go first.
    tape.InputPanel().Number()->clear();
    QTest::keyClicks(tape.InputPanel().Number(), u"150"_qs);
    QTest::keyClick(tape.InputPanel().Number(), Qt::Key_Return);

    EXPECT_FALSE(tape.InputPanel().isVisible());
    const std::vector<QString> lines = ShownLines(tape);
    // Stops the test before the fixed positions below could read past the end.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_TRUE(lines[0].startsWith(u"150 ＋"_qs)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(u"200 ＝"_qs)) << lines[1].toStdString();
    // The new total is 150 + 200 = 350 and replaces the 300 directly under the edited lines.
    EXPECT_TRUE(lines[2].startsWith(u"350 ＊"_qs)) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith(u"-------再計算------"_qs)) << lines[3].toStdString();
    // The note of the first run is searched for by its text, so the test does not depend on how
    // many lines stand before it.
    const auto firstRun = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains(u"初回計算"_qs); });
    ASSERT_NE(firstRun, lines.end());
    // The search starts at the note, so the old total of 300 counts only when it stands below it.
    EXPECT_TRUE(std::any_of(firstRun, lines.end(), [](const QString& l) { return l.startsWith(u"300 ＊"_qs); }));
}

TEST_F(TapeWindowTest, ChangingAnEqualsLineKeepsItsOperatorAndAddingPutsALineBeforeTheCursor) {
    OpenProgram();
    Type(u"100+200="_qs);
    TfrmKenzan& tape = OpenTape();
    ClickRow(tape, 2);
    tape.ChangeLine();
    EXPECT_EQ(tape.InputPanel().Operators()->currentText(), u"＝"_qs);
    // Committing without a change must leave the line closing the calculation; the equals sign is
    // not turned into another operator.
    tape.CommitEdit();
    EXPECT_TRUE(ShownLines(tape)[1].startsWith(u"200 ＝"_qs));

    ClickRow(tape, 2);
    tape.AddLine();
    // A new line starts with an empty number and plus, unlike a change, which loads the values of
    // the clicked line.
    EXPECT_EQ(tape.InputPanel().Number()->text(), QString());
    EXPECT_EQ(tape.InputPanel().Operators()->currentText(), u"＋"_qs);
    EXPECT_EQ(tape.VisibleRows()[1].index, 0) << "the row under the panel stays empty";
    QTest::keyClicks(tape.InputPanel().Number(), u"50"_qs);
    tape.CommitEdit();
    const std::vector<QString> lines = ShownLines(tape);
    EXPECT_TRUE(lines[1].startsWith(u"50 ＋"_qs)) << lines[1].toStdString();
    // The new line pushes "200 ＝" down to lines[2] and the total to lines[3], which is now 100 +
    // 50 + 200 = 350.
    EXPECT_TRUE(lines[3].startsWith(u"350 ＊"_qs)) << lines[3].toStdString();
}

// The entry becomes "0 +", which the recalculation closes with a subtotal of 0; the first
// run stays below the note.
TEST_F(TapeWindowTest, DeletingTheOnlyEntryOfACalculationLeavesZeroInItsPlace) {
    OpenProgram();
    Type(u"5="_qs);
    TfrmKenzan& tape = OpenTape();
    ClickRow(tape, 1);
    tape.DeleteLine();
    const std::vector<QString> lines = ShownLines(tape);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_TRUE(lines[0].startsWith(u"0 小計"_qs)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(u"-------再計算------"_qs)) << lines[1].toStdString();
    // The first run's total is the last line shown, so back() finds it however many notes lie
    // between.
    EXPECT_TRUE(lines.back().startsWith(u"5 ＊"_qs)) << lines.back().toStdString();
}

TEST_F(TapeWindowTest, AnEditThatOverflowsIsUndoneAndSaysSo) {
    OpenProgram();
    Type(u"100*200="_qs);
    TfrmKenzan& tape = OpenTape();
    const std::vector<QString> before = ShownLines(tape);
    // This is a copy, because the edit works on the tape itself and a reference would show the
    // changed line.
    const TapeLine original = state->Engine().GetTape().Line(2);
    ClickRow(tape, 2);
    tape.ChangeLine();
    // 100 times fourteen nines has 16 digits, two more than the 14 the number field accepts, so
    // the recalculation overflows while the entry itself is valid.
    tape.InputPanel().Number()->setText(u"99999999999999"_qs);
    tape.CommitEdit();
    ASSERT_EQ(questions.shown.size(), 1u);
    // The message begins with a line number, so only its ending is compared.
    EXPECT_TRUE(Messages()[0].endsWith(u"行目でオーバーフローします。"_qs)) << Messages()[0].toStdString();
    EXPECT_EQ(ShownLines(tape), before);
    const TapeLine& restored = state->Engine().GetTape().Line(2);
    // The screen was compared above; this shows that the tape behind it got its text and kind back
    // as well.
    EXPECT_EQ(restored.Text(), original.Text());
    EXPECT_EQ(restored.kind, original.kind);
    EXPECT_FALSE(tape.InputPanel().isVisible());
}

// Typing goes through the number rules; text that still is not a number is refused at the
// commit with the message, and the tape keeps what it had.
TEST_F(TapeWindowTest, BadInputInThePanelIsRefusedAndChangesNothing) {
    OpenProgram();
    Type(u"100+200="_qs);
    TfrmKenzan& tape = OpenTape();
    ClickRow(tape, 1);
    tape.ChangeLine();
    QLineEdit* number = tape.InputPanel().Number();
    number->clear();
    QTest::keyClicks(number, u"1.2.3a-"_qs);
    // The second point, the letter and the minus are dropped as they are typed, and the digits
    // around them are kept.
    EXPECT_EQ(number->text(), u"1.23"_qs);
    number->clear();
    QTest::keyClicks(number, u"123456789012345"_qs);
    EXPECT_EQ(number->text(), u"12345678901234"_qs) << "no more digits than the calculator shows";

    const int count = TapeCount();
    for (const QString& bad : {u"12a"_qs, u"1.2.3"_qs, u"-"_qs, u"123456789012345"_qs}) {
        // Emptied in each round, so that a size of 1 counts the message of this commit alone.
        questions.shown.clear();
        // setText places the whole text at once instead of key by key, which lets the bad text
        // reach the check in CommitEdit.
        number->setText(bad);
        tape.CommitEdit();
        ASSERT_EQ(questions.shown.size(), 1u) << bad.toStdString();
        EXPECT_EQ(Messages()[0], u"数値が正しくありません。"_qs);
        // The panel stays open after a refusal, so the entry can be corrected; the next round of
        // the loop reuses it.
        EXPECT_TRUE(tape.InputPanel().isVisible());
        EXPECT_EQ(TapeCount(), count);
        EXPECT_EQ(state->Engine().GetTape().Line(1).Text(), "100");
    }
}

TEST_F(TapeWindowTest, ClearWritesTheTapeToTheLogAndLeavesTheMarkerOfAnOpenCalculation) {
    OpenProgram();
    Type(u"100+200="_qs);
    // This calculation has no equals yet, which is why the clear leaves a marker behind.
    Type(u"7+"_qs);
    TfrmKenzan& tape = OpenTape();
    QTest::keyClick(GridFocus(tape), Qt::Key_Delete, Qt::ShiftModifier);

    QFile log(QString::fromStdString(m_paths->Get(PathKind::TapeLogFile)));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = SjisToQString(log.readAll().toStdString());
    EXPECT_TRUE(logged.contains(u"100 ＋"_qs));
    EXPECT_TRUE(logged.contains(u"7 ＋"_qs));
    // Slot 0 and the continuation marker are all that is left after the clear.
    ASSERT_EQ(TapeCount(), 2);
    EXPECT_EQ(state->Engine().GetTape().Line(1).code, kCodeContinuation);
    // A cursor of 0 stands on no line, since lines are numbered from 1.
    EXPECT_EQ(tape.View().cursor, 0);
    EXPECT_EQ(tape.Status().PanelText(4), u"ALL:1"_qs);
}

TEST_F(TapeWindowTest, TheCheckSwitchWritesItsSettingLineAndTheStatusFollows) {
    OpenProgram();
    TfrmKenzan& tape = OpenTape();
    EXPECT_EQ(tape.Status().PanelText(0), u"検算:ON "_qs);
    // The item is found by its full text, mnemonic included, so a changed caption breaks the
    // lookup.
    const QList<QAction*> items = tape.findChild<QMenu*>(u"MainMSettings"_qs)->actions();
    const auto check = std::find_if(items.begin(), items.end(), [](QAction* a) { return a->text() == u"検算機能 (&K)"_qs; });
    ASSERT_NE(check, items.end());
    (*check)->trigger();
    EXPECT_FALSE(state->Engine().CheckOn());
    EXPECT_EQ(tape.Status().PanelText(0), u"検算:OFF"_qs);
    // Switching adds a line of its own to the tape; as the newest line it is the last one shown.
    EXPECT_TRUE(ShownLines(tape).back().startsWith(u"検算機能:OFF >>"_qs)) << ShownLines(tape).back().toStdString();
}

TEST_F(TapeWindowTest, TheWindowsSettingsSurviveARestart) {
    SettingsFile settings;
    settings.Open(m_paths->Get(PathKind::SettingsFile));
    settings.Write(settings::kKenzanFontSize, 15);
    // The size has to be on disk before OpenProgram reads the settings.
    settings.Flush();
    OpenProgram();
    {
        TfrmKenzan& tape = OpenTape();
        EXPECT_EQ(tape.Settings().fontSize, 14) << "an unknown size falls back to 14";
        const QList<QAction*> sizes = tape.findChild<QMenu*>(u"MainMSettings"_qs)->actions().front()->menu()->actions();
        const auto size20 = std::find_if(sizes.begin(), sizes.end(),
                                         [](QAction* a) { return a->objectName() == u"FontSize20"_qs; });
        ASSERT_NE(size20, sizes.end());
        (*size20)->trigger();
        // The resize comes after the font change, so the width that is stored is the one set here.
        tape.resize(500, 700);
    }
    state->RunExitSteps();  // ended from outside while the window is open
    // The window goes before the state it was opened with; the settings file stays in place for
    // the second start.
    window.reset();
    state.reset();

    OpenProgram();
    TfrmKenzan& tape = OpenTape();
    EXPECT_EQ(tape.Settings().fontSize, 20);
    EXPECT_EQ(tape.centralWidget()->width(), 500);
}

TEST_F(TapeWindowTest, TheWholeTapeIsExportedAsCsvAndHtml) {
    OpenProgram();
    Type(u"1234.5-200+50="_qs);
    TfrmKenzan& tape = OpenTape();
    QTemporaryDir files;

    const ExportRun csv = RunExport(tape, "ExportCsv", files.filePath(u"tape.csv"_qs));
    EXPECT_EQ(csv.caption, u"CSV形式で書き出し"_qs);
    EXPECT_EQ(csv.filters, QStringList{u"CSVファイル(*.csv)"_qs});
    // Each line carries the operator typed after its number, so 200 is followed by ＋ although it
    // is subtracted: 1234.5 - 200 + 50 = 1084.5.
    EXPECT_TRUE(QString::fromUtf8(csv.written)
                    .startsWith(kExportCsvHeader + u"1,1234.5,－,\r\n2,200,＋,\r\n3,50,＝,\r\n4,1084.5,"_qs))
        << csv.written.toStdString();

    const ExportRun html = RunExport(tape, "ExportHtml", files.filePath(u"tape.html"_qs));
    EXPECT_EQ(html.filters, QStringList{u"HTMLファイル(*.html *.htm)"_qs});
    const QStringList rows = PageRows(html.written);
    ASSERT_GE(rows.size(), 4);
    EXPECT_EQ(rows[0], u"1:1,234.5 －　 　"_qs);
    // The minus stands on the line before, but the mark for a subtracted number is on the number
    // it applies to.
    EXPECT_EQ(rows[1], u"2:|200| ＋　 　"_qs) << "subtracted, red";
    EXPECT_TRUE(html.written.contains("<title>" + u"テープ"_qs.toUtf8()));
}

TEST_F(TapeWindowTest, TheCalculationOfTheCursorLineIsExported) {
    OpenProgram();
    // Two finished calculations, 2 + 3 and 7 × 8, so that the export has something to leave out.
    Type(u"2+3=7*8="_qs);
    TfrmKenzan& tape = OpenTape();
    const std::vector<TapeViewRow> shown = tape.VisibleRows();
    const auto line = std::find_if(shown.begin(), shown.end(),
                                   [](const TapeViewRow& row) { return SjisToQString(row.text).startsWith(u"7 "_qs); });
    ASSERT_NE(line, shown.end());
    // The distance from the start counts from 0 and ClickRow from 1.
    ClickRow(tape, static_cast<int>(line - shown.begin()) + 1);
    QTemporaryDir files;

    const QString csv =
        QString::fromUtf8(RunExport(tape, "ExportSelectionCsv", files.filePath(u"calculation.csv"_qs)).written);
    // The calculation ends with the date line the window's tape writes after a total.
    const QString first = QString::number(line->index);
    // The lines keep their numbers from the tape instead of starting again at 1, so the expected
    // numbers are built from the index of the clicked line.
    EXPECT_TRUE(csv.startsWith(kExportCsvHeader + first + u",7,×,\r\n"_qs + QString::number(line->index + 1) +
                               u",8,＝,\r\n"_qs + QString::number(line->index + 2) + u",56,＊+,\r\n"_qs +
                               QString::number(line->index + 3) + u",[20"_qs))
        << csv.toStdString();
    // Five line ends are the header, 7, 8, the total 56 and the date line.
    EXPECT_EQ(csv.count(u"\r\n"_qs), 5) << "the first calculation stays out";
}

TEST_F(TapeWindowTest, ACancelledExportWritesNothing) {
    OpenProgram();
    Type(u"2+3="_qs);
    TfrmKenzan& tape = OpenTape();
    QTemporaryDir files;
    const ExportRun run = RunExport(tape, "ExportCsv", files.filePath(u"never.csv"_qs), true);
    // Without this, an empty result would also pass if the export had never reached its dialog.
    EXPECT_EQ(run.caption, u"CSV形式で書き出し"_qs) << "the dialog was shown";
    EXPECT_TRUE(run.written.isEmpty());
    EXPECT_FALSE(QFile::exists(files.filePath(u"never.csv"_qs)));
}

}  // namespace
}  // namespace nubra::testing
