// nubra-cli's help: every key token and option the front end promises, with what it presses or
// takes and its default, the exit codes and examples that run as shown; the manual page built
// beside the program. Literals here are UTF-8, as the front end's arguments and output.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/key_tokens.h"
#include "cli/nubra_cli.h"
#include "cli/usage.h"

namespace nubra::cli {
namespace {

struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

CliRun RunCli(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunNubraCli(args, out, err);
    return {code, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

struct HelpRow {
    std::string term;
    std::string text;
};

// The rows of one section of the help as the terminal shows them: the term from the third
// column, the text after the padding that ends it, continued on lines indented to the text.
std::vector<HelpRow> SectionRows(const std::string& help, const std::string& title) {
    const std::string continued(26, ' ');
    std::vector<HelpRow> rows;
    bool inside = false;
    for (const std::string& line : Lines(help)) {
        if (!line.empty() && line[0] != ' ') inside = line == title + ":";
        if (!inside || line.size() < 3 || line[0] != ' ') continue;
        if (line.rfind(continued, 0) == 0 && !rows.empty()) {
            HelpRow& row = rows.back();
            row.text += (row.text.empty() ? "" : " ") + line.substr(continued.size());
            continue;
        }
        const std::string content = line.substr(2);
        const std::size_t padding = content.rfind("  ");
        if (padding == std::string::npos) {
            rows.push_back({content, ""});
        } else {
            const std::size_t text = content.find_first_not_of(' ', padding);
            rows.push_back({content.substr(0, content.find_last_not_of(' ', padding) + 1), content.substr(text)});
        }
    }
    return rows;
}

TEST(CliHelp, EveryWayToAskPrintsTheUsageWithExitCodesAndExamples) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* examplesOf;  // how every example begins
    };
    const Case cases[] = {
        {{}, 2, "nubra-cli "},  // no command: the help, and still a usage error for a script
        {{"--help"}, 0, "nubra-cli "},
        {{"keys", "--help"}, 0, "nubra-cli keys "},
        {{"formula", "--help"}, 0, "nubra-cli formula "},
        {{"keys", "--maker", "casio", "1", "--help"}, 0, "nubra-cli keys "},  // help wins over the rest
        {{"formula", "--frac", "0", "--help"}, 0, "nubra-cli formula "},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.args);
        const std::string name = c.args.empty() ? "(none)" : c.args.front() + " " + c.args.back();
        EXPECT_EQ(run.exitCode, c.exitCode) << name;
        EXPECT_EQ(run.err, "") << name;
        EXPECT_EQ(run.out.rfind("Usage: nubra-cli", 0), 0u) << name;
        std::vector<std::string> codes;
        for (const HelpRow& row : SectionRows(run.out, "Exit codes")) codes.push_back(row.term);
        EXPECT_EQ(codes, (std::vector<std::string>{"0", "1", "2"})) << name;
        int examples = 0;
        for (const HelpRow& row : SectionRows(run.out, "Examples")) {
            EXPECT_EQ(row.term.rfind(c.examplesOf, 0), 0u) << row.term;
            EXPECT_FALSE(row.text.empty()) << row.term;
            ++examples;
        }
        EXPECT_GE(examples, 2) << name;
    }
}

// Splits an example's command line as the shell would (its quotes are single quotes).
std::vector<std::string> ShellWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool any = false;
    for (const char c : line) {
        if (c == '\'') {
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any) words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) words.push_back(word);
    return words;
}

TEST(CliHelp, ExamplesRunAsTheyAreExplained) {
    for (const HelpRow& row : SectionRows(RunCli({"--help"}).out, "Examples")) {
        std::vector<std::string> words = ShellWords(row.term);
        ASSERT_EQ(words.front(), "nubra-cli");
        words.erase(words.begin());
        const CliRun run = RunCli(words);
        EXPECT_EQ(run.exitCode, 0) << row.term << "\n" << run.err;
        const std::size_t shows = row.text.find("the display shows ");
        if (shows != std::string::npos) {
            EXPECT_EQ(run.out.rfind("display: " + row.text.substr(shows + 18) + "\n", 0), 0u) << row.term << "\n" << run.out;
        }
    }
}

