// Reading a function's argument the way the decimal operations read an operand.
#pragma once

#include <string_view>

#include "formula/wide_number.h"

namespace nubra::wide {

// The argument cut to the current fraction digit limit. False when its integer part is
// longer than the current limit allows (an "EF" operand).
bool ReadArgument(std::string_view text, Wide& out);

}  // namespace nubra::wide
