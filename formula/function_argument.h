// Reading a function's argument.
#pragma once

#include <string_view>

#include "formula/wide_number.h"

namespace nubra::wide {

// The argument with every digit as written: a number typed with more fraction digits than
// the limit keeps them, so that ln(1e-30) or the root of 1e-40 shows its true value even
// where the argument itself would truncate to zero. False when the integer part is longer
// than the current limit allows (an "EF" operand).
bool ReadArgument(std::string_view text, Wide& out);

}  // namespace nubra::wide
