// The lines of an export of the tape or of the operation log, in the columns a spreadsheet
// takes and with what the printed page shows, UTF-8.
//
// Columns of a line:
//  - line number: the tape index; for the log, the line's number in the log viewer's text;
//  - number: the tape's number column without thousands separators, its digits and sign
//    exactly as the tape shows them; a line that holds text instead (a setting, a note of a
//    recalculation, the date "[2024/03/05 07:08:09]") has that text here, a line with neither
//    (a separator, C, MC) nothing;
//  - operator mark: the mark column and the labels the tape prints around the number, blanks
//    trimmed and one space between ("＋", "＊+", "…TAX", "…TAX -", "C ◆Ｍ", "="); empty for
//    a line without mark;
//  - marker: "同" a line the check found equal, "‥" a setting or reference line, "<<" a line
//    of a recalculation, else empty.
// The log file holds rendered text only, so a log line is read back into the same parts by the
// marks and markers the tape writes; a line that none of them fits (a note, the end-of-run
// "On") stands whole in the number column as text. Its red colour and its style come from
// what the read-back mark and marker say, under the same two-colour rule as the tape window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tape/tape.h"

namespace nubra {

enum class ExportLineStyle {
    Plain,
    Separator,      // the empty first line of a calculation
    Setting,        // a setting or reference line ("‥")
    Recalculation,  // a line a recalculation wrote ("<<")
    DateTime,
};

struct ExportLine {
    int lineNumber = 0;
    std::string number;
    std::string mark;
    std::string marker;
    // The line as the tape shows it, in three parts; the two-colour view draws the middle red.
    std::string shownBefore;
    std::string shownNumber;
    std::string shownAfter;
    ExportLineStyle style = ExportLineStyle::Plain;
    bool red = false;  // a subtracted amount in the two-colour view

    std::string Shown() const { return shownBefore + shownNumber + shownAfter; }
};

// The tape lines first..last (clamped to the lines after index 0).
std::vector<ExportLine> TapeExportLines(const Tape& tape, int first, int last, int makerStyle);
// Every line of the log viewer's text (Shift-JIS, CR LF or LF between lines; a line break at
// the very end starts no line), numbered from firstLineNumber.
std::vector<ExportLine> LogExportLines(std::string_view text, int firstLineNumber = 1);

}  // namespace nubra
