#include "cli/keys_command.h"

#include <ostream>
#include <variant>

#include "cli/keys_options.h"
#include "cli/keys_report.h"
#include "cli/usage.h"
#include "engine/calculator_engine.h"
#include "decimal/selectors.h"
#include "recalc/edit_commit.h"

namespace nubra::cli {
namespace {

// The settings a user would have chosen, through the menus' setters and in their order,
// before the first key so that they leave no setting lines.
void ApplyOptions(CalculatorEngine& engine, const KeysOptions& o) {
    engine.SetMakerStyle(o.makerStyle);
    engine.SetRoundMode(o.roundMode.value_or(DefaultRoundMode(o.makerStyle)));
    engine.SetDecimalMode(o.decimalMode.value_or(DefaultDecimalMode(o.makerStyle)));
    engine.SetDigits(o.digits);
    engine.SetGrandTotalOn(o.grandTotalOn);
    engine.SetAnswerCheck(o.answerCheckOn);
    engine.SetTaxRates(o.taxRate1, o.taxRate2);
    engine.SetActiveTaxRate(o.activeTaxRate);
    if (o.memory) engine.RestoreMemory(*o.memory);
    engine.SetCheckOn(o.checkOn);
    engine.SetAutoDate(o.dateOn);
    engine.FinishStartup();
}

// Each edit as the tape window commits it, on the line INDEX as the cursor.
std::vector<EditReport> ApplyEdits(CalculatorEngine& engine, const std::vector<EditArgument>& edits) {
    std::vector<EditReport> reports;
    for (const EditArgument& edit : edits) {
        const EditOutcome outcome = CommitEdit(engine, edit.edit);
        reports.push_back({edit.argument, outcome.refused, outcome.result, outcome.message});
    }
    return reports;
}

}  // namespace

int RunKeysCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    if (HelpRequested(args)) {
        out << UsageText(KeysUsage());
        return 0;
    }
    auto parsed = ParseKeysOptions(args);
    if (const UsageError* usage = std::get_if<UsageError>(&parsed)) {
        err << UsageProblemLine("keys", usage->message);
        return 2;
    }
    const KeysOptions& options = std::get<KeysOptions>(parsed);
    CalculatorEngine engine;
    ApplyOptions(engine, options);
    std::vector<KeyStep> steps;
    for (const KeysOptions::Key& key : options.keys) {
        for (const int code : key.codes) engine.Dispatch(code);
        if (options.trace) steps.push_back(CaptureStep(key.token, engine));
    }

    const std::vector<EditReport> edits = ApplyEdits(engine, options.edits);

    if (options.csv) {
        out << CsvReport(engine);
    } else if (options.json) {
        out << JsonReport(engine, steps, options.trace, edits, !options.edits.empty());
    } else {
        out << TextReport(engine, steps, options.trace, edits);
    }
    return engine.Registers().errorState != 0 ? 1 : 0;
}

}  // namespace nubra::cli