TEST(CliHelp, EveryKeyTokenIsExplainedWithTheCodeItPresses) {
    struct Token {
        const char* token;
        int code;
    };
    const Token tokens[] = {
        {"00", 37},   {"+", 17},  {"-", 18},     {"*", 19},     {"/", 20},     {"×", 19},      {"÷", 20},
        {"＋", 17},   {"－", 18}, {"=", 99},     {"＝", 99},    {"%", 1},      {"％", 1},      {"sqrt", 9},
        {"√", 9},     {"pm", 14}, {"+/-", 14},   {"ce", 2},     {"c", 7},      {"ca", 16},     {"bs", 13},
        {"→", 13},    {"mc", 3},  {"mr", 4},     {"m+", 5},     {"m-", 6},     {"gt", 15},     {"taxin", 11},
        {"税込", 11}, {"taxout", 12}, {"税抜", 12}, {"taxswitch", 39}, {"税率切替", 39},
    };
    const std::vector<HelpRow> rows = SectionRows(RunCli({"keys", "--help"}).out, "Key tokens");
    for (const Token& t : tokens) {
        const std::string code = "code " + std::to_string(t.code) + ": ";
        bool explained = false;
        for (const HelpRow& row : rows) {
            if (row.text.rfind(code, 0) == 0 && Contains(Words(row.term), t.token)) explained = true;
        }
        EXPECT_TRUE(explained) << t.token;
        EXPECT_EQ(CodesOfToken(t.token), std::vector<int>{t.code}) << t.token;
    }
    // The forms: runs of digits and a raw code.
    int forms = 0;
    for (const HelpRow& row : rows) forms += (row.term == "1234, 12.5, .5" || row.term == "#N") && !row.text.empty();
    EXPECT_EQ(forms, 2);
}

TEST(CliHelp, EveryOptionWithItsValuesItsDefaultAndAValueItRefuses) {
    struct Option {
        const char* command;
        const char* name;
        std::vector<std::string> values;  // as the help lists them
        const char* byDefault;
        const char* good;  // a value the command takes
        const char* bad;   // one it refuses, naming it; nullptr for a switch
    };
    const Option options[] = {
        {"keys", "--maker", {"sharp", "casio"}, "sharp", "casio", "texas"},
        {"keys", "--round", {"F", "CUT", "UP", "5/4"}, "the maker's: CUT for sharp, F for casio", "UP", "HALF"},
        {"keys", "--decimal", {"F", "0", "1", "2", "3", "4", "5", "A"}, "the maker's: F for sharp, 5 for casio", "A", "6"},
        {"keys", "--digits", {"8", "9", "10", "11", "12", "13", "14"}, "14", "8", "16"},
        {"keys", "--gt", {"on", "off"}, "on", "off", "yes"},
        {"keys", "--answer-check", {"on", "off"}, "on", "off", "no"},
        {"keys", "--tax1", {"0.08"}, "0.08", "0.05", "8%"},
        {"keys", "--tax2", {"0.1"}, "0.1", "0.1", "ten"},
        {"keys", "--tax-rate", {"1", "2"}, "1", "2", "3"},
        {"keys", "--check", {"on", "off"}, "on", "off", "maybe"},
        {"keys", "--date", {"on", "off"}, "off", "on", "today"},
        {"keys", "--memory", {"number"}, "none", "25", "1,000"},
        {"keys", "--edit", {"change:INDEX:TEXT:OP", "add:INDEX:TEXT:OP", "delete:INDEX"}, "none", "delete:1", "erase:1"},
        {"keys", "--json", {}, "text", nullptr, nullptr},
        {"keys", "--trace", {}, "off", nullptr, nullptr},
        {"formula", "--int", {"1 to 100"}, "56", "100", "0"},
        {"formula", "--frac", {"1 to 100"}, "28", "1", "101"},
        {"formula", "--group", {"0", "2", "3", "4", "5"}, "0", "3", "1"},
        {"formula", "--json", {}, "text", nullptr, nullptr},
    };
    for (const Option& o : options) {
        const std::string command = o.command;
        const std::vector<HelpRow> rows = SectionRows(RunCli({command, "--help"}).out, "Options");
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const HelpRow& r) { return Words(r.term).front() == o.name; });
        ASSERT_NE(row, rows.end()) << o.name;
        EXPECT_NE(row->text.find(std::string("Default: ") + o.byDefault + "."), std::string::npos) << row->text;
        for (const std::string& value : o.values) {
            EXPECT_NE(row->text.find(value), std::string::npos) << value << " in " << row->text;
        }

        const std::string word = command == "keys" ? "1" : "2";
        std::vector<std::string> good = {command, o.name};
        if (o.good != nullptr) good.push_back(o.good);
        good.push_back(word);
        EXPECT_EQ(RunCli(good).exitCode, 0) << o.name;
        if (o.bad == nullptr) continue;
        const CliRun refused = RunCli({command, o.name, o.bad, word});
        EXPECT_EQ(refused.exitCode, 2) << o.name;
        EXPECT_EQ(refused.out, "") << o.name;
        EXPECT_NE(refused.err.find(o.bad), std::string::npos) << refused.err;
        EXPECT_EQ(refused.err.find(o.name), std::string("nubra-cli " + command + ": ").size()) << refused.err;
    }
}

