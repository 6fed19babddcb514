#include "cli/key_tokens.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "platform/sjis_codec.h"

namespace nubra::cli {
namespace {

// Narrow literals are compiled as Shift-JIS, as the engine's texts are.
constexpr NamedKeyToken kNamedKeys[] = {
    {{"+", "＋"}, 17, "add"},
    {{"-", "－"}, 18, "subtract"},
    {{"*", "×"}, 19, "multiply"},
    {{"/", "÷"}, 20, "divide"},
    {{"=", "＝"}, 99, "equals"},
    {{"%", "％"}, 1, "percent"},
    {{"sqrt", "√"}, 9, "square root"},
    {{"pm", "+/-"}, 14, "change the sign"},
    {{"ce", ""}, 2, "clear the entry"},
    {{"c", ""}, 7, "clear"},
    {{"ca", ""}, 16, "clear all"},
    {{"bs", "→"}, 13, "take back the last digit"},
    {{"mc", ""}, 3, "clear the memory"},
    {{"mr", ""}, 4, "recall the memory"},
    {{"m+", ""}, 5, "add to the memory"},
    {{"m-", ""}, 6, "subtract from the memory"},
    {{"gt", ""}, 15, "grand total"},
    {{"taxin", "税込"}, 11, "tax included: add the active rate's tax"},
    {{"taxout", "税抜"}, 12, "tax excluded: take the active rate's tax out"},
    {{"taxswitch", "税率切替"}, 39, "switch the active tax rate"},
    {{"00", ""}, 37, "double zero, only as this exact token (100 is the keys 1, 0, 0)"},
};

int CodeOfCharacter(char c) {
    if (c == '.') return 21;
    if (c == '0') return 36;
    return 26 + (c - '0');  // 1..9 are the codes 27..35
}

std::optional<std::vector<int>> DigitRunCodes(std::string_view token) {
    if (token.empty() || std::count(token.begin(), token.end(), '.') > 1) return std::nullopt;
    const bool digitsAndPoint = std::all_of(token.begin(), token.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
    });
    if (!digitsAndPoint) return std::nullopt;
    std::vector<int> codes;
    for (const char c : token) codes.push_back(CodeOfCharacter(c));
    return codes;
}

std::optional<std::vector<int>> RawCode(std::string_view token) {
    if (token.size() < 2 || token[0] != '#') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(token.data() + 1, token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size()) return std::nullopt;
    return std::vector<int>{value};
}

constexpr KeyTokenForm kForms[] = {
    {"1234, 12.5, .5", "the digit and point keys, one per character (a run of digits and at most one point)",
     DigitRunCodes},
    {"#N", "the raw operation code N", RawCode},
};

std::string LowerAscii(std::string token) {
    if (std::all_of(token.begin(), token.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::transform(token.begin(), token.end(), token.begin(),
                       [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    }
    return token;
}

}  // namespace

std::span<const NamedKeyToken> NamedKeyTokens() { return kNamedKeys; }
std::span<const KeyTokenForm> KeyTokenForms() { return kForms; }

std::optional<std::vector<int>> CodesOfToken(std::string_view utf8Token) {
    const ConvertedText sjis = Utf8ToSjis(utf8Token);
    if (!sjis.Exact()) return std::nullopt;
    const std::string token = LowerAscii(sjis.text);
    for (const NamedKeyToken& key : kNamedKeys) {
        if (std::find(key.names.begin(), key.names.end(), token) != key.names.end() && !token.empty()) {
            return std::vector<int>{key.code};
        }
    }
    for (const KeyTokenForm& form : kForms) {
        if (std::optional<std::vector<int>> codes = form.codes(token)) return codes;
    }
    return std::nullopt;
}

}  // namespace nubra::cli
