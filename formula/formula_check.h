// The syntax check: turns typed text into the canonical formula language, or records the
// first error (see formula_error.h).
#pragma once

#include <string_view>

#include "formula/formula_error.h"
#include "formula/formula_text.h"

namespace nubra {

// Raw text is Shift-JIS. The caller resets the state first. On return the buffer holds the
// canonical formula, or a failed text. Exponent notation is converted under the current
// limits of the decimal operations.
void CheckFormula(FormulaErrorState& state, FormulaText& buffer, std::string_view raw);

}  // namespace nubra
