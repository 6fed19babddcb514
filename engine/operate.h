// The one arithmetic entry point of the calculator: every step a key computes, and every step
// the tape recalculation replays, goes through Operate, so both agree to the last digit.
#pragma once

#include <cstddef>
#include <string_view>

#include "decimal/calculator_config.h"

namespace nubra {

// out = x op y. op is 17..20 (+ - x /) or the characters 43, 45, 42, 47 for the same four;
// any other op gives "0". Addition and subtraction run with the digit setting as their digit
// limit. mode 1 (the % key's code) selects the percent form of op, which differs between the
// maker styles and always fits its result; any other mode is the plain operation. fit cuts
// the result to the digit setting. A division by zero sets the module's divide-by-zero flag
// (CurrentDecimalLimits()); the caller reads and clears it. out may alias x or y.
void Operate(char* out, std::size_t capacity, std::string_view x, bool fit, int mode,
             std::string_view y, int op, const CalculatorConfig& config);

}  // namespace nubra
