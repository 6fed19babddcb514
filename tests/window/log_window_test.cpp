// The log viewer on the offscreen platform, opened through the calculator's real menus: the
// file followed by the tape, reload, deleting the older half or all, its keys and settings,
// the exports.
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "platform/file_ops.h"
#include "platform/qt_text.h"
#include "settings/settings_schema.h"
#include "shell/log_window/log_text_view.h"
#include "shell/log_window/log_window.h"
#include "shell/log_window/log_window_plug.h"
#include "shell/menus/calculator_menus.h"
#include "shell/windows/window_kinds.h"
#include "tests/window/export_dialog.h"
#include "tests/window/window_fixture.h"

namespace nubra::testing {
namespace {

// The tests put a log file in place, start the calculator with its real menus and the log window
// plugged in, type a calculation where the tape matters, and open the viewer with F4. They then
// read back the viewer's lines, the file on disk, the status bar or an exported file. Text is
// QString in the tests and Shift-JIS in the file and the viewer, so the helpers convert in both
// directions. A log that should be there from the start is written before OpenProgram; the reload
// test rewrites it behind the open viewer instead.
class LogWindowTest : public WindowTest {
protected:
    void OpenProgram() {
        Open(true, [this](TfrmMain& main) {
            menus = &InstallCalculatorMenus(main);
            PlugLogWindow(*menus, main);
        });
    }

    TfrmLogView* Log() const { return window->findChild<TfrmLogView*>(); }

    // F4 goes to the calculator, not to the viewer, so the viewer comes up by way of the menus.
    // Waiting for exposure makes sure that later clicks and scroll positions meet a window that is
    // laid out. The reference is good only until the viewer closes, so a test that closes it has
    // to call this again.
    TfrmLogView& OpenLog() {
        QTest::keyClick(window.get(), Qt::Key_F4);
        TfrmLogView* log = Log();
        EXPECT_NE(log, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(log));
        return *log;
    }

    void Type(const QString& keys) {
        for (QChar key : keys) {
            // An equals sign stands for the number pad's Enter, so "2+3=" becomes 2, +, 3, Enter.
            // Other characters go out by their Latin-1 code and must therefore exist in Latin-1.
            if (key == u'=') QTest::keyClick(window.get(), Qt::Key_Enter, Qt::KeypadModifier);
            else QTest::keyClick(window.get(), key.toLatin1(), Qt::KeypadModifier);
        }
    }

    std::string LogPath() const { return m_paths->Get(PathKind::TapeLogFile); }
    // Line breaks are written exactly as given, so callers spell out CR LF themselves. A failing
    // ASSERT leaves only this helper; the test is marked as failed but runs on.
    void WriteLog(const QString& text) { ASSERT_TRUE(WriteFileAtomically(LogPath(), QStringToSjis(text))); }
    // A file that is gone reads as "<missing>", which keeps it apart from one that exists and is
    // empty. DeletingAllAsksFirst depends on that difference.
    QString ReadLog() const { return SjisToQString(ReadWholeFile(LogPath()).value_or("<missing>")); }
    // The lines as the viewer holds them, LF between.
    static QString Shown(const TfrmLogView& log) {
        QStringList lines;
        for (int i = 0; i < log.TextArea().LineCount(); ++i) lines << SjisToQString(log.TextArea().Line(i));
        return lines.join(u'\n');
    }

