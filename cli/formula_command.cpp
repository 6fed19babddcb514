#include "cli/formula_command.h"

#include <charconv>
#include <optional>
#include <ostream>
#include <variant>

#include "cli/json_writer.h"
#include "formula/formula_calculation.h"
#include "platform/sjis_codec.h"

namespace nubra::cli {
namespace {

struct FormulaCommandOptions {
    FormulaSettings settings;
    bool json = false;
    std::string expression;  // UTF-8
};

struct FormulaUsageError {
    std::string message;
};

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Applies one valued option; an error message, or nothing when the value is good.
std::optional<std::string> ApplyOption(FormulaCommandOptions& options, const std::string& name, const std::string& value) {
    const std::optional<int> number = ParseInt(value);
    const std::string bad = name + ": bad value '" + value + "'";
    if (name == "--int" || name == "--frac") {
        if (!number || *number < 1 || *number > kMaxFormulaDigits) return bad + " (1 to 100)";
        (name == "--int" ? options.settings.digits.integerDigits : options.settings.digits.fractionDigits) = *number;
        return std::nullopt;
    }
    if (!number || *number < 0 || *number > 5 || *number == 1) return bad + " (0, 2, 3, 4 or 5)";
    options.settings.grouping = *number;
    return std::nullopt;
}

std::variant<FormulaCommandOptions, FormulaUsageError> ParseOptions(std::span<const std::string> args) {
    FormulaCommandOptions options;
    bool expressionSeen = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            options.expression += (expressionSeen ? " " : "") + arg;
            expressionSeen = true;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--json") {
            options.json = true;
        } else {
            const std::size_t equals = arg.find('=');
            const std::string name = arg.substr(0, equals);
            if (name != "--int" && name != "--frac" && name != "--group") return FormulaUsageError{"unknown option '" + arg + "'"};
            std::string value;
            if (equals != std::string::npos) {
                value = arg.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return FormulaUsageError{"option '" + name + "' needs a value"};
            }
            if (auto problem = ApplyOption(options, name, value)) return FormulaUsageError{*problem};
        }
    }
    if (!expressionSeen) return FormulaUsageError{"no expression given"};
    return options;
}

std::string ToUtf8(std::string_view sjis) { return SjisToUtf8(sjis).text; }

// The window's "\r\n" line breaks as the terminal's.
std::string TerminalLines(std::string_view sjis) {
    std::string utf8 = ToUtf8(sjis);
    std::string out;
    for (char c : utf8) {
        if (c != '\r') out += c;
    }
    return out;
}

void WriteJson(std::ostream& out, const FormulaOutcome& outcome) {
    JsonWriter json;
    json.BeginObject()
        .Key("ok").Bool(outcome.ok)
        .Key("canonical").String(ToUtf8(outcome.canonical))
        .Key("answer").String(ToUtf8(outcome.answer))
        .Key("grouped").String(ToUtf8(outcome.grouped))
        .Key("code").Number(outcome.ok ? 0 : outcome.error.code)
        .Key("message").String(ToUtf8(outcome.message))
        .Key("shown").String(ToUtf8(outcome.shown))
        .EndObject();
    out << json.Text() << "\n";
}

void WriteText(std::ostream& out, const FormulaOutcome& outcome) {
    if (outcome.ok) {
        out << TerminalLines(outcome.grouped) << "\n";
        return;
    }
    out << TerminalLines(outcome.message) << "\n" << TerminalLines(outcome.shown) << "\n";
}

}  // namespace

int RunFormulaCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const auto parsed = ParseOptions(args);
    if (const auto* usage = std::get_if<FormulaUsageError>(&parsed)) {
        err << "nubra-cli formula: " << usage->message << "\n";
        return 2;
    }
    const auto& options = std::get<FormulaCommandOptions>(parsed);
    const FormulaOutcome outcome = CalculateFormula(Utf8ToSjis(options.expression).text, options.settings);
    if (options.json) {
        WriteJson(out, outcome);
    } else {
        WriteText(out, outcome);
    }
    return outcome.ok ? 0 : 1;
}

}  // namespace nubra::cli
