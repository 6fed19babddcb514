// The files an export writes, from its lines (tape/export_lines.h), UTF-8 without a byte
// order mark.
//  - CSV: a header row, then one row a line with the columns line number, number, operator
//    mark and marker; CR LF after every row; a field with a comma, a double quote or a line
//    break is quoted and its quotes doubled, any other field stands bare.
//  - HTML: a printable page of paper tape, markup that an XML parser reads as well (XHTML):
//    the lines right-aligned under their numbers as in the tape window, subtracted amounts red
//    as in its two-colour view, setting lines and the lines of a recalculation shaded, dates
//    and separators as on the tape.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tape/export_lines.h"

namespace nubra {

std::string ExportCsv(const std::vector<ExportLine>& lines);
// title (UTF-8) heads the page and names it.
std::string ExportHtml(const std::vector<ExportLine>& lines, std::string_view title);

// One CSV field as it is written.
std::string CsvField(std::string_view text);

}  // namespace nubra
