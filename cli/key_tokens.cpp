#include "cli/key_tokens.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "platform/sjis_codec.h"

namespace nubra::cli {
namespace {

struct NamedKey {
    const char* name;  // lower-case ASCII, or Shift-JIS (narrow literals are compiled as Shift-JIS)
    int code;
};

constexpr NamedKey kNamedKeys[] = {
    {"+", 17},      {"-", 18},       {"*", 19},       {"/", 20},      {"×", 19},         {"÷", 20},
    {"＋", 17},     {"－", 18},      {"=", 99},       {"＝", 99},     {"%", 1},          {"％", 1},
    {"sqrt", 9},    {"√", 9},        {"pm", 14},      {"+/-", 14},    {"ce", 2},         {"c", 7},
    {"ca", 16},     {"bs", 13},      {"→", 13},       {"mc", 3},      {"mr", 4},         {"m+", 5},
    {"m-", 6},      {"gt", 15},      {"taxin", 11},   {"税込", 11},   {"taxout", 12},    {"税抜", 12},
    {"taxswitch", 39}, {"税率切替", 39}, {"00", 37},
};

bool IsDigitRun(std::string_view token) {
    if (token.empty() || std::count(token.begin(), token.end(), '.') > 1) return false;
    if (token == ".") return true;
    return std::all_of(token.begin(), token.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; });
}

int CodeOfCharacter(char c) {
    if (c == '.') return 21;
    if (c == '0') return 36;
    return 26 + (c - '0');  // 1..9 are the codes 27..35
}

std::optional<int> RawCode(std::string_view token) {
    if (token.size() < 2 || token[0] != '#') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(token.data() + 1, token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::vector<int>> CodesOfToken(std::string_view utf8Token) {
    const ConvertedText sjis = Utf8ToSjis(utf8Token);
    if (!sjis.Exact()) return std::nullopt;
    std::string token = sjis.text;
    if (std::all_of(token.begin(), token.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::transform(token.begin(), token.end(), token.begin(),
                       [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    }
    for (const NamedKey& key : kNamedKeys) {
        if (token == key.name) return std::vector<int>{key.code};
    }
    if (const std::optional<int> raw = RawCode(token)) return std::vector<int>{*raw};
    if (!IsDigitRun(token)) return std::nullopt;
    std::vector<int> codes;
    for (const char c : token) codes.push_back(CodeOfCharacter(c));
    return codes;
}

}  // namespace nubra::cli
