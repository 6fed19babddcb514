#include "cli/edit_argument.h"

#include "platform/sjis_codec.h"
#include "tape/line_codes.h"

namespace nubra::cli {
namespace {

constexpr std::size_t kIndexMaxDigits = 9;  // any larger index is past the tape anyway

std::optional<int> ParseIndex(std::string_view text) {
    if (text.empty() || text.size() > kIndexMaxDigits) return std::nullopt;
    int index = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        index = index * 10 + (c - '0');
    }
    return index;
}

std::optional<int> ParseOperator(std::string_view text) {
    if (text.size() != 1) return std::nullopt;
    switch (text.front()) {
        case '+':
            return opcode::kPlus;
        case '-':
            return opcode::kMinus;
        case '*':
            return opcode::kTimes;
        case '/':
            return opcode::kDivide;
        case '=':
            return opcode::kEquals;
        case '%':
            return opcode::kPercent;
        default:
            return std::nullopt;
    }
}

std::optional<EditAction> ParseAction(std::string_view text) {
    if (text == "change") return EditAction::kChange;
    if (text == "add") return EditAction::kAdd;
    if (text == "delete") return EditAction::kDelete;
    return std::nullopt;
}

}  // namespace

std::optional<EditArgument> ParseEditArgument(std::string_view value) {
    const std::size_t actionEnd = value.find(':');
    if (actionEnd == std::string_view::npos) return std::nullopt;
    const std::optional<EditAction> action = ParseAction(value.substr(0, actionEnd));
    if (!action) return std::nullopt;
    const std::string_view rest = value.substr(actionEnd + 1);

    EditArgument parsed{std::string(value), {}};
    parsed.edit.action = *action;
    if (*action == EditAction::kDelete) {
        const std::optional<int> index = ParseIndex(rest);
        if (!index) return std::nullopt;
        parsed.edit.index = *index;
        return parsed;
    }
    const std::size_t indexEnd = rest.find(':');
    const std::size_t textEnd = rest.rfind(':');
    if (indexEnd == std::string_view::npos || textEnd == indexEnd) return std::nullopt;
    const std::optional<int> index = ParseIndex(rest.substr(0, indexEnd));
    const std::optional<int> code = ParseOperator(rest.substr(textEnd + 1));
    if (!index || !code) return std::nullopt;
    parsed.edit.index = *index;
    parsed.edit.code = *code;
    parsed.edit.text = Utf8ToSjis(rest.substr(indexEnd + 1, textEnd - indexEnd - 1)).text;
    return parsed;
}

}  // namespace nubra::cli
