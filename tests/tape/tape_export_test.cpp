// Exports of the tape and of the log: the columns of every kind of line, the read-back of log
// text into the same columns, the two-colour rule, CSV quoting and the HTML rows.
#include <gtest/gtest.h>

#include "decimal/selectors.h"
#include "tape/export_formats.h"
#include "tape/export_lines.h"
#include "tape/line_render.h"
#include "tape/log_view_text.h"
#include "tests/platform/utf8_literal.h"
#include "tests/tape/export_fixture.h"

namespace nubra {
namespace {

using test::Utf8;

// The columns one exported line must have. The texts are u8 literals, because narrow literals here
// are Shift-JIS, and go through Utf8 before they are compared. The number has no thousands
// separators: 1,234.5 on the tape is expected as 1234.5.
struct Row {
    int lineNumber;
    std::u8string_view number;
    std::u8string_view mark;
    std::u8string_view marker;
    ExportLineStyle style;
    bool red;
};

// The fixture tape's lines 1 to 15 as exported.
const Row kFixtureRows[] = {
    {1, u8"1234.5", u8"＋", u8"", ExportLineStyle::Plain, false},
    {2, u8"200", u8"－", u8"", ExportLineStyle::Plain, false},
    {3, u8"50", u8"＝", u8"同", ExportLineStyle::Plain, true},
    {4, u8"1084.5", u8"＊+", u8"", ExportLineStyle::Plain, false},
    {5, u8"", u8"", u8"", ExportLineStyle::Separator, false},
    {6, u8"DIGIT:12 >>", u8"", u8"‥", ExportLineStyle::Setting, false},
    {7, u8"検算機能:ON >>", u8"", u8"‥", ExportLineStyle::Setting, false},
    {8, u8"ｸﾞﾗﾝﾄﾞﾄｰﾀﾙ:ON >>", u8"", u8"‥", ExportLineStyle::Setting, false},
    {9, u8"-------再計算------", u8"", u8"<<", ExportLineStyle::Recalculation, false},
    {10, u8"1000", u8"＋", u8"<<", ExportLineStyle::Recalculation, false},
    {11, u8"80", u8"…TAX -", u8"‥", ExportLineStyle::Setting, true},
    {12, u8"", u8"C ◆Ｍ", u8"‥", ExportLineStyle::Setting, false},
    {13, u8"[2024/03/05 07:08:09]", u8"", u8"", ExportLineStyle::DateTime, false},
    {14, u8"-12345", u8"＊", u8"", ExportLineStyle::Plain, false},
    {15, u8"say \"1,2\" <a&b>", u8"", u8"‥", ExportLineStyle::Setting, false},
};

// Checks the columns only, not the shown text. The size check must come first, since the loop
// indexes both lists with the same i. A failing ASSERT leaves just this helper, so a caller that
// indexes the lines itself needs its own size check.
void ExpectRows(const std::vector<ExportLine>& lines, std::span<const Row> rows, const char* what) {
    ASSERT_EQ(lines.size(), rows.size()) << what;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const ExportLine& line = lines[i];
        SCOPED_TRACE(std::string(what) + ", line " + std::to_string(row.lineNumber));
        EXPECT_EQ(line.lineNumber, row.lineNumber);
        EXPECT_EQ(line.number, Utf8(row.number));
        EXPECT_EQ(line.mark, Utf8(row.mark));
        EXPECT_EQ(line.marker, Utf8(row.marker));
        EXPECT_EQ(line.style, row.style);
        EXPECT_EQ(line.red, row.red);
    }
}

TEST(TapeExport, EveryKindOfLineGetsItsColumns) {
    const Tape tape = test::ExportFixtureTape();
    ExpectRows(TapeExportLines(tape, 1, tape.LastIndex(), kMakerSharp), kFixtureRows, "tape");
}

// Ties the export to the tape window's renderer: what Shown gives must equal RenderLine's
// Shift-JIS text turned into UTF-8. The range starts at 0 but that index is not exported, so the
// tape line is looked up by lineNumber and not by a loop count.
TEST(TapeExport, TheShownLineIsTheTapeWindowsLineInUtf8) {
    const Tape tape = test::ExportFixtureTape();
    for (const int makerStyle : {kMakerSharp, kMakerCasio}) {
        for (const ExportLine& line : TapeExportLines(tape, 0, tape.LastIndex(), makerStyle)) {
            EXPECT_EQ(line.Shown(),
                      SjisToUtf8(RenderLine(tape.Line(line.lineNumber), makerStyle)).text)
                << "line " << line.lineNumber;
        }
    }
    // The red part is the number as the tape shows it, separators included.
    const std::vector<ExportLine> lines = TapeExportLines(tape, 3, 3, kMakerSharp);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].shownNumber, "50");
    EXPECT_EQ(TapeExportLines(tape, 1, 1, kMakerSharp)[0].shownNumber, "1,234.5");
}

