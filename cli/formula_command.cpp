#include "cli/formula_command.h"

#include <ostream>

#include "cli/formula_options.h"
#include "cli/json_writer.h"
#include "cli/usage.h"
#include "formula/formula_calculation.h"
#include "platform/sjis_codec.h"

namespace nubra::cli {
namespace {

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
    if (HelpRequested(args)) {
        out << UsageText(FormulaUsage());
        return 0;
    }
    FormulaCommandOptions options;
    if (Problem problem = ParseFormulaOptions(args, options)) {
        err << UsageProblemLine("formula", *problem);
        return 2;
    }
    const FormulaOutcome outcome = CalculateFormula(Utf8ToSjis(options.expression).text, options.settings);
    if (options.json) {
        WriteJson(out, outcome);
    } else {
        WriteText(out, outcome);
    }
    return outcome.ok ? 0 : 1;
}

}  // namespace nubra::cli
