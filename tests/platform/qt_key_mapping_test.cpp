#include "platform/qt_key_mapping.h"

#include <gtest/gtest.h>

#include "platform/virtual_keys.h"

namespace nubra {
namespace {

struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    int expected;
};

constexpr Qt::KeyboardModifiers kNoModifier = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kPad = Qt::KeypadModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;

TEST(QtKeyMapping, FunctionEditingAndArrowKeys) {
    const KeyCase cases[] = {
        {Qt::Key_F1, kNoModifier, 0, 112},      {Qt::Key_F8, kNoModifier, 0, 119},
        {Qt::Key_F12, kNoModifier, 0, 123},     {Qt::Key_Pause, kNoModifier, 0, 19},
        {Qt::Key_Left, kNoModifier, 0, 37},     {Qt::Key_Up, kNoModifier, 0, 38},
        {Qt::Key_Right, kNoModifier, 0, 39},    {Qt::Key_Down, kNoModifier, 0, 40},
        {Qt::Key_PageUp, kNoModifier, 0, 33},   {Qt::Key_PageDown, kNoModifier, 0, 34},
        {Qt::Key_Home, kNoModifier, 0, 36},     {Qt::Key_End, kNoModifier, 0, 35},
        {Qt::Key_Insert, kNoModifier, 0, 45},   {Qt::Key_Delete, kNoModifier, 0, 46},
        {Qt::Key_Backspace, kNoModifier, 0, 8}, {Qt::Key_Return, kNoModifier, 0, 13},
        {Qt::Key_Escape, kNoModifier, 0, 27},   {Qt::Key_Space, kNoModifier, 0, 32},
        {Qt::Key_Menu, kNoModifier, 0, 93},     {Qt::Key_Tab, kNoModifier, 0, 9},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(VirtualKeyOf(c.qtKey, c.modifiers, c.scanCode), c.expected) << c.qtKey;
}

TEST(QtKeyMapping, TheNumberPadIsToldApartByItsModifier) {
    const KeyCase cases[] = {
        {Qt::Key_0, kPad, 0, 96},        {Qt::Key_7, kPad, 0, 103},      {Qt::Key_9, kPad, 0, 105},
        {Qt::Key_Asterisk, kPad, 0, 106}, {Qt::Key_Plus, kPad, 0, 107},  {Qt::Key_Minus, kPad, 0, 109},
        {Qt::Key_Period, kPad, 0, 110},  {Qt::Key_Comma, kPad, 0, 110},  {Qt::Key_Slash, kPad, 0, 111},
        {Qt::Key_Enter, kPad, 0, 13},    {Qt::Key_Home, kPad, 0, 36},    // NumLock off
        {Qt::Key_7, kNoModifier, 0, 55}, {Qt::Key_Minus, kNoModifier, 0, 189},
        {Qt::Key_Slash, kNoModifier, 0, 191},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(VirtualKeyOf(c.qtKey, c.modifiers, c.scanCode), c.expected) << c.qtKey;
}

TEST(QtKeyMapping, LettersDigitsAndPunctuationJapaneseLayoutFirst) {
    const KeyCase cases[] = {
        {Qt::Key_A, kNoModifier, 0, 65},  {Qt::Key_C, Qt::ControlModifier, 0, 67}, {Qt::Key_R, kShift, 0, 82},
        {Qt::Key_0, kNoModifier, 0, 48},  {Qt::Key_9, kNoModifier, 0, 57},
        // unshifted Japanese
        {Qt::Key_Colon, kNoModifier, 0, 186},      {Qt::Key_Semicolon, kNoModifier, 0, 187},
        {Qt::Key_At, kNoModifier, 0, 192},         {Qt::Key_BracketLeft, kNoModifier, 0, 219},
        {Qt::Key_yen, kNoModifier, 0, 220},        {Qt::Key_BracketRight, kNoModifier, 0, 221},
        {Qt::Key_AsciiCircum, kNoModifier, 0, 222}, {Qt::Key_Comma, kNoModifier, 0, 188},
        {Qt::Key_Period, kNoModifier, 0, 190},
        {Qt::Key_Backslash, kNoModifier, kRoKeyScanCode, 226},
        // unshifted US keys the Japanese layout lacks
        {Qt::Key_Equal, kNoModifier, 0, 187},      {Qt::Key_Apostrophe, kNoModifier, 0, 222},
        {Qt::Key_QuoteLeft, kNoModifier, 0, 192},  {Qt::Key_Backslash, kNoModifier, 51, 220},
        // shifted: the key that gave the character
        {Qt::Key_Plus, kShift, 0, 187},    {Qt::Key_Asterisk, kShift, 0, 186}, {Qt::Key_Equal, kShift, 0, 189},
        {Qt::Key_Underscore, kShift, 0, 226}, {Qt::Key_Bar, kShift, 0, 220}, {Qt::Key_Question, kShift, 0, 191},
        {Qt::Key_Exclam, kShift, 0, 49},   {Qt::Key_At, kShift, 0, 50},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(VirtualKeyOf(c.qtKey, c.modifiers, c.scanCode), c.expected) << c.qtKey;
}

TEST(QtKeyMapping, JapaneseKeyboardKeysAndUnknownKeys) {
    const KeyCase cases[] = {
        {Qt::Key_Muhenkan, kNoModifier, 0, 29},  {Qt::Key_Henkan, kNoModifier, 0, 28},
        {Qt::Key_Hiragana_Katakana, kNoModifier, 0, 242}, {Qt::Key_Zenkaku_Hankaku, kNoModifier, 0, 243},
        {Qt::Key_Eisu_toggle, kNoModifier, 0, 240}, {Qt::Key_CapsLock, kNoModifier, 0, 20},
        {Qt::Key_VolumeUp, kNoModifier, 0, 0},   {0x3042 /* あ */, kNoModifier, 0, 0},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(VirtualKeyOf(c.qtKey, c.modifiers, c.scanCode), c.expected) << c.qtKey;
}

}  // namespace
}  // namespace nubra