TEST(TapeExport, ARangeStartsTheTwoColourRuleAfreshAndStaysInTheTape) {
    const Tape tape = test::ExportFixtureTape();
    const std::vector<ExportLine> fromThird = TapeExportLines(tape, 3, 4, kMakerSharp);
    ASSERT_EQ(fromThird.size(), 2u);
    EXPECT_FALSE(fromThird[0].red) << "the minus before it is not exported";
    EXPECT_EQ(TapeExportLines(tape, -5, 2, kMakerSharp).front().lineNumber, 1)
        << "index 0 is never exported";
    EXPECT_EQ(TapeExportLines(tape, 14, 99, kMakerSharp).size(), 2u);
    EXPECT_TRUE(TapeExportLines(tape, 9, 8, kMakerSharp).empty());
    EXPECT_TRUE(TapeExportLines(Tape(), 1, 10, kMakerSharp).empty());
}

// The separator takes index 0, which is not exported, so the clear line gets index 1. The stored
// code is the same in both calls; the maker style alone changes the mark.
TEST(TapeExport, TheCasioClearMarkIsExportedAsShown) {
    Tape tape;
    tape.Append("", kCodeSeparator, kKindSeparator);
    tape.Append("", opcode::kClear, kKindPlain);
    EXPECT_EQ(TapeExportLines(tape, 1, 1, kMakerCasio)[0].mark, Utf8(u8"ＡＣ"));
    EXPECT_EQ(TapeExportLines(tape, 1, 1, kMakerSharp)[0].mark, Utf8(u8"Ｃ"));
}

// The log holds the rendered lines only; reading them back gives the tape's own columns.
TEST(LogExport, TheLogOfATapeReadsBackIntoTheTapesColumns) {
    const Tape tape = test::ExportFixtureTape();
    for (const int makerStyle : {kMakerSharp, kMakerCasio}) {
        // The log text carries no codes or kinds, so LogExportLines has to find style, mark and
        // marker from the text itself. One table of expected rows serves both maker styles, as
        // none of the fixture's marks differs between them.
        const std::string text = LogViewerText("", tape, makerStyle);
        const std::vector<ExportLine> fromLog = LogExportLines(text);
        const std::vector<ExportLine> fromTape =
            TapeExportLines(tape, 1, tape.LastIndex(), makerStyle);
        ExpectRows(fromLog, kFixtureRows, "log");
        // ExpectRows returns here even after its own size check fails, so the sizes are checked
        // again before the loop indexes both lists.
        ASSERT_EQ(fromLog.size(), fromTape.size());
        for (std::size_t i = 0; i < fromLog.size(); ++i) {
            EXPECT_EQ(fromLog[i].shownBefore, fromTape[i].shownBefore) << i;
            EXPECT_EQ(fromLog[i].shownNumber, fromTape[i].shownNumber) << i;
            EXPECT_EQ(fromLog[i].shownAfter, fromTape[i].shownAfter) << i;
        }
    }
}

TEST(LogExport, LinesNoMarkFitsAreTextAndEveryLineCounts) {
    // A lone LF ends a line just as CRLF does, so On and C are two lines, and the last CRLF adds
    // no seventh. An empty line is Plain, while a single blank is a Separator. C alone is read as
    // a mark without a number.
    const std::string text = test::Sjis(u8"メモ, \"見積\"\r\n\r\n \r\nOn\nC\r\n1,000 ＋　 　\r\n");
    const Row rows[] = {
        {1, u8"メモ, \"見積\"", u8"", u8"", ExportLineStyle::Plain, false},
        {2, u8"", u8"", u8"", ExportLineStyle::Plain, false},
        {3, u8"", u8"", u8"", ExportLineStyle::Separator, false},
        {4, u8"On", u8"", u8"", ExportLineStyle::Plain, false},
        {5, u8"", u8"C", u8"", ExportLineStyle::Plain, false},
        {6, u8"1000", u8"＋", u8"", ExportLineStyle::Plain, false},
    };
    ExpectRows(LogExportLines(text), rows, "notes");
    EXPECT_TRUE(LogExportLines("").empty());
    // A selection keeps the numbers its lines have in the viewer.
    EXPECT_EQ(LogExportLines(text, 41).back().lineNumber, 46);
}

TEST(LogExport, TheTwoColourRuleFollowsTheReadBackMarks) {
    // 500 − then 200 =: the 200 is subtracted; a setting line between passes the state on.
    const std::string text = test::Sjis(
        u8"500 －　 　\r\nDIGIT:12 >>      ‥\r\n200 ＝　 　\r\n300 ＊　 　\r\n"
        u8"…TAX 1,080-　 　 ‥\r\n");
    const std::vector<ExportLine> lines = LogExportLines(text);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_FALSE(lines[0].red);
    EXPECT_FALSE(lines[1].red);
    // This equals line uses up the minus state that came through the setting line: it is red
    // itself, and the 300 after it is black again.
    EXPECT_TRUE(lines[2].red);
    EXPECT_FALSE(lines[3].red);
    EXPECT_TRUE(lines[4].red) << "a tax-excluded amount";
    EXPECT_EQ(lines[4].number, "1080");
    EXPECT_EQ(lines[4].shownNumber, "1,080");
}

