// The options of a command as one table: the parser reads every argument through it, and the
// help and the manual page print it, so what they show is what the command takes.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nubra::cli {

// Why an argument was refused (one line naming it), or nothing when it was taken.
using Problem = std::optional<std::string>;

template <class Options>
struct OptionRow {
    std::string name;       // "--maker"
    std::string values;     // what it takes, as the help shows it; empty for a switch
    std::string byDefault;  // what holds when it is not given
    std::string meaning;    // what it is for
    std::function<Problem(Options&, const std::string& value)> apply;  // a switch gets ""

    bool IsSwitch() const { return values.empty(); }
};

// A value from a fixed list; the list is also what the help shows.
struct Choice {
    std::string text;
    int value;
};

// "sharp, casio".
std::string ChoiceList(std::span<const Choice> choices);
// The text of a value, "" when the list has none.
std::string ChoiceText(std::span<const Choice> choices, int value);
std::optional<int> ChosenValue(std::span<const Choice> choices, std::string_view text);

template <class Options>
OptionRow<Options> ChoiceOption(std::string name, std::vector<Choice> choices, std::string byDefault, std::string meaning,
                                std::function<void(Options&, int)> store) {
    OptionRow<Options> row{std::move(name), ChoiceList(choices), std::move(byDefault), std::move(meaning), nullptr};
    row.apply = [choices = std::move(choices), store = std::move(store)](Options& o, const std::string& value) -> Problem {
        const std::optional<int> chosen = ChosenValue(choices, value);
        if (!chosen) return "invalid value '" + value + "' (" + ChoiceList(choices) + ")";
        store(o, *chosen);
        return std::nullopt;
    };
    return row;
}

// Every command takes it; it wins over anything else among the options.
inline constexpr std::string_view kHelpOption = "--help";
inline constexpr std::string_view kHelpMeaning = "print this help and exit";

// True when --help stands among the options (before a "--").
bool HelpRequested(std::span<const std::string> args);

// Reads the arguments of one command: an option through the table as --name VALUE or
// --name=VALUE, a switch alone; "--" ends the options; every other argument goes to `word`.
template <class Options>
Problem ParseArguments(std::span<const std::string> args, const std::vector<OptionRow<Options>>& table, Options& options,
                       const std::function<Problem(Options&, const std::string&)>& word) {
    bool wordsOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (wordsOnly || !arg.starts_with("--")) {
            if (Problem problem = word(options, arg)) return problem;
            continue;
        }
        if (arg == "--") {
            wordsOnly = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const auto row = std::find_if(table.begin(), table.end(), [&](const OptionRow<Options>& r) { return r.name == name; });
        if (row == table.end()) return "unknown option '" + arg + "'";
        std::string value;
        if (row->IsSwitch()) {
            if (equals != std::string::npos) return "option '" + name + "' takes no value";
        } else if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return "option '" + name + "' needs a value";
        }
        if (Problem problem = row->apply(options, value)) return name + ": " + *problem;
    }
    return std::nullopt;
}

}  // namespace nubra::cli
