// Exporting from the tape window and the log viewer, opened through the calculator's real
// menus: each menu item asks for a file through the save dialog and writes the CSV or the
// HTML page of the whole tape or log, or of the calculation or the selection.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <QXmlStreamReader>

#include "platform/file_ops.h"
#include "platform/qt_text.h"
#include "shell/log_window/log_text_view.h"
#include "shell/log_window/log_window.h"
#include "shell/log_window/log_window_plug.h"
#include "shell/menus/calculator_menus.h"
#include "shell/tape_window/tape_grid_view.h"
#include "shell/tape_window/tape_window.h"
#include "shell/tape_window/tape_window_plug.h"
#include "shell/windows/window_kinds.h"
#include "tests/window/window_fixture.h"

namespace nubra::testing {
namespace {

// The column titles each CSV export begins with, line end included, so a test can append the
// expected rows directly.
const QString kHeader = u"番号,数値,記号,マーク\r\n"_qs;

// A test plugs the windows in with OpenProgram, puts something on the tape or into the log file,
// opens one window and hands it to RunExport, which gives back the written bytes for comparison.
class ExportMenusTest : public WindowTest {
protected:
    void OpenProgram() {
        Open(true, [this](TfrmMain& main) {
            menus = &InstallCalculatorMenus(main);
            PlugTapeWindow(*menus, main);
            PlugLogWindow(*menus, main);
        });
    }

    // The registry call toggles, so calling this a second time in one test would close the window
    // again. The checks are EXPECT because an ASSERT cannot be used in a function that returns a
    // value.
    TfrmKenzan& OpenTape() {
        menus->Registry().ToggleWindow(window::kTape, false);
        auto* tape = window->findChild<TfrmKenzan*>();
        EXPECT_NE(tape, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tape));
        return *tape;
    }

    // Goes through the F4 key on the calculator instead of the registry, so the key's route to the
    // viewer is exercised too.
    TfrmLogView& OpenLog() {
        QTest::keyClick(window.get(), Qt::Key_F4);
        auto* log = window->findChild<TfrmLogView*>();
        EXPECT_NE(log, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(log));
        return *log;
    }

    // Number-pad keys on the calculator; "=" is Enter.
    void Type(const QString& keys) {
        // Each character becomes one key press with toLatin1, which yields 0 outside Latin-1, so
        // keys must be plain digits, signs and points.
        for (QChar key : keys) {
            if (key == u'=') QTest::keyClick(window.get(), Qt::Key_Enter, Qt::KeypadModifier);
            else QTest::keyClick(window.get(), key.toLatin1(), Qt::KeypadModifier);
        }
    }

    // Runs the menu item with the save dialog answered by a file in the test folder (or
    // cancelled) and returns what was written, empty when nothing was.
    QByteArray RunExport(QWidget& owner, const char* item, const QString& fileName, bool cancel = false) {
        // The item is looked up by object name under its own window, because the tape window and
        // the log viewer both have an "ExportCsv".
        QAction* action = owner.findChild<QAction*>(QString::fromLatin1(item));
        EXPECT_NE(action, nullptr) << item;
        if (!action) return {};
        const QString path = m_files.filePath(fileName);
        // The trigger below does not return while the modal dialog is open, so the answer has to
        // be scheduled beforehand. The timer ticks inside the dialog's event loop, every 10 ms,
        // until the dialog is the active modal widget.
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            // Stopped before answering, so another tick cannot answer the same dialog twice.
            answer.stop();
            // Recorded before the cancel branch, so a cancelled run can still prove that the
            // dialog appeared.
            dialogCaption = dialog->windowTitle();
            dialogFilters = dialog->nameFilters();
            if (cancel) {
                dialog->reject();
                return;
            }
            dialog->selectFile(path);
            // QFileDialog's own accept is protected. Calling it through the base class is allowed
            // and still runs the override, since it is virtual.
            static_cast<QDialog*>(dialog)->accept();
        });
        answer.start();
        action->trigger();
        answer.stop();
        QFile file(path);
        // A missing file and an empty one give the same result; a test that must tell them apart
        // checks for the file itself.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The text of each table row of the page, which must parse as XML; the red parts after "|".
    static QStringList PageRows(const QByteArray& html) {
        // Text is collected from the start of a table row to its end, so a row of "2:" followed by
        // 200 in a red span comes out as "2:|200|".
        QXmlStreamReader xml(html);
        QStringList rows;
        QString row;
        bool inRed = false;
        // The reader also reports the end after a parse error, so a malformed page leaves the loop
        // and is caught by the hasError check.
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"tr") row.clear();
            if (xml.isStartElement() && xml.name() == u"span") inRed = xml.attributes().value(u"class"_qs) == u"red";
            if (xml.isEndElement() && xml.name() == u"span") inRed = false;
            if (xml.isCharacters()) row += inRed ? u"|"_qs + xml.text().toString() + u"|"_qs : xml.text().toString();
            if (xml.isEndElement() && xml.name() == u"tr") rows << row;
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        return rows;
    }

    // Call this before the viewer opens, so the text is there to be read. A failed ASSERT here
    // leaves only this helper, not the calling test.
    void WriteLog(const QString& text) {
        ASSERT_TRUE(WriteFileAtomically(m_paths->Get(PathKind::TapeLogFile), QStringToSjis(text)));
    }

    // Null until OpenProgram has run; OpenTape depends on it.
    CalculatorMenus* menus = nullptr;
    QTemporaryDir m_files;
    QString dialogCaption;
    QStringList dialogFilters;
};

