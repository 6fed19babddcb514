// `nubra-cli keys`: a fresh engine, the options as the user's settings, then each key in turn.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace nubra::cli {

// args are the words after "keys"; returns the exit code (0, 1 error state, 2 usage).
int RunKeysCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace nubra::cli
