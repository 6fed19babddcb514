#include "dialogs/key_names.h"

#include "platform/virtual_keys.h"

namespace nubra {
namespace {

struct KeyName {
    int key;
    std::string_view name;
};

constexpr KeyName kNames[] = {
    {8, ":BS"},     {16, ":Shift"}, {17, ":Ctrl"},  {18, ":Alt"},     {19, "Paus"},   {20, "Caps"},
    {27, ":ESC"},   {29, ":無変換"}, {32, ":SPC"},  {33, "PgUp"},     {34, "PgDn"},   {35, "End"},
    {36, "Home"},   {37, "←"},      {38, "↑"},      {39, "→"},        {40, "↓"},      {45, "Ins"},
    {46, "Del"},    {48, " 0"},     {49, "!1"},     {50, "\"2"},      {51, "#3"},     {52, "$4"},
    {53, "%5"},     {54, "&6"},     {55, "'7"},     {56, "(8"},       {57, ")9"},     {67, ":C "},
    {91, ":WinKey"}, {93, ":Menu"}, {112, ":F1"},   {113, ":F2"},     {114, ":F3"},   {115, ":F4"},
    {116, ":F5"},   {117, ":F6"},   {118, "F7"},    {119, ":F8"},     {120, "F9"},    {121, "F10"},
    {122, "F11"},   {123, "F12"},   {144, ":NumLock"}, {145, ":ScrLK"}, {186, " : "}, {187, " ; "},
    {188, " < "},   {189, " = "},   {190, " > "},   {191, " ? "},     {192, " @ "},   {219, " { "},
    {220, " \\ "},  {221, " } "},   {222, " ^ "},   {226, " _ "},     {229, ":変換"}, {240, ":Caps"},
    {242, ":かな"}, {243, ":半角/全角"}, {244, ":半角/全角"},
};

// The capital letters, "A" to "Z", as one text to take single characters from.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

std::string_view KeyNameOf(int virtualKey) {
    for (const KeyName& entry : kNames) {
        if (entry.key == virtualKey) return entry.name;
    }
    if (virtualKey >= vk::kLetterA && virtualKey <= vk::kLetterZ)
        return kLetters.substr(static_cast<std::size_t>(virtualKey - vk::kLetterA), 1);
    return {};
}

std::string_view ShownKeyNameOf(int virtualKey) {
    std::string_view name = KeyNameOf(virtualKey);
    if (!name.empty() && name.front() == ':') name.remove_prefix(1);
    return name;
}

KeyAssignability AssignabilityOf(int virtualKey) {
    if (virtualKey == vk::kSpace) return KeyAssignability::ClearsEntry;
    const std::string_view name = KeyNameOf(virtualKey);
    if (name.empty()) return KeyAssignability::NoName;
    return name.front() == ':' ? KeyAssignability::Reserved : KeyAssignability::Assignable;
}

}  // namespace nubra
