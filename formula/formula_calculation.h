// One calculation of the formula window, from the typed text to what the panes show: reset
// the error state, check, evaluate, limit the answer, present. The limits of the decimal
// operations are back where they were (20 and 20 in the calculator) on every path.
#pragma once

#include <string>
#include <string_view>

#include "formula/formula_error.h"
#include "formula/formula_evaluation.h"

namespace nubra {

struct FormulaSettings {
    FormulaDigits digits;  // 1 to 100 each; values outside are brought into that range
    int grouping = 0;      // 0, 2, 3, 4 or 5
    int paneWidth = 0;     // characters per pane line; 0 = no wrapping
};

// All texts are Shift-JIS.
struct FormulaOutcome {
    bool ok = false;
    FormulaErrorState error;
    std::string canonical;    // the formula as the check left it ("" when the check failed)
    std::string answer;       // the answer as computed, or "error"
    std::string grouped;      // GroupAnswer of the answer (the answer itself without grouping)
    std::string status;       // "計算式： OK" or "計算式： NG"
    std::string messagePane;  // the canonical formula, or the error message and marked text
    std::string answerPane;   // the grouped or wrapped answer, or "error"
    std::string message;      // the error message alone
    std::string shown;        // the marked text under the message alone
};

FormulaOutcome CalculateFormula(std::string_view raw, const FormulaSettings& settings);

}  // namespace nubra
