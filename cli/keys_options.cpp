#include "cli/keys_options.h"

#include <functional>
#include <map>

#include "cli/key_tokens.h"
#include "platform/number_text.h"

namespace nubra::cli {
namespace {

using Setter = std::function<std::optional<std::string>(KeysOptions&, const std::string&)>;

std::optional<int> Choice(const std::string& value, const std::map<std::string, int>& choices) {
    const auto it = choices.find(value);
    if (it == choices.end()) return std::nullopt;
    return it->second;
}

// Each option's value check and store; the message names what is wrong.
Setter Pick(const std::map<std::string, int>& choices, std::function<void(KeysOptions&, int)> store) {
    return [choices, store](KeysOptions& o, const std::string& value) -> std::optional<std::string> {
        const std::optional<int> v = Choice(value, choices);
        if (!v) return "invalid value '" + value + "'";
        store(o, *v);
        return std::nullopt;
    };
}

Setter OnOff(bool KeysOptions::*field) {
    return Pick({{"on", 1}, {"off", 0}}, [field](KeysOptions& o, int v) { o.*field = v != 0; });
}

Setter NumberText(std::function<void(KeysOptions&, const std::string&)> store) {
    return [store](KeysOptions& o, const std::string& value) -> std::optional<std::string> {
        if (!IsNumberText(value) || value.size() > 19) return "invalid number '" + value + "'";
        store(o, value);
        return std::nullopt;
    };
}

const std::map<std::string, Setter>& Setters() {
    static const std::map<std::string, Setter> setters = {
        {"--maker", Pick({{"sharp", 1}, {"casio", 2}}, [](KeysOptions& o, int v) { o.makerStyle = v; })},
        {"--round", Pick({{"F", 999}, {"CUT", 2}, {"UP", 3}, {"5/4", 4}}, [](KeysOptions& o, int v) { o.roundMode = v; })},
        {"--decimal", Pick({{"F", 999}, {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"A", 22}},
                           [](KeysOptions& o, int v) { o.decimalMode = v; })},
        {"--digits", Pick({{"8", 8}, {"9", 9}, {"10", 10}, {"11", 11}, {"12", 12}, {"13", 13}, {"14", 14}},
                          [](KeysOptions& o, int v) { o.digits = v; })},
        {"--gt", OnOff(&KeysOptions::grandTotalOn)},
        {"--answer-check", OnOff(&KeysOptions::answerCheckOn)},
        {"--tax1", NumberText([](KeysOptions& o, const std::string& v) { o.taxRate1 = v; })},
        {"--tax2", NumberText([](KeysOptions& o, const std::string& v) { o.taxRate2 = v; })},
        {"--tax-rate", Pick({{"1", 1}, {"2", 2}}, [](KeysOptions& o, int v) { o.activeTaxRate = v; })},
        {"--memory", NumberText([](KeysOptions& o, const std::string& v) { o.memory = v; })},
        {"--check", OnOff(&KeysOptions::checkOn)},
        {"--date", OnOff(&KeysOptions::dateOn)},
        {"--edit", [](KeysOptions& o, const std::string& v) -> std::optional<std::string> {
             std::optional<EditArgument> edit = ParseEditArgument(v);
             if (!edit) return "malformed edit '" + v + "'";
             o.edits.push_back(std::move(*edit));
             return std::nullopt;
         }},
    };
    return setters;
}

std::optional<std::string> AddKey(KeysOptions& options, const std::string& token) {
    const std::optional<std::vector<int>> codes = CodesOfToken(token);
    if (!codes) return "unknown key token '" + token + "'";
    options.keys.push_back({token, *codes});
    return std::nullopt;
}

}  // namespace

std::variant<KeysOptions, UsageError> ParseKeysOptions(std::span<const std::string> args) {
    KeysOptions options;
    bool keysOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::optional<std::string> problem;
        if (keysOnly || !arg.starts_with("--")) {
            problem = AddKey(options, arg);
        } else if (arg == "--") {
            keysOnly = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--trace") {
            options.trace = true;
        } else {
            const std::size_t eq = arg.find('=');
            const std::string name = arg.substr(0, eq);
            const auto setter = Setters().find(name);
            if (setter == Setters().end()) return UsageError{"unknown option '" + arg + "'"};
            std::string value;
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return UsageError{"option '" + name + "' needs a value"};
            }
            if (std::optional<std::string> bad = setter->second(options, value)) {
                return UsageError{name + ": " + *bad};
            }
        }
        if (problem) return UsageError{*problem};
    }
    return options;
}

}  // namespace nubra::cli