// A comma, a quote, a CRLF or a lone LF puts the field in quotes; blanks at its ends do not.
// Quotes inside are doubled, so a field that is one quote is written as four: two around it and
// two for itself.
TEST(CsvExport, FieldsAreQuotedOnlyWhenTheyMustBe) {
    const struct {
        std::u8string_view text;
        std::u8string_view written;
    } cases[] = {
        {u8"1234.5", u8"1234.5"},
        {u8"", u8""},
        {u8"検算機能:ON >>", u8"検算機能:ON >>"},
        {u8"1,2", u8"\"1,2\""},
        {u8"say \"hi\"", u8"\"say \"\"hi\"\"\""},
        {u8"\"", u8"\"\"\"\""},
        {u8"two\r\nlines", u8"\"two\r\nlines\""},
        {u8"line\nfeed", u8"\"line\nfeed\""},
        {u8" padded ", u8" padded "},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvField(Utf8(c.text)), Utf8(c.written)) << Utf8(c.text);
}

TEST(CsvExport, AHeaderRowThenOneRowALineWithCrLf) {
    const Tape tape = test::ExportFixtureTape();
    const std::string csv = ExportCsv(TapeExportLines(tape, 10, 15, kMakerSharp));
    EXPECT_EQ(csv, Utf8(u8"番号,数値,記号,マーク\r\n"
                        u8"10,1000,＋,<<\r\n"
                        u8"11,80,…TAX -,‥\r\n"
                        u8"12,,C ◆Ｍ,‥\r\n"
                        u8"13,[2024/03/05 07:08:09],,\r\n"
                        u8"14,-12345,＊,\r\n"
                        u8"15,\"say \"\"1,2\"\" <a&b>\",,‥\r\n"));
    EXPECT_EQ(ExportCsv({}), Utf8(u8"番号,数値,記号,マーク\r\n"));
}

// Looks for pieces of the page and does not compare it whole, so other markup may change freely.
// The red span holds the number alone: the mark after it and the TAX text before it stay outside.
// The title is escaped like the line text.
TEST(HtmlExport, RowsShowTheTapeWithRedAmountsAndEscapedText) {
    const Tape tape = test::ExportFixtureTape();
    const std::string html =
        ExportHtml(TapeExportLines(tape, 1, tape.LastIndex(), kMakerSharp), "Tape <1> & \"2\"");
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\""));
    EXPECT_NE(html.find("<meta charset=\"utf-8\"/>"), std::string::npos);
    EXPECT_NE(html.find("<title>Tape &lt;1&gt; &amp; &quot;2&quot;</title>"), std::string::npos);
    EXPECT_NE(html.find(Utf8(u8"<tr class=\"plain\"><td class=\"no\">3:</td><td class=\"line\">"
                             u8"<span class=\"red\">50</span> ＝　 同</td></tr>")),
              std::string::npos);
    EXPECT_NE(
        html.find(Utf8(u8"<td class=\"line\">…TAX <span class=\"red\">80</span>-　 　 ‥</td>")),
        std::string::npos);
    EXPECT_NE(html.find(Utf8(u8"<tr class=\"setting\"><td class=\"no\">7:</td><td "
                             u8"class=\"line\">検算機能:ON &gt;&gt;")),
              std::string::npos);
    EXPECT_EQ(html.find("ON >>"), std::string::npos) << "'>' escaped";
    EXPECT_NE(html.find("say &quot;1,2&quot; &lt;a&amp;b&gt;"), std::string::npos);
    EXPECT_NE(html.find("<tr class=\"recalc\">"), std::string::npos);
    EXPECT_NE(html.find("<tr class=\"date\"><td class=\"no\">13:</td><td "
                        "class=\"line\">[2024/03/05 07:08:09]</td>"),
              std::string::npos);
    EXPECT_NE(
        html.find("<tr class=\"separator\"><td class=\"no\">5:</td><td class=\"line\"> </td>"),
        std::string::npos);
    EXPECT_TRUE(html.ends_with("</table>\n</body>\n</html>\n"));
}

TEST(HtmlExport, ControlCharactersXmlRefusesBecomeBlanks) {
    // The literals are split because a hex escape takes in all hex digits that follow it: unsplit,
    // the first one and its b would be read as the single character 0x1B. The tab stays, since XML
    // allows it.
    const std::string html = ExportHtml(LogExportLines("a\x01"
                                                       "b\x1F"
                                                       "c\tz"),
                                        "t");
    EXPECT_NE(html.find(">a b c\tz<"), std::string::npos);
}

}  // namespace
}  // namespace nubra
