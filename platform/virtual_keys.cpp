#include "platform/virtual_keys.h"

#include <cstddef>

namespace nubra::vk {
namespace {

struct CharacterKey {
    char32_t character;
    int key;
};

// The Japanese layout first; the US entries only add characters it does not have.
constexpr CharacterKey kUnshifted[] = {
    {U':', kOemColon},  {U';', kOemSemicolon}, {U',', kOemComma},        {U'-', kOemMinus},
    {U'.', kOemPeriod}, {U'/', kOemSlash},     {U'@', kOemAt},           {U'[', kOemOpenBracket},
    {U'\u00A5', kOemYen}, {U']', kOemCloseBracket}, {U'^', kOemCaret},  {U'\\', kOemYen},
    // US only
    {U'=', kOemSemicolon}, {U'\'', kOemCaret}, {U'`', kOemAt},
};

constexpr CharacterKey kShifted[] = {
    {U'!', kDigit0 + 1}, {U'"', kDigit0 + 2}, {U'#', kDigit0 + 3}, {U'$', kDigit0 + 4},
    {U'%', kDigit0 + 5}, {U'&', kDigit0 + 6}, {U'\'', kDigit0 + 7}, {U'(', kDigit0 + 8},
    {U')', kDigit0 + 9}, {U'*', kOemColon},   {U'+', kOemSemicolon}, {U'<', kOemComma},
    {U'=', kOemMinus},   {U'>', kOemPeriod},  {U'?', kOemSlash},     {U'`', kOemAt},
    {U'{', kOemOpenBracket}, {U'|', kOemYen}, {U'}', kOemCloseBracket}, {U'~', kOemCaret},
    {U'_', kOemBackslash},
    // US only
    {U'@', kDigit0 + 2}, {U'^', kDigit0 + 6}, {U':', kOemColon},
};

template <std::size_t N>
int Lookup(const CharacterKey (&table)[N], char32_t c) {
    for (const CharacterKey& entry : table) {
        if (entry.character == c) return entry.key;
    }
    return kNone;
}

}  // namespace

int VirtualKeyOfCharacter(char32_t c, bool shifted) {
    if (c >= U'A' && c <= U'Z') return kLetterA + static_cast<int>(c - U'A');
    if (c >= U'a' && c <= U'z') return kLetterA + static_cast<int>(c - U'a');
    if (c >= U'0' && c <= U'9') return kDigit0 + static_cast<int>(c - U'0');
    if (c == U' ') return kSpace;
    const int key = shifted ? Lookup(kShifted, c) : Lookup(kUnshifted, c);
    // A character that only the other shift state gives (a layout we do not know).
    return key != kNone ? key : (shifted ? Lookup(kUnshifted, c) : Lookup(kShifted, c));
}

}  // namespace nubra::vk
