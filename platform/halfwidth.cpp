#include "platform/halfwidth.h"

#include <cstdint>

#include "platform/sjis_text.h"

namespace nubra {
namespace {

// Runs of consecutive double-byte codes that map onto consecutive ASCII characters.
struct HalfWidthRun {
    std::uint16_t first;
    std::uint16_t count;
    char ascii;
};

constexpr HalfWidthRun kRuns[] = {
    {0x824F, 10, '0'},
    {0x8260, 26, 'A'},
    {0x8281, 26, 'a'},
};

struct HalfWidthPair {
    std::uint16_t code;
    char ascii;
};

// The ideographic space and the full-width punctuation. Full-width '"' and '\'' exist only
// among the extension characters, each under two codes.
constexpr HalfWidthPair kPairs[] = {
    {0x8140, ' '}, {0x8149, '!'}, {0xFA57, '"'},  {0xEEFC, '"'},  {0x8194, '#'}, {0x8190, '$'},
    {0x8193, '%'}, {0x8195, '&'}, {0xFA56, '\''}, {0xEEFB, '\''}, {0x8169, '('}, {0x816A, ')'},
    {0x8196, '*'}, {0x817B, '+'}, {0x8143, ','},  {0x817C, '-'},  {0x8144, '.'}, {0x815E, '/'},
    {0x8146, ':'}, {0x8147, ';'}, {0x8183, '<'},  {0x8181, '='},  {0x8184, '>'}, {0x8148, '?'},
    {0x8197, '@'}, {0x816D, '['}, {0x815F, '\\'}, {0x816E, ']'},  {0x814F, '^'}, {0x8151, '_'},
    {0x814D, '`'}, {0x816F, '{'}, {0x8162, '|'},  {0x8170, '}'},  {0x8160, '~'},
};

}  // namespace

std::optional<char> HalfWidthChar(char lead, char trail) {
    const unsigned code = static_cast<unsigned char>(lead) << 8 | static_cast<unsigned char>(trail);
    for (const HalfWidthRun& run : kRuns) {
        if (code >= run.first && code < run.first + run.count) {
            return static_cast<char>(run.ascii + (code - run.first));
        }
    }
    for (const HalfWidthPair& pair : kPairs) {
        if (code == pair.code) return pair.ascii;
    }
    return std::nullopt;
}

std::string ToHalfWidth(std::string_view text, std::size_t maxChars) {
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    for (std::size_t converted = 0; i < text.size() && converted < maxChars; ++converted) {
        const std::size_t length = CharLengthAt(text, i);
        const std::optional<char> half =
            length == 2 ? HalfWidthChar(text[i], text[i + 1]) : std::nullopt;
        if (half) {
            result += *half;
        } else {
            result.append(text.substr(i, length));
        }
        i += length;
    }
    result.append(text.substr(i));
    return result;
}

}  // namespace nubra
