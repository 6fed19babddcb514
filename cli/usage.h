// What `nubra-cli --help`, `nubra-cli keys --help` and `nubra-cli formula --help` print, and
// what the manual page holds: documents built from the very tables the parsers read (the
// options, the key tokens), rendered for the terminal or as a manual page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nubra::cli {

// Texts are Shift-JIS, as the key names of the tables are; the renderers write UTF-8.
struct UsageRow {
    std::string term;  // an option, a key token, an exit code, an example's command line
    std::string text;  // what it means
};

struct UsageSection {
    std::string title;
    std::vector<std::string> paragraphs;  // before the rows
    std::vector<UsageRow> rows;
};

struct UsageDocument {
    std::string summary;                // one line: what the program or command is
    std::vector<std::string> synopsis;  // the command lines
    std::vector<UsageSection> sections;
};

UsageDocument GeneralUsage();  // both commands
UsageDocument KeysUsage();
UsageDocument FormulaUsage();

// For the terminal: UTF-8 text in lines of at most 80 columns where words allow.
std::string UsageText(const UsageDocument& document);
// A manual page in roff (section 1), UTF-8.
std::string ManualPage(const UsageDocument& document, std::string_view version);

// The one line on stderr for refused arguments: names what was refused and points to --help.
// `problem` is UTF-8 (it quotes the argument as typed).
std::string UsageProblemLine(std::string_view command, std::string_view problem);

}  // namespace nubra::cli
