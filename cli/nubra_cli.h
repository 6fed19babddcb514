// nubra-cli as a whole: the command named by the first argument, or the help.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace nubra::cli {

// args are the program's arguments without its name. Returns the exit code: 0 success,
// 1 the calculation ended in an error, 2 bad usage (also when no command is given, after
// the help).
int RunNubraCli(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace nubra::cli