TEST(CliHelp, ARefusedArgumentNamesItselfAndPointsToTheHelp) {
    struct Case {
        std::vector<std::string> args;
        const char* line;
    };
    const Case cases[] = {
        {{"keys", "1", "plus"}, "nubra-cli keys: unknown key token 'plus' (see nubra-cli keys --help)\n"},
        {{"keys", "--colour", "red"}, "nubra-cli keys: unknown option '--colour' (see nubra-cli keys --help)\n"},
        {{"keys", "--json=yes"}, "nubra-cli keys: option '--json' takes no value (see nubra-cli keys --help)\n"},
        {{"formula", "--digits", "3", "1"}, "nubra-cli formula: unknown option '--digits' (see nubra-cli formula --help)\n"},
        {{"formula", "--int"}, "nubra-cli formula: option '--int' needs a value (see nubra-cli formula --help)\n"},
        {{"sum", "1"}, "nubra-cli: unknown command 'sum' (see nubra-cli --help)\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.line;
        EXPECT_EQ(run.err, c.line);
        EXPECT_EQ(run.out, "") << c.line;
    }
}

TEST(CliHelp, TheManualPageIsBuiltFromTheSameTables) {
    std::ifstream file(NUBRA_CLI_MANUAL_PATH, std::ios::binary);
    ASSERT_TRUE(file) << NUBRA_CLI_MANUAL_PATH;
    const std::string page((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(page, ManualPage(GeneralUsage(), NUBRA_VERSION));
    EXPECT_NE(page.find(".TH NUBRA\\-CLI 1"), std::string::npos);
    for (const char* heading : {".SH SYNOPSIS", ".SH OPTIONS OF KEYS", ".SH KEY TOKENS", ".SH OPTIONS OF FORMULA",
                                ".SH EXIT CODES", ".SH EXAMPLES"}) {
        EXPECT_NE(page.find(heading), std::string::npos) << heading;
    }
    EXPECT_NE(page.find("\\fB\\-\\-answer\\-check VALUE\\fR"), std::string::npos);
    EXPECT_NE(page.find("\\fBtaxswitch  税率切替\\fR\ncode 39: "), std::string::npos);
}

}  // namespace
}  // namespace nubra::cli
