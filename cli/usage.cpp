/*
 * Builds the help documents from the option and key token tables and from fixed texts kept here;
 * wrapping, escaping and the change to UTF-8 are left to the renderers. The general document and
 * those of the single commands go through the same section builders, with a flag that changes only
 * titles. Rows for options and keys follow the tables by themselves, while synopses, output
 * descriptions and examples are written by hand and must be kept in step with the commands.
 */
#include "cli/usage.h"

#include "cli/formula_options.h"
#include "cli/key_tokens.h"
#include "cli/keys_options.h"

namespace nubra::cli {
namespace {

// The [--] matters for words that begin with two dashes, such as the expression --2, which
// ParseArguments takes as an option until a bare -- has passed. A single minus, as in 1000 - 250,
// needs none.
constexpr std::string_view kKeysSynopsis = "nubra-cli keys [OPTIONS] [--] KEY...";
constexpr std::string_view kFormulaSynopsis = "nubra-cli formula [OPTIONS] [--] EXPRESSION";

// Meaning, values and default must come without a final full stop, as it is added here: a meaning
// M with the values "sharp, casio" and the default sharp gives "M. Values: sharp, casio. Default:
// sharp." A switch gets neither VALUE after its name nor the Values sentence.
template <class Options>
std::vector<UsageRow> OptionRows(const std::vector<OptionRow<Options>>& table) {
    std::vector<UsageRow> rows;
    for (const OptionRow<Options>& option : table) {
        std::string text = option.meaning + ".";
        if (!option.IsSwitch()) text += " Values: " + option.values + ".";
        text += " Default: " + option.byDefault + ".";
        rows.push_back({option.IsSwitch() ? option.name : option.name + " VALUE", text});
    }
    // The help option is defined by constants of its own and not by an OptionRow, so its row is
    // added by hand after the table's.
    rows.push_back({std::string(kHelpOption), std::string(kHelpMeaning) + "."});
    return rows;
}

// The general help holds the Options and Output sections of both commands, so the command's name
// keeps them apart: "Options of keys" there, plain "Options" in the command's own help.
std::string Title(std::string_view title, std::string_view command, bool general) {
    return general ? std::string(title) + " of " + std::string(command) : std::string(title);
}

UsageSection KeyTokenSection() {
    UsageSection section{"Key tokens", {"ASCII names are matched in any case; the Japanese names are taken as well."}, {}};
    for (const NamedKeyToken& key : NamedKeyTokens()) {
        std::string term(key.names[0]);
        // The second name may be empty. The two spaces before it survive in the terminal, where
        // terms are written as they stand and only row texts are wrapped.
        if (!key.names[1].empty()) term += "  " + std::string(key.names[1]);
        section.rows.push_back({term, "code " + std::to_string(key.code) + ": " + std::string(key.presses)});
    }
    for (const KeyTokenForm& form : KeyTokenForms()) section.rows.push_back({std::string(form.shown), std::string(form.presses)});
    return section;
}

UsageSection ExitCodeSection() {
    return {"Exit codes",
            {},
            {{"0", "success"},
             {"1", "the calculation ended in an error: a formula error, or an engine error state other than 0 after "
                   "the last key"},
             {"2", "bad usage: an unknown command, option or key token, a bad value, a malformed edit; one line on "
                   "stderr names it"}}};
}

// The results are fixed text that rests on the defaults: 1000 x 0.08 = 80, so 1080 holds only
// while rate 1 starts as 0.08 and is the active rate.
std::vector<UsageRow> KeysExamples() {
    return {{"nubra-cli keys 1000 taxin", "1000 with the tax of rate 1 (0.08) added: the display shows 1080"},
            {"nubra-cli keys --round 5/4 --decimal 2 2 / 3 =",
             "two thirds rounded half up to two places: the display shows 0.67"},
            {"nubra-cli keys --csv 1000 - 250 =",
             "the tape of 1000 - 250 = as CSV: the header row, then 1,1000,－, and 2,250,＝, and the total"}};
}

// The single quotes belong to the command lines: without them a shell would read the parentheses
// and the * itself.
std::vector<UsageRow> FormulaExamples() {
    return {{"nubra-cli formula 'sqrt(2)*3^2'", "the answer to 28 fraction digits"},
            {"nubra-cli formula --int 100 --frac 100 --group 3 '1/7'",
             "one seventh to 100 fraction digits, in groups of three"}};
}

// Must keep the same signature as AddFormulaSections, since CommandUsage takes either one through
// a function pointer.
void AddKeysSections(std::vector<UsageSection>& sections, bool general) {
    // The order named in this paragraph is plain text and not drawn from the table, so a change in
    // how the settings are applied has to be repeated here.
    sections.push_back({Title("Options", "keys", general),
                        {"Options are applied as the settings a user would have chosen, before the first key and in "
                         "this order whatever their order here: maker, round, decimal, digits, grand total, answer "
                         "check, tax rates, active rate, memory, check, date. A value outside its list is refused."},
                        OptionRows(KeysOptionTable())});
    sections.push_back(KeyTokenSection());
    sections.push_back({"Edits",
                        {"--edit acts as the tape window's commit on the line with tape index INDEX, then runs the "
                         "recalculation. TEXT is the line's number text, OP its operator. An edit the window would not "
                         "allow changes nothing and reports the message the window would show."},
                        {}});
    // The Japanese marks in these texts pass through SjisToUtf8 in the renderers, so the literals
    // must reach them as Shift-JIS bytes.
    sections.push_back({Title("Output", "keys", general),
                        {"Text: the display, the error state and the lit marks, each on a line of its own, then every "
                         "tape line as the tape window shows it, after its index and a tab.",
                         "--json: one object with display, error, marks, memory, grand_total, accumulator, pending, "
                         "constant_operator, constant_operand, answer_label, input_label and tape; edits with --edit "
                         "and steps with --trace.",
                         "--csv: the tape lines after index 0 as the tape window exports them, one row each after a "
                         "header row: line number, the number without thousands separators (a setting or note line's "
                         "text), the operator mark, the marker (同, ‥ or <<)."},
                        {}});
}

void AddFormulaSections(std::vector<UsageSection>& sections, bool general) {
    sections.push_back({Title("Options", "formula", general), {}, OptionRows(FormulaOptionTable())});
    sections.push_back({Title("Output", "formula", general),
                        {"Text: the answer on one line (in groups with --group); on an error, the message and then the "
                         "formula with the place of the error marked.",
                         "--json: one object with ok, canonical, answer, grouped, code, message and shown."},
                        {}});
}

// Each summary serves twice: as the opening of the command's own help and as its row under
// Commands in the general help.
constexpr std::string_view kKeysSummary =
    "Starts a fresh calculator with an empty tape, applies the OPTIONS, then presses each KEY in order.";
constexpr std::string_view kFormulaSummary =
    "One calculation of the formula window: the syntax check, the evaluation in exact decimals to the digits chosen, "
    "the answer. Several words are joined with spaces; quote the expression for the shell.";

// The help of one command: its own sections, the exit codes, its examples.
UsageDocument CommandUsage(std::string_view summary, std::string_view synopsis,
                           void (*addSections)(std::vector<UsageSection>&, bool general), std::vector<UsageRow> examples) {
    UsageDocument document{std::string(summary), {std::string(synopsis)}, {}};
    addSections(document.sections, false);
    document.sections.push_back(ExitCodeSection());
    document.sections.push_back({"Examples", {}, std::move(examples)});
    return document;
}

}  // namespace

UsageDocument GeneralUsage() {
    UsageDocument document{"The Nubra calculator without a window: its keys and tape, and its formula calculator.",
                           {std::string(kKeysSynopsis), std::string(kFormulaSynopsis), "nubra-cli [COMMAND] --help"},
                           {}};
    document.sections.push_back({"Commands",
                                 {},
                                 {{"keys", std::string(kKeysSummary)}, {"formula", std::string(kFormulaSummary)}}});
    AddKeysSections(document.sections, true);
    AddFormulaSections(document.sections, true);
    // Added once after both commands' sections, as the codes are shared; the examples are likewise
    // joined into one section.
    document.sections.push_back(ExitCodeSection());
    std::vector<UsageRow> examples = KeysExamples();
    // The loop keeps the returned vector alive until it ends, so its rows can be moved out.
    for (UsageRow& row : FormulaExamples()) examples.push_back(std::move(row));
    document.sections.push_back({"Examples", {}, examples});
    return document;
}

UsageDocument KeysUsage() { return CommandUsage(kKeysSummary, kKeysSynopsis, AddKeysSections, KeysExamples()); }

UsageDocument FormulaUsage() {
    return CommandUsage(kFormulaSummary, kFormulaSynopsis, AddFormulaSections, FormulaExamples());
}

// An empty command, as RunNubraCli passes for an unknown one, points to the general help. With
// keys and the problem "unknown option '--x'" the line is "nubra-cli keys: unknown option '--x'
// (see nubra-cli keys --help)". The line ends with its own newline and goes through no Shift-JIS
// conversion, unlike the documents.
std::string UsageProblemLine(std::string_view command, std::string_view problem) {
    const std::string program = command.empty() ? "nubra-cli" : "nubra-cli " + std::string(command);
    return program + ": " + std::string(problem) + " (see " + program + " --help)\n";
}

}  // namespace nubra::cli
