/*
 * Picks the command by the first argument, matched exactly, and hands it the arguments after that
 * one; the streams and the command's exit code pass straight through.
 */
#include "cli/nubra_cli.h"

#include <ostream>

#include "cli/formula_command.h"
#include "cli/keys_command.h"
#include "cli/option_table.h"
#include "cli/usage.h"

namespace nubra::cli {

int RunNubraCli(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    // An empty list has no front(), so this test must come before the command is read.
    if (args.empty()) {
        out << UsageText(GeneralUsage());
        return 2;
    }
    const std::string& command = args.front();
    const std::span<const std::string> rest = args.subspan(1);
    if (command == "keys") return RunKeysCommand(rest, out, err);
    if (command == "formula") return RunFormulaCommand(rest, out, err);
    if (command == kHelpOption) {
        out << UsageText(GeneralUsage());
        return 0;
    }
    err << UsageProblemLine("", "unknown command '" + command + "'");
    return 2;
}

}  // namespace nubra::cli
