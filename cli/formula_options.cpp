#include "cli/formula_options.h"

#include <charconv>

namespace nubra::cli {
namespace {

using Row = OptionRow<FormulaCommandOptions>;

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A digit box of the formula window: 1 to 100.
Row DigitOption(std::string name, int FormulaDigits::*field, std::string meaning) {
    const FormulaDigits defaults;
    return {std::move(name), "1 to " + std::to_string(kMaxFormulaDigits), std::to_string(defaults.*field), std::move(meaning),
            [field](FormulaCommandOptions& o, const std::string& value) -> Problem {
                const std::optional<int> number = ParseInt(value);
                if (!number || *number < 1 || *number > kMaxFormulaDigits) return "bad value '" + value + "' (1 to 100)";
                o.settings.digits.*field = *number;
                return std::nullopt;
            }};
}

std::vector<Row> MakeTable() {
    const FormulaSettings defaults;
    return {
        DigitOption("--int", &FormulaDigits::integerDigits, "integer digits of the answer"),
        DigitOption("--frac", &FormulaDigits::fractionDigits, "fraction digits of the answer"),
        ChoiceOption<FormulaCommandOptions>("--group", {{"0", 0}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}},
                                            std::to_string(defaults.grouping),
                                            "digits per group of the answer, 0 for no grouping",
                                            [](FormulaCommandOptions& o, int v) { o.settings.grouping = v; }),
        {"--json", "", "text", "machine-readable output: one JSON object",
         [](FormulaCommandOptions& o, const std::string&) -> Problem {
             o.json = true;
             return std::nullopt;
         }},
    };
}

Problem AddWord(FormulaCommandOptions& options, const std::string& word) {
    options.expression += (options.expressionSeen ? " " : "") + word;
    options.expressionSeen = true;
    return std::nullopt;
}

}  // namespace

const std::vector<OptionRow<FormulaCommandOptions>>& FormulaOptionTable() {
    static const std::vector<Row> table = MakeTable();
    return table;
}

Problem ParseFormulaOptions(std::span<const std::string> args, FormulaCommandOptions& options) {
    if (Problem problem = ParseArguments<FormulaCommandOptions>(args, FormulaOptionTable(), options, AddWord)) return problem;
    if (!options.expressionSeen) return "no expression given";
    return std::nullopt;
}

}  // namespace nubra::cli
