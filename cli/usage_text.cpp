// The help as the terminal shows it.
#include <sstream>

#include "cli/usage.h"
#include "platform/sjis_codec.h"

namespace nubra::cli {
namespace {

constexpr std::size_t kWidth = 80;
constexpr std::size_t kTermColumn = 26;  // where a row's text begins

std::string Utf8(std::string_view sjis) { return SjisToUtf8(sjis).text; }

// Terminal columns of UTF-8 text: the wide East Asian characters (ideographs, kana, the
// full-width forms) take two, arrows and signs such as × and √ one.
std::size_t Columns(std::string_view utf8) {
    std::size_t columns = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) code = (code << 6) | (utf8[i + k] & 0x3F);
        columns += code >= 0x2E80 && !(code >= 0xFF61 && code <= 0xFF9F) ? 2 : 1;
        i += length;
    }
    return columns;
}

// The words of `text` in lines of at most kWidth columns, each line after `indent` spaces;
// the first line goes on after the `column` columns `out` already holds on its line.
void AppendWrapped(std::string& out, std::string_view utf8, std::size_t indent, std::size_t column) {
    std::istringstream words{std::string(utf8)};
    std::string word;
    bool first = true;
    while (words >> word) {
        const std::size_t width = Columns(word);
        if (!first && column + 1 + width > kWidth) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
            first = true;
        }
        if (!first) {
            out += ' ';
            ++column;
        }
        out += word;
        column += width;
        first = false;
    }
    out += "\n";
}

void AppendRow(std::string& out, const UsageRow& row) {
    const std::string term = Utf8(row.term);
    out += "  " + term;
    std::size_t column = 2 + Columns(term);
    if (column + 2 > kTermColumn) {
        out += "\n";
        column = 0;
    }
    out += std::string(kTermColumn - column, ' ');
    AppendWrapped(out, Utf8(row.text), kTermColumn, kTermColumn);
}

}  // namespace

std::string UsageText(const UsageDocument& document) {
    std::string out;
    for (std::size_t i = 0; i < document.synopsis.size(); ++i) {
        out += (i == 0 ? "Usage: " : "       ") + Utf8(document.synopsis[i]) + "\n";
    }
    out += "\n";
    AppendWrapped(out, Utf8(document.summary), 0, 0);
    for (const UsageSection& section : document.sections) {
        out += "\n" + Utf8(section.title) + ":\n";
        for (const std::string& paragraph : section.paragraphs) {
            out += "  ";
            AppendWrapped(out, Utf8(paragraph), 2, 2);
        }
        for (const UsageRow& row : section.rows) AppendRow(out, row);
    }
    return out;
}

}  // namespace nubra::cli
