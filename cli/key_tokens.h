// The key tokens of `nubra-cli keys`: names of keys, runs of digits and raw codes, turned into
// the operation codes the engine dispatches. The tables below are what the parser reads and
// what the help and the manual page print.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace nubra::cli {

// A key by name. Names are lower-case ASCII (matched in any case) or Shift-JIS.
struct NamedKeyToken {
    std::array<std::string_view, 2> names;  // the second is another spelling, or empty
    int code;                               // the operation code it presses
    std::string_view presses;               // what the key does, for the help
};

// A token by its form: a run of digits, a raw code.
struct KeyTokenForm {
    std::string_view shown;    // how the help writes the form
    std::string_view presses;  // what it presses, for the help
    std::optional<std::vector<int>> (*codes)(std::string_view token);
};

std::span<const NamedKeyToken> NamedKeyTokens();
std::span<const KeyTokenForm> KeyTokenForms();

// The codes one token presses, in order; nothing when the token names no key. The token is
// UTF-8 as typed (ASCII names in any case, the Japanese names as well).
std::optional<std::vector<int>> CodesOfToken(std::string_view utf8Token);

}  // namespace nubra::cli
