// The --edit values of `nubra-cli keys`: change:INDEX:TEXT:OP, add:INDEX:TEXT:OP, delete:INDEX.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "recalc/edit_commit.h"

namespace nubra::cli {

struct EditArgument {
    std::string argument;  // as given (UTF-8), for the report
    TapeEdit edit;         // its text in Shift-JIS
};

// nullopt when the value does not have one of the three forms: an unknown action, an INDEX
// that is not a run of digits, an OP other than + - * / = %, or parts missing or left over.
// TEXT is taken as it is; whether it is a number is the commit's question.
std::optional<EditArgument> ParseEditArgument(std::string_view value);

}  // namespace nubra::cli
