#include "cli/keys_options.h"

#include "cli/key_tokens.h"
#include "decimal/selectors.h"
#include "platform/number_text.h"

namespace nubra::cli {
namespace {

using Row = OptionRow<KeysOptions>;

const std::vector<Choice> kMakers = {{"sharp", kMakerSharp}, {"casio", kMakerCasio}};
const std::vector<Choice> kRoundModes = {{"F", kRoundFull}, {"CUT", kRoundCut}, {"UP", kRoundUp}, {"5/4", kRoundHalfUp}};
const std::vector<Choice> kDecimalModes = {{"F", kDecimalFloating}, {"0", 0}, {"1", 1}, {"2", 2},
                                           {"3", 3}, {"4", 4}, {"5", 5}, {"A", kDecimalAdd2}};
const std::vector<Choice> kDigitSettings = {{"8", 8}, {"9", 9}, {"10", 10}, {"11", 11}, {"12", 12}, {"13", 13}, {"14", 14}};
const std::vector<Choice> kOnOff = {{"on", 1}, {"off", 0}};

// "the maker's: CUT for sharp, F for casio", from the same defaults the engine takes.
std::string MakersDefault(const std::vector<Choice>& modes, int (*byMaker)(int)) {
    return "the maker's: " + ChoiceText(modes, byMaker(kMakerSharp)) + " for sharp, " +
           ChoiceText(modes, byMaker(kMakerCasio)) + " for casio";
}

Row OnOff(std::string name, bool KeysOptions::*field, std::string meaning) {
    const KeysOptions defaults;
    return ChoiceOption<KeysOptions>(std::move(name), kOnOff, defaults.*field ? "on" : "off", std::move(meaning),
                                     [field](KeysOptions& o, int v) { o.*field = v != 0; });
}

// Number texts as the settings file holds them (at most 19 characters, as a tape cell).
Row NumberText(std::string name, std::string values, std::string byDefault, std::string meaning,
               std::function<void(KeysOptions&, const std::string&)> store) {
    return {std::move(name), std::move(values), std::move(byDefault), std::move(meaning),
            [store = std::move(store)](KeysOptions& o, const std::string& value) -> Problem {
                if (!IsNumberText(value) || value.size() > 19) return "invalid number '" + value + "'";
                store(o, value);
                return std::nullopt;
            }};
}

Row Switch(std::string name, std::string byDefault, std::string meaning, bool KeysOptions::*field) {
    return {std::move(name), "", std::move(byDefault), std::move(meaning), [field](KeysOptions& o, const std::string&) -> Problem {
                o.*field = true;
                return std::nullopt;
            }};
}

std::vector<Row> MakeTable() {
    const KeysOptions defaults;
    return {
        ChoiceOption<KeysOptions>("--maker", kMakers, "sharp", "the maker style of the keys and selectors",
                                  [](KeysOptions& o, int v) { o.makerStyle = v; }),
        ChoiceOption<KeysOptions>("--round", kRoundModes, MakersDefault(kRoundModes, DefaultRoundMode),
                                  "the round selector: F none, CUT down, UP away from zero, 5/4 half up; "
                                  "a value the maker does not offer becomes the maker's default",
                                  [](KeysOptions& o, int v) { o.roundMode = v; }),
        ChoiceOption<KeysOptions>("--decimal", kDecimalModes, MakersDefault(kDecimalModes, DefaultDecimalMode),
                                  "the decimal selector: F floating, 0 to 5 places, A the ADD2 mode; "
                                  "a value the maker does not offer becomes the maker's default",
                                  [](KeysOptions& o, int v) { o.decimalMode = v; }),
        ChoiceOption<KeysOptions>("--digits", kDigitSettings, std::to_string(defaults.digits), "the digits of the display",
                                  [](KeysOptions& o, int v) { o.digits = v; }),
        OnOff("--gt", &KeysOptions::grandTotalOn, "the grand total memory"),
        OnOff("--answer-check", &KeysOptions::answerCheckOn, "the answer check"),
        NumberText("--tax1", "a rate text such as 0.08", defaults.taxRate1, "tax rate 1",
                   [](KeysOptions& o, const std::string& v) { o.taxRate1 = v; }),
        NumberText("--tax2", "a rate text such as 0.1", defaults.taxRate2, "tax rate 2",
                   [](KeysOptions& o, const std::string& v) { o.taxRate2 = v; }),
        ChoiceOption<KeysOptions>("--tax-rate", {{"1", 1}, {"2", 2}}, std::to_string(defaults.activeTaxRate),
                                  "the active tax rate", [](KeysOptions& o, int v) { o.activeTaxRate = v; }),
        OnOff("--check", &KeysOptions::checkOn, "the tape's verification check"),
        OnOff("--date", &KeysOptions::dateOn, "date lines after totals"),
        NumberText("--memory", "a number text", "none", "the memory as restored at start (its mark lit when not zero)",
                   [](KeysOptions& o, const std::string& v) { o.memory = v; }),
        {"--edit", "change:INDEX:TEXT:OP, add:INDEX:TEXT:OP or delete:INDEX (OP one of + - * / = %)", "none",
         "an edit of the tape line INDEX as the tape window commits it, then the recalculation; "
         "repeatable, applied after all keys in order",
         [](KeysOptions& o, const std::string& v) -> Problem {
             std::optional<EditArgument> edit = ParseEditArgument(v);
             if (!edit) return "malformed edit '" + v + "'";
             o.edits.push_back(std::move(*edit));
             return std::nullopt;
         }},
        Switch("--json", "text", "machine-readable output: one JSON object", &KeysOptions::json),
        Switch("--csv", "text",
               "the tape as CSV instead of the report: line number, number without separators, operator mark, "
               "marker; UTF-8 with a header row; not with --json or --trace",
               &KeysOptions::csv),
        Switch("--trace", "off", "also report the state after every key", &KeysOptions::trace),
    };
}

Problem AddKey(KeysOptions& options, const std::string& token) {
    const std::optional<std::vector<int>> codes = CodesOfToken(token);
    if (!codes) return "unknown key token '" + token + "'";
    options.keys.push_back({token, *codes});
    return std::nullopt;
}

}  // namespace

const std::vector<OptionRow<KeysOptions>>& KeysOptionTable() {
    static const std::vector<Row> table = MakeTable();
    return table;
}

std::variant<KeysOptions, UsageError> ParseKeysOptions(std::span<const std::string> args) {
    KeysOptions options;
    if (Problem problem = ParseArguments<KeysOptions>(args, KeysOptionTable(), options, AddKey)) {
        return UsageError{*problem};
    }
    if (options.csv && (options.json || options.trace)) return UsageError{"--csv cannot be combined with --json or --trace"};
    return options;
}

}  // namespace nubra::cli
