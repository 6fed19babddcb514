// `nubra-cli formula`: one calculation of the formula window, from a UTF-8 expression.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace nubra::cli {

// args are the words after "formula"; several expression words are joined with spaces.
// Returns the exit code: 0 answer, 1 formula error, 2 bad usage.
int RunFormulaCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace nubra::cli
