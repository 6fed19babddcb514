#include "dialogs/key_functions.h"

#include <array>

#include "platform/virtual_keys.h"

namespace nubra {
namespace {

constexpr int kDigitKey(int digit) { return vk::kDigit0 + digit; }

// Entry i - 1 is function i.
constexpr std::array<KeyFunction, kFunctionCount> kFunctions = {{
    {"Per", "『％』", vk::kPause},
    {"CE", "『CE』", vk::kUp},
    {"MC", "『MC』", vk::kF1 + 8},        // F9
    {"MR", "『MR』", vk::kF1 + 9},        // F10
    {"MP", "『M+』", vk::kF1 + 11},       // F12
    {"MM", "『M-』", vk::kF1 + 10},       // F11
    {"C", "『C』", vk::kDown},
    {"C2", "『C』", vk::kDelete},
    {"Root", "『√』", vk::kLetterR},
    {"Kenzan", "『検算』", vk::kLeft},
    {"Zeikomi", "『税込』", vk::kPageUp},
    {"Zeinuki", "『税抜』", vk::kPageDown},
    {"BackS", "『→』", vk::kRight},
    {"PM", "『+/-』", vk::kInsert},
    {"GT", "『GT』", vk::kHome},
    {"CA", "『CA』", vk::kEnd},
    {"Plus", "『＋』", vk::kOemSemicolon},
    {"Minus", "『－』", vk::kOemMinus},
    {"Kakeru", "『×』", vk::kOemColon},
    {"Waru", "『÷』", vk::kOemSlash},
    {"Canma", "『・』", vk::kOemPeriod},
    {"KBH", "", vk::kNone},
    {"KPN", "『ミニサイズ』", vk::kOemOpenBracket},
    {"KKP", "『拡大フォーム』", vk::kOemAt},
    {"BTN", "『ボタン表示』", vk::kNone},
    {"Sushiki", "『数式計算フォーム』", vk::kOemBackslash},
    {"1", "『1』", kDigitKey(1)},
    {"2", "『2』", kDigitKey(2)},
    {"3", "『3』", kDigitKey(3)},
    {"4", "『4』", kDigitKey(4)},
    {"5", "『5』", kDigitKey(5)},
    {"6", "『6』", kDigitKey(6)},
    {"7", "『7』", kDigitKey(7)},
    {"8", "『8』", kDigitKey(8)},
    {"9", "『9』", kDigitKey(9)},
    {"0", "『0』", kDigitKey(0)},
    {"00", "『00』", vk::kNone},
    {"CA2", "『CA2』", vk::kNone},
    {"TaxChange", "『税率切替』", vk::kOemYen},
}};

constexpr KeyFunction kNoFunction{"", "", vk::kNone};

constexpr std::string_view kSections[] = {"KeySet", "KeySet2", "KeySet3"};

}  // namespace

const KeyFunction& KeyFunctionOf(int index) {
    if (index < 1 || index > kFunctionCount) return kNoFunction;
    return kFunctions[static_cast<std::size_t>(index - 1)];
}

std::string_view KeyLabelOf(int index) { return KeyFunctionOf(index).label; }

int DefaultKeyOf(int index) { return KeyFunctionOf(index).defaultKey; }

std::string_view KeySetSection(int set) {
    return set >= 1 && set <= kKeySetCount ? kSections[set - 1] : kSections[0];
}

}  // namespace nubra
