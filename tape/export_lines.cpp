#include "tape/export_lines.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "platform/number_text.h"
#include "platform/sjis_codec.h"
#include "platform/sjis_text.h"
#include "tape/line_render.h"
#include "tape/tape_view.h"

namespace nubra {
namespace {

constexpr std::string_view kFullWidthSpace = "　";
constexpr std::size_t kMarkBytes = 5;  // every mark column is five bytes wide
constexpr std::string_view kSettingMarker = " ‥";
constexpr std::string_view kMatchedMarker = " 同";
constexpr std::string_view kRecalculationMarker = " <<";
constexpr std::string_view kSeparatorMarker = " ";
// Longest first, so that " " never takes the place of a longer marker.
constexpr std::string_view kMarkers[] = {kRecalculationMarker, kMatchedMarker, kSettingMarker,
                                         " 　", kSeparatorMarker};
constexpr std::string_view kTaxPrefix = "…TAX ";
constexpr std::string_view kPrefixes[] = {"= ", kTaxPrefix, "BASE ", "√ "};

std::string Utf8(std::string_view sjis) { return SjisToUtf8(sjis).text; }

// Whether text ends with tail on a character boundary (a trail byte never starts it).
bool EndsWithText(std::string_view text, std::string_view tail) {
    if (tail.empty() || tail.size() > text.size()) return false;
    const std::size_t position = text.size() - tail.size() + 1;
    return FindText(text, tail, position) == position;
}

// Blanks at both ends go, full-width ones included.
std::string_view TrimBlanks(std::string_view text) {
    while (true) {
        if (text.starts_with(' ')) {
            text.remove_prefix(1);
        } else if (text.starts_with(kFullWidthSpace)) {
            text.remove_prefix(kFullWidthSpace.size());
        } else {
            break;
        }
    }
    while (true) {
        if (text.ends_with(' ')) {
            text.remove_suffix(1);
        } else if (EndsWithText(text, kFullWidthSpace)) {
            text.remove_suffix(kFullWidthSpace.size());
        } else {
            break;
        }
    }
    return text;
}

std::string WithoutSeparators(std::string_view text) {
    std::string plain;
    for (char c : text) {
        if (c != ',') plain += c;
    }
    return plain;
}

// A number as the number column shows it, separators included ("-1,234.5").
bool IsShownNumber(std::string_view text) {
    const std::string plain = WithoutSeparators(text);
    return std::any_of(plain.begin(), plain.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           IsNumberText(plain);
}

// The number column's text for the number column of an export: a number loses its separators,
// a text stays as it is.
std::string NumberColumnText(std::string_view shown) {
    return Utf8(IsShownNumber(shown) ? WithoutSeparators(shown) : std::string(shown));
}

std::string JoinedMark(std::initializer_list<std::string_view> parts) {
    std::string joined;
    for (std::string_view part : parts) {
        const std::string_view trimmed = TrimBlanks(part);
        if (trimmed.empty()) continue;
        if (!joined.empty()) joined += ' ';
        joined += trimmed;
    }
    return Utf8(joined);
}

ExportLineStyle StyleOfTapeLine(const TapeLine& line) {
    if (line.code == kCodeSeparator) return ExportLineStyle::Separator;
    if (line.code == kCodeDateTime) return ExportLineStyle::DateTime;
    if (line.kind == kKindRecalcInfo || line.kind == kKindFirstRun)
        return ExportLineStyle::Recalculation;
    if (line.kind == kKindSetting) return ExportLineStyle::Setting;
    return ExportLineStyle::Plain;
}

// A rendered line taken apart again. The views point into the line.
struct ReadBackLine {
    std::string_view prefix;
    std::string_view number;  // a shown number, or the whole text of a text line
    std::string_view suffix;
    std::string_view mark;
    std::string_view marker;
    int code = kCodeUnmarkedText;  // as far as the mark tells it
};

std::string_view TakeMarker(std::string_view& rest) {
    for (std::string_view marker : kMarkers) {
        if (EndsWithText(rest, marker)) {
            rest.remove_suffix(marker.size());
            return marker;
        }
    }
    return {};
}

std::string_view TakeMark(std::string_view& rest, int& code) {
    if (rest.size() < kMarkBytes) return {};
    const std::string_view tail = rest.substr(rest.size() - kMarkBytes);
    const std::optional<int> marked = EndsWithText(rest, tail) ? CodeOfMark(tail) : std::nullopt;
    if (!marked) return {};
    code = *marked;
    rest.remove_suffix(kMarkBytes);
    return tail;
}

// The prefix, number and suffix of what is left before the mark; a text that is no number
// stays whole.
void TakeNumber(std::string_view rest, ReadBackLine& line) {
    std::string_view prefix;
    for (std::string_view candidate : kPrefixes) {
        if (rest.starts_with(candidate)) prefix = candidate;
    }
    const std::string_view body = rest.substr(prefix.size());
    std::size_t end = body.size();
    if (end > 0 && body[end - 1] == ' ') --end;
    if (end > 0 && (body[end - 1] == '-' || body[end - 1] == 'C')) --end;
    const std::string_view number = body.substr(0, end);
    if (number.empty() || IsShownNumber(number)) {
        line.prefix = prefix;
        line.number = number;
        line.suffix = body.substr(end);
    } else {
        line.number = rest;
    }
}

ReadBackLine ReadBack(std::string_view text) {
    ReadBackLine line;
    std::string_view rest = text;
    line.marker = TakeMarker(rest);
    line.mark = TakeMark(rest, line.code);
    TakeNumber(rest, line);
    if (line.prefix == kTaxPrefix && line.suffix.starts_with('-'))
        line.code = mark::kTaxAmountExcluded;
    return line;
}

int KindOfMarker(std::string_view marker) {
    if (marker == kSettingMarker) return kKindSetting;
    if (marker == kMatchedMarker) return kKindMatched;
    if (marker == kRecalculationMarker) return kKindRecalcInfo;
    return kKindPlain;
}

ExportLineStyle StyleOfLogLine(const ReadBackLine& line) {
    if (line.marker == kSeparatorMarker && line.mark.empty() && line.number.empty())
        return ExportLineStyle::Separator;
    if (line.marker == kSettingMarker) return ExportLineStyle::Setting;
    if (line.marker == kRecalculationMarker) return ExportLineStyle::Recalculation;
    if (line.marker.empty() && line.mark.empty() && line.number.starts_with('[') &&
        line.number.ends_with(']')) {
        return ExportLineStyle::DateTime;
    }
    return ExportLineStyle::Plain;
}

// The columns and the shown parts from the parts of a rendered line; a text that is no number
// is never drawn red, so it goes before the number part.
ExportLine ExportLineOf(int lineNumber, std::string_view prefix, std::string_view number,
                        std::string_view suffix, std::string_view mark, std::string_view marker) {
    ExportLine out;
    out.lineNumber = lineNumber;
    out.number = NumberColumnText(number);
    out.mark = JoinedMark({prefix, suffix, mark});
    out.marker = Utf8(TrimBlanks(marker));
    if (IsShownNumber(number)) {
        out.shownBefore = Utf8(prefix);
        out.shownNumber = Utf8(number);
    } else {
        out.shownBefore = Utf8(std::string(prefix) + std::string(number));
    }
    out.shownAfter = Utf8(std::string(suffix) + std::string(mark) + std::string(marker));
    return out;
}

ExportLine LogExportLine(std::string_view text, int lineNumber, TwoColourRule& rule) {
    const ReadBackLine line = ReadBack(text);
    ExportLine out =
        ExportLineOf(lineNumber, line.prefix, line.number, line.suffix, line.mark, line.marker);
    out.style = StyleOfLogLine(line);
    out.red = rule.IsRed(line.code, KindOfMarker(line.marker));
    return out;
}

}  // namespace

std::vector<ExportLine> TapeExportLines(const Tape& tape, int first, int last, int makerStyle) {
    std::vector<ExportLine> lines;
    TwoColourRule rule;
    for (int i = std::max(first, 1); i <= std::min(last, tape.LastIndex()); ++i) {
        const TapeLine& line = tape.Line(i);
        const LineColumns columns = ColumnsOfLine(line.Text(), line.code, line.kind, makerStyle);
        ExportLine out = ExportLineOf(i, columns.prefix, columns.number, columns.suffix,
                                      columns.mark, columns.marker);
        out.style = StyleOfTapeLine(line);
        out.red = rule.IsRed(line.code, line.kind);
        lines.push_back(std::move(out));
    }
    return lines;
}

std::vector<ExportLine> LogExportLines(std::string_view text, int firstLineNumber) {
    std::vector<ExportLine> lines;
    TwoColourRule rule;
    int lineNumber = firstLineNumber - 1;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(LogExportLine(line, ++lineNumber, rule));
    }
    return lines;
}

}  // namespace nubra
