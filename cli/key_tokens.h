// The key tokens of `nubra-cli keys`: names of keys, runs of digits and raw codes, turned into
// the operation codes the engine dispatches.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace nubra::cli {

// The codes one token presses, in order; nothing when the token names no key. The token is
// UTF-8 as typed (ASCII names in any case, the Japanese names as well).
std::optional<std::vector<int>> CodesOfToken(std::string_view utf8Token);

}  // namespace nubra::cli
