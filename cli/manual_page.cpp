// The help as a manual page (roff, section 1).
#include <cctype>

#include "cli/usage.h"
#include "platform/sjis_codec.h"

namespace nubra::cli {
namespace {

// Text as roff prints it: backslashes and minus signs escaped, no request at a line start.
std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string ManualPage(const UsageDocument& document, std::string_view version) {
    // The coding line tells the page's readers (man's preprocessor) that the text is UTF-8.
    std::string out = ".\\\" -*- coding: UTF-8 -*-\n";
    out += ".TH NUBRA\\-CLI 1 \"\" \"Nubra " + Escaped(version) + "\" \"User Commands\"\n";
    out += ".SH NAME\nnubra\\-cli \\- " + Escaped(document.summary) + "\n";
    out += ".SH SYNOPSIS\n";
    for (const std::string& line : document.synopsis) out += ".nf\n" + Escaped(line) + "\n.fi\n";
    for (const UsageSection& section : document.sections) {
        out += ".SH " + Escaped(Upper(section.title)) + "\n";
        for (const std::string& paragraph : section.paragraphs) out += ".PP\n" + Escaped(paragraph) + "\n";
        for (const UsageRow& row : section.rows) {
            out += ".TP\n\\fB" + Escaped(row.term) + "\\fR\n" + Escaped(row.text) + "\n";
        }
    }
    return SjisToUtf8(out).text;
}

}  // namespace nubra::cli
