// The options and key tokens of `nubra-cli keys`, parsed and checked before anything runs.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "cli/edit_argument.h"
#include "cli/option_table.h"

namespace nubra::cli {

struct KeysOptions {
    int makerStyle = 1;
    std::optional<int> roundMode;    // the maker's default when absent
    std::optional<int> decimalMode;  // the maker's default when absent
    int digits = 14;
    bool grandTotalOn = true;
    bool answerCheckOn = true;
    std::string taxRate1 = "0.08";
    std::string taxRate2 = "0.1";
    int activeTaxRate = 1;
    std::optional<std::string> memory;
    bool checkOn = true;
    bool dateOn = false;
    std::vector<EditArgument> edits;  // in the order given
    bool json = false;
    bool csv = false;  // the tape as CSV instead of the report
    bool trace = false;

    struct Key {
        std::string token;  // as typed (UTF-8)
        std::vector<int> codes;
    };
    std::vector<Key> keys;
};

struct UsageError {
    std::string message;  // one line naming the bad argument
};

// The options of `nubra-cli keys`, in the order the help shows them.
const std::vector<OptionRow<KeysOptions>>& KeysOptionTable();

std::variant<KeysOptions, UsageError> ParseKeysOptions(std::span<const std::string> args);

}  // namespace nubra::cli