    CalculatorMenus* menus = nullptr;
};

TEST_F(LogWindowTest, ShowsTheFileFollowedByTheTapeNotYetInIt) {
    // The last line has no line break, yet the tape must start on a line of its own instead of
    // running on behind "old 2".
    WriteLog(u"old 1\r\nold 2"_qs);
    OpenProgram();
    Type(u"2+3="_qs);
    TfrmLogView& log = OpenLog();
    EXPECT_EQ(log.windowTitle(), u"ログ表示 :F4"_qs);
    const QStringList lines = Shown(log).split(u'\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], u"old 1"_qs);
    EXPECT_EQ(lines[1], u"old 2"_qs);
    EXPECT_TRUE(lines[2].startsWith(u"2 ＋"_qs)) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith(u"3 ＝"_qs)) << lines[3].toStdString();
    EXPECT_EQ(log.TextArea().verticalScrollBar()->value(), log.TextArea().verticalScrollBar()->maximum())
        << "the end is in view";
}

TEST_F(LogWindowTest, ASelectionIsTakenAsShiftJisTextWithCrLf) {
    WriteLog(u"1,000 ＋　 　\r\n2,000 ＝　 　\r\n"_qs);
    OpenProgram();
    TfrmLogView& log = OpenLog();
    EXPECT_FALSE(log.TextArea().HasSelection());
    QTest::keyClick(&log.TextArea(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(log.TextArea().HasSelection());
    // The file's last line break and the one the viewer adds after the file leave an empty line.
    EXPECT_EQ(SjisToQString(log.TextArea().SelectedText()), u"1,000 ＋　 　\r\n2,000 ＝　 　\r\n"_qs);
}

TEST_F(LogWindowTest, AnEmptyLogAndTapeShowNothingAndTheFileIsCreated) {
    OpenProgram();
    TfrmLogView& log = OpenLog();
    EXPECT_EQ(Shown(log), QString());
    EXPECT_TRUE(FileExists(LogPath()));
    EXPECT_EQ(log.Status().PanelText(0), u"ログ保存:ON"_qs);
    EXPECT_EQ(log.Status().PanelText(1), u"ファイルサイズ：0KB"_qs);
}

TEST_F(LogWindowTest, ReloadWithF5InTheViewerOrOnTheCalculatorShowsWhatWasAdded) {
    OpenProgram();
    TfrmLogView& log = OpenLog();
    // The file changes behind the open viewer, which has to read it again on F5. The second round
    // sends F5 to the calculator window and expects the same effect in the viewer.
    WriteLog(u"added\r\n"_qs);
    QTest::keyClick(&log.TextArea(), Qt::Key_F5);
    EXPECT_TRUE(Shown(log).startsWith(u"added"_qs));
    WriteLog(u"again\r\n"_qs);
    QTest::keyClick(window.get(), Qt::Key_F5);
    EXPECT_TRUE(Shown(log).startsWith(u"again"_qs));
}

TEST_F(LogWindowTest, DeletingTheOlderHalfKeepsTheNewerLinesWhole) {
    // Five lines do not halve evenly: two go and three stay. In Shift-JIS each takes 6 bytes, so
    // the middle, byte 15 of 30, falls inside the third line, which must survive whole.
    WriteLog(u"1 ＋\r\n2 ＋\r\n3 ＋\r\n4 ＋\r\n5 ＝\r\n"_qs);
    OpenProgram();
    TfrmLogView& log = OpenLog();
    log.DeleteOlderHalf();
    EXPECT_EQ(ReadLog(), u"3 ＋\r\n4 ＋\r\n5 ＝\r\n"_qs);
    EXPECT_TRUE(Shown(log).startsWith(u"3 ＋"_qs));
}

TEST_F(LogWindowTest, DeletingAllAsksFirst) {
    WriteLog(u"kept\r\n"_qs);
    OpenProgram();
    TfrmLogView& log = OpenLog();
    // With "no" as the answer the question is put once and the file keeps its line. The second
    // call, answered "yes", empties the file and also the viewer, without a reload in between.
    questions.answer = false;
    log.DeleteAll();
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(SjisToQString(questions.asked[0]), u"保存済みのログを全て削除します。よろしいですか？"_qs);
    EXPECT_EQ(ReadLog(), u"kept\r\n"_qs);
    questions.answer = true;
    log.DeleteAll();
    EXPECT_EQ(ReadLog(), QString());
    EXPECT_EQ(Shown(log), QString());
}

TEST_F(LogWindowTest, F4AndEscapeCloseTheViewer) {
    OpenProgram();
    for (Qt::Key key : {Qt::Key_F4, Qt::Key_Escape}) {
        TfrmLogView& log = OpenLog();
        QTest::keyClick(&log.TextArea(), key);
        // One pass of the event loop also carries out deferred deletions, so a viewer that is
        // closed but not yet destroyed is not found by Log().
        QTest::qWait(0);
        EXPECT_EQ(Log(), nullptr) << key;
    }
}

TEST_F(LogWindowTest, TheKeepLogSwitchIsWrittenAtOnceAndTheFontSizeAtClosing) {
    SettingsFile settings;
    settings.Open(m_paths->Get(PathKind::SettingsFile));
    settings.Write(settings::kLogFontSize, 15);
    // The odd size has to be on disk before the program starts and reads its own settings.
    settings.Flush();
    OpenProgram();
    TfrmLogView& log = OpenLog();
    EXPECT_EQ(log.FontSize(), 12) << "an unknown size falls back to 12";
    log.SetKeepLog(false);
    EXPECT_FALSE(state->Settings().Read(settings::kLogHozon));
    EXPECT_EQ(log.Status().PanelText(0), u"ログ保存:OFF"_qs);
    log.SetFontSize(20);
    log.close();
    QTest::qWait(0);
    // A second SettingsFile reads the stored file afresh, so this checks what the next start would
    // find, not what the running program holds in memory.
    SettingsFile stored;
    stored.Open(m_paths->Get(PathKind::SettingsFile));
    EXPECT_EQ(stored.Read(settings::kLogFontSize), 20);
}

TEST_F(LogWindowTest, TheLogAndTheSelectionAreExportedAsCsvAndHtml) {
    // The memo line holds a comma and quotes, which forces CSV quoting: the field is put in quotes
    // and each inner quote is doubled. The numbers lose their thousands separators, so 1,000
    // becomes 1000.
    WriteLog(u"メモ, \"見積\"\r\n1,000 －　 　\r\n300 ＝　 　\r\n"_qs);
    OpenProgram();
    Type(u"2+3="_qs);
    TfrmLogView& log = OpenLog();
    QTemporaryDir files;

    const QString csv = QString::fromUtf8(RunExport(log, "ExportCsv", files.filePath(u"log.csv"_qs)).written);
    EXPECT_TRUE(csv.startsWith(kExportCsvHeader + u"1,\"メモ, \"\"見積\"\"\",,\r\n2,1000,－,\r\n3,300,＝,\r\n"_qs))
        << csv.toStdString();
    EXPECT_TRUE(csv.contains(u",2,＋,\r\n"_qs)) << "the tape not yet in the file follows";

    QTest::keyClick(&log.TextArea(), Qt::Key_A, Qt::ControlModifier);
    const QStringList rows = PageRows(RunExport(log, "ExportSelectionHtml", files.filePath(u"log.html"_qs)).written);
    ASSERT_GE(rows.size(), 3);
    EXPECT_EQ(rows[0], u"1:メモ, \"見積\""_qs);
    // The operator on the line above decides: 1,000 － makes the 300 on the next line a subtracted
    // number.
    EXPECT_EQ(rows[2], u"3:|300| ＝　 　"_qs) << "subtracted, red";
}

TEST_F(LogWindowTest, APartSelectionExportsTheWholeLinesItTouches) {
    WriteLog(u"memo\r\n1,000 －　 　\r\n300 ＝　 　\r\n400 ＋　 　"_qs);
    OpenProgram();
    TfrmLogView& log = OpenLog();
    QWidget* text = log.TextArea().viewport();
    const int lineHeight = log.TextArea().fontMetrics().height();
    // The click heights below count from the top of the view, so they hit the intended lines only
    // while nothing is scrolled. With a line height of 20, the clicks land at 30 and 50, halfway
    // down the second and third lines.
    ASSERT_EQ(log.TextArea().TopLine(), 0) << "every line in view";
    // From inside the second line to inside the third.
    QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(text->width() - 30, lineHeight + lineHeight / 2));
    QTest::mouseClick(text, Qt::LeftButton, Qt::ShiftModifier, QPoint(text->width() - 30, 2 * lineHeight + lineHeight / 2));
    ASSERT_TRUE(log.TextArea().HasSelection());
    QTemporaryDir files;
    const QString csv =
        QString::fromUtf8(RunExport(log, "ExportSelectionCsv", files.filePath(u"part.csv"_qs)).written);
    // Rows keep their line numbers from the whole log, 2 and 3, and do not start again at 1.
    EXPECT_EQ(csv, kExportCsvHeader + u"2,1000,－,\r\n3,300,＝,\r\n"_qs);
}

}  // namespace
}  // namespace nubra::testing
