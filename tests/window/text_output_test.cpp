// Printing and saving as a paper roll: a printed PDF read back with pdftotext shows four
// columns and the page number of each page; saved files hold the column lines in Shift-JIS or
// UTF-8 with CR LF.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/qt_text.h"
#include "shell/ui/text_output.h"

namespace nubra {
namespace {

// "1 ＋", "2 ＋", ... as the log shows them, CR LF between.
std::string NumberedLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        if (i > 1) text += "\r\n";
        text += std::to_string(i) + QStringToSjis(u" ＋"_qs);
    }
    return text;
}

QString PdfText(const QString& pdf) {
    QProcess reader;
    reader.start(u"pdftotext"_qs, {u"-layout"_qs, pdf, u"-"_qs});
    if (!reader.waitForFinished(30000)) return {};
    return QString::fromUtf8(reader.readAllStandardOutput());
}

TEST(TextOutputTest, APrintedRollShowsFourColumnsAndThePageNumbers) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"roll.pdf"_qs);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // 300 lines: page 1 holds 4 × 69 = 276, page 2 the remaining 24.
    const std::vector<std::string> lines = RollPaperLines(NumberedLines(300), LineTrim::Leading);
    EXPECT_EQ(PaintRollPaper(printer, lines), 2);

    const QString text = PdfText(pdf);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext read nothing";
    const QStringList pages = text.split(u'\f');
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(u"P.1"_qs));
    EXPECT_TRUE(pages[1].contains(u"P.2"_qs));
    // The first row of page 1 holds lines 1, 70, 139 and 208 side by side.
    const QStringList rows = pages[0].split(u'\n', Qt::SkipEmptyParts);
    const auto firstRow = std::find_if(rows.begin(), rows.end(), [](const QString& row) {
        return row.contains(u"1 ＋"_qs) && row.contains(u"70 ＋"_qs);
    });
    ASSERT_NE(firstRow, rows.end()) << text.left(600).toStdString();
    const QStringList columns = firstRow->simplified().split(u"＋"_qs, Qt::SkipEmptyParts);
    ASSERT_EQ(columns.size(), 4) << firstRow->toStdString();
    EXPECT_EQ(columns[0].trimmed(), u"1"_qs);
    EXPECT_EQ(columns[1].trimmed(), u"70"_qs);
    EXPECT_EQ(columns[2].trimmed(), u"139"_qs);
    EXPECT_EQ(columns[3].trimmed(), u"208"_qs);
    EXPECT_TRUE(pages[1].contains(u"300 ＋"_qs));
    EXPECT_FALSE(pages[1].contains(u"276 ＋"_qs));
}

TEST(TextOutputTest, SavedFilesHoldTheColumnInShiftJisOrUtf8) {
    QTemporaryDir dir;
    const std::vector<std::string> lines = RollPaperLines(QStringToSjis(u"1,000 ＋\r\n検算"_qs), LineTrim::Leading);
    const QString sjisPath = dir.filePath(u"sjis.txt"_qs);
    const QString utf8Path = dir.filePath(u"utf8.txt"_qs);
    ASSERT_TRUE(SaveRollPaper(sjisPath, lines, false));
    ASSERT_TRUE(SaveRollPaper(utf8Path, lines, true));
    QFile sjis(sjisPath);
    QFile utf8(utf8Path);
    ASSERT_TRUE(sjis.open(QIODevice::ReadOnly) && utf8.open(QIODevice::ReadOnly));
    const QByteArray sjisBytes = sjis.readAll();
    EXPECT_EQ(sjisBytes.size(), 64);  // two 30-byte lines, each with CR LF
    EXPECT_EQ(SjisToQString(sjisBytes.toStdString()),
              QString(22, u' ') + u"1,000 ＋\r\n"_qs + QString(26, u' ') + u"検算\r\n"_qs);
    EXPECT_EQ(QString::fromUtf8(utf8.readAll()), SjisToQString(sjisBytes.toStdString()));
    EXPECT_FALSE(SaveRollPaper(dir.filePath(u"missing/folder/x.txt"_qs), lines, false));
}

}  // namespace
}  // namespace nubra
