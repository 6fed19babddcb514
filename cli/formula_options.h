// The options and the expression of `nubra-cli formula`, parsed and checked before anything runs.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "cli/option_table.h"
#include "formula/formula_calculation.h"

namespace nubra::cli {

struct FormulaCommandOptions {
    FormulaSettings settings;
    bool json = false;
    bool expressionSeen = false;
    std::string expression;  // UTF-8; several words are joined with spaces
};

// The options of `nubra-cli formula`, in the order the help shows them.
const std::vector<OptionRow<FormulaCommandOptions>>& FormulaOptionTable();

// The options, or why the arguments were refused.
Problem ParseFormulaOptions(std::span<const std::string> args, FormulaCommandOptions& options);

}  // namespace nubra::cli
