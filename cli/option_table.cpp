/*
 * Linear searches over a command's choices and raw arguments, used both to take values and to show
 * them in the help.
 */
#include "cli/option_table.h"

namespace nubra::cli {

std::string ChoiceList(std::span<const Choice> choices) {
    std::string list;
    for (const Choice& choice : choices) list += (list.empty() ? "" : ", ") + choice.text;
    return list;
}

std::string ChoiceText(std::span<const Choice> choices, int value) {
    for (const Choice& choice : choices) {
        if (choice.value == value) return choice.text;
    }
    return {};
}

std::optional<int> ChosenValue(std::span<const Choice> choices, std::string_view text) {
    for (const Choice& choice : choices) {
        if (choice.text == text) return choice.value;
    }
    return std::nullopt;
}

// Goes by the raw arguments, not the table, so --help counts even where an option's value would
// stand: --maker --help asks for help.
bool HelpRequested(std::span<const std::string> args) {
    for (const std::string& arg : args) {
        if (arg == "--") return false;
        if (arg == kHelpOption) return true;
    }
    return false;
}

}  // namespace nubra::cli