TEST_F(ExportMenusTest, TheTapeWindowExportsTheWholeTapeAsCsvAndHtml) {
    OpenProgram();
    Type(u"1234.5-200+50="_qs);
    TfrmKenzan& tape = OpenTape();

    const QString csv = QString::fromUtf8(RunExport(tape, "ExportCsv", u"tape.csv"_qs));
    EXPECT_EQ(dialogCaption, u"CSV形式で書き出し"_qs);
    EXPECT_EQ(dialogFilters, QStringList{u"CSVファイル(*.csv)"_qs});
    EXPECT_TRUE(csv.startsWith(kHeader + u"1,1234.5,－,\r\n2,200,＋,\r\n3,50,＝,\r\n4,1084.5,"_qs)) << csv.toStdString();

    const QByteArray html = RunExport(tape, "ExportHtml", u"tape.html"_qs);
    EXPECT_EQ(dialogFilters, QStringList{u"HTMLファイル(*.html *.htm)"_qs});
    const QStringList rows = PageRows(html);
    ASSERT_GE(rows.size(), 4);
    EXPECT_EQ(rows[0], u"1:1,234.5 －　 　"_qs);
    EXPECT_EQ(rows[1], u"2:|200| ＋　 　"_qs) << "subtracted, red";
    EXPECT_TRUE(html.contains("<title>" + u"テープ"_qs.toUtf8()));
}

TEST_F(ExportMenusTest, TheTapeWindowExportsTheCalculationOfTheCursorLine) {
    OpenProgram();
    Type(u"2+3=7*8="_qs);
    TfrmKenzan& tape = OpenTape();
    const int rowHeight = tape.Grid().Grid().RowHeight();
    // The second calculation begins after the first one's total and the separator.
    const std::vector<TapeViewRow> shown = tape.VisibleRows();
    // The line is searched for by its text, so the test does not depend on how many rows the first
    // calculation takes.
    const auto line = std::find_if(shown.begin(), shown.end(),
                                   [](const TapeViewRow& row) { return SjisToQString(row.text).startsWith(u"7 "_qs); });
    ASSERT_NE(line, shown.end());
    // Rows count from 1 here, and the click lands in the middle of the row: row 4 at a height of
    // 20 gives y = 60 + 10 = 70.
    const int row = static_cast<int>(line - shown.begin()) + 1;
    QTest::mouseClick(&tape.Grid(), Qt::LeftButton, {}, QPoint(40, rowHeight * (row - 1) + rowHeight / 2));

    const QString csv = QString::fromUtf8(RunExport(tape, "ExportSelectionCsv", u"calculation.csv"_qs));
    const QStringList lines = csv.split(u"\r\n"_qs, Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3) << csv.toStdString();
    EXPECT_EQ(lines[0] + u"\r\n"_qs, kHeader);
    // The exported numbers are the lines' own numbers on the tape; they do not restart at 1 for a
    // partial export.
    EXPECT_EQ(lines[1], QString::number(line->index) + u",7,×,"_qs);
    EXPECT_EQ(lines[2], QString::number(line->index + 1) + u",8,＝,"_qs);
    EXPECT_FALSE(csv.contains(u",2,＋,"_qs)) << "the first calculation stays out";
}

TEST_F(ExportMenusTest, ACancelledDialogWritesNothing) {
    OpenProgram();
    Type(u"2+3="_qs);
    TfrmKenzan& tape = OpenTape();
    EXPECT_TRUE(RunExport(tape, "ExportCsv", u"never.csv"_qs, true).isEmpty());
    EXPECT_EQ(dialogCaption, u"CSV形式で書き出し"_qs) << "the dialog was shown";
    EXPECT_FALSE(QFile::exists(m_files.filePath(u"never.csv"_qs)));
}

TEST_F(ExportMenusTest, TheLogViewerExportsTheLogAndTheSelection) {
    // The first line holds both a comma and quotes, the characters that force quoting in CSV.
    WriteLog(u"メモ, \"見積\"\r\n1,000 －　 　\r\n300 ＝　 　\r\n"_qs);
    OpenProgram();
    Type(u"2+3="_qs);
    TfrmLogView& log = OpenLog();

    const QString csv = QString::fromUtf8(RunExport(log, "ExportCsv", u"log.csv"_qs));
    // A line without a number goes whole into the value column, enclosed in quotes with its inner
    // quotes doubled, and leaves the other columns empty. 1,000 loses its separator.
    EXPECT_TRUE(csv.startsWith(kHeader + u"1,\"メモ, \"\"見積\"\"\",,\r\n2,1000,－,\r\n3,300,＝,\r\n"_qs))
        << csv.toStdString();
    EXPECT_TRUE(csv.contains(u",2,＋,\r\n"_qs)) << "the tape not yet in the file follows";

    QTest::keyClick(&log.TextArea(), Qt::Key_A, Qt::ControlModifier);
    const QStringList rows = PageRows(RunExport(log, "ExportSelectionHtml", u"log.html"_qs));
    ASSERT_GE(rows.size(), 3);
    EXPECT_EQ(rows[0], u"1:メモ, \"見積\""_qs);
    EXPECT_EQ(rows[2], u"3:|300| ＝　 　"_qs) << "subtracted, red";
}

}  // namespace
}  // namespace nubra::testing
