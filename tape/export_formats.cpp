#include "tape/export_formats.h"

#include <initializer_list>

namespace nubra {
namespace {

constexpr std::string_view kRowEnd = "\r\n";
// UTF-8 bytes, as the files are written: this library's narrow literals are Shift-JIS.
constexpr std::string_view kCsvHeader =
    "\xE7\x95\xAA\xE5\x8F\xB7,"              // 番号
    "\xE6\x95\xB0\xE5\x80\xA4,"              // 数値
    "\xE8\xA8\x98\xE5\x8F\xB7,"              // 記号
    "\xE3\x83\x9E\xE3\x83\xBC\xE3\x82\xAF";  // マーク

// The page is laid out like a roll of paper: one narrow column in a fixed-pitch face, the
// numbers of the lines in grey at its left; on paper it keeps its colours.
constexpr std::string_view kStyleSheet =
    "body{font-family:monospace;margin:1em}"
    "h1{font-size:1em;font-weight:normal}"
    "table.tape{border-collapse:collapse;border-left:1px solid #ccc;border-right:1px solid #ccc}"
    "td{padding:0 0.5em;white-space:pre}"
    "td.no{color:#888;text-align:right}"
    "td.line{text-align:right;min-width:22ch}"
    "tr.setting td.line{background:#ffffe1}"
    "tr.recalc td.line{background:#eef3ff}"
    "tr.date td.line{color:#555}"
    ".red{color:#e00000}"
    "@media print{body{margin:0}*{-webkit-print-color-adjust:exact;print-color-adjust:exact}}";

std::string_view RowClass(ExportLineStyle style) {
    switch (style) {
        case ExportLineStyle::Separator:
            return "separator";
        case ExportLineStyle::Setting:
            return "setting";
        case ExportLineStyle::Recalculation:
            return "recalc";
        case ExportLineStyle::DateTime:
            return "date";
        case ExportLineStyle::Plain:
            break;
    }
    return "plain";
}

// Text for element content and attribute values. Control characters, which XML does not
// allow, become blanks.
std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += static_cast<unsigned char>(c) < 0x20 && c != '\t' ? ' ' : c;
        }
    }
    return out;
}

std::string HtmlRow(const ExportLine& line) {
    std::string row = "<tr class=\"" + std::string(RowClass(line.style)) + "\"><td class=\"no\">" +
                      std::to_string(line.lineNumber) + ":</td><td class=\"line\">" +
                      Escaped(line.shownBefore);
    if (line.red && !line.shownNumber.empty()) {
        row += "<span class=\"red\">" + Escaped(line.shownNumber) + "</span>";
    } else {
        row += Escaped(line.shownNumber);
    }
    row += Escaped(line.shownAfter) + "</td></tr>\n";
    return row;
}

void AppendCsvRow(std::string& csv, std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) csv += ',';
        csv += CsvField(field);
        first = false;
    }
    csv += kRowEnd;
}

}  // namespace

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

std::string ExportCsv(const std::vector<ExportLine>& lines) {
    std::string csv(kCsvHeader);
    csv += kRowEnd;
    for (const ExportLine& line : lines) {
        AppendCsvRow(csv, {std::to_string(line.lineNumber), line.number, line.mark, line.marker});
    }
    return csv;
}

std::string ExportHtml(const std::vector<ExportLine>& lines, std::string_view title) {
    std::string html =
        "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"ja\" "
        "xml:lang=\"ja\">\n"
        "<head>\n<meta charset=\"utf-8\"/>\n<title>" +
        Escaped(title) + "</title>\n<style>" + std::string(kStyleSheet) +
        "</style>\n</head>\n<body>\n<h1>" + Escaped(title) + "</h1>\n<table class=\"tape\">\n";
    for (const ExportLine& line : lines) html += HtmlRow(line);
    html += "</table>\n</body>\n</html>\n";
    return html;
}

}  // namespace nubra
