// Virtual-key codes: the unit in which the key table and the settings file name keyboard
// keys (kept for compatibility with settings files of earlier versions). Keyboard events are
// turned into these codes at the edge (qt_key_mapping.h).
#pragma once

namespace nubra::vk {

inline constexpr int kNone = 0;
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kClear = 12;       // number pad 5 without NumLock
inline constexpr int kEnter = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kAlt = 18;
inline constexpr int kPause = 19;
inline constexpr int kCapsLock = 20;
inline constexpr int kEscape = 27;
inline constexpr int kConvert = 28;     // 変換
inline constexpr int kNonConvert = 29;  // 無変換
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kPrintScreen = 44;
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int kDigit0 = 48;  // 48..57: the digits of the top row
inline constexpr int kDigit9 = 57;
inline constexpr int kLetterA = 65;  // 65..90: the letters
inline constexpr int kLetterC = 67;
inline constexpr int kLetterR = 82;
inline constexpr int kLetterZ = 90;
inline constexpr int kLeftWindows = 91;
inline constexpr int kRightWindows = 92;
inline constexpr int kContextMenu = 93;
inline constexpr int kNumpad0 = 96;  // 96..105: the number pad digits
inline constexpr int kNumpad9 = 105;
inline constexpr int kNumpadMultiply = 106;
inline constexpr int kNumpadAdd = 107;
inline constexpr int kNumpadSubtract = 109;
inline constexpr int kNumpadDecimal = 110;
inline constexpr int kNumpadDivide = 111;
inline constexpr int kF1 = 112;  // 112..135: F1..F24
inline constexpr int kF24 = 135;
inline constexpr int kNumLock = 144;
inline constexpr int kScrollLock = 145;
// The keys that carry punctuation, named by the character they give on the Japanese layout.
inline constexpr int kOemColon = 186;         // ": *"   (US "; :")
inline constexpr int kOemSemicolon = 187;     // "; +"   (US "= +")
inline constexpr int kOemComma = 188;         // ", <"
inline constexpr int kOemMinus = 189;         // "- ="   (US "- _")
inline constexpr int kOemPeriod = 190;        // ". >"
inline constexpr int kOemSlash = 191;         // "/ ?"
inline constexpr int kOemAt = 192;            // "@ `"   (US "` ~")
inline constexpr int kOemOpenBracket = 219;   // "[ {"
inline constexpr int kOemYen = 220;           // "¥ |"   (US "\ |")
inline constexpr int kOemCloseBracket = 221;  // "] }"
inline constexpr int kOemCaret = 222;         // "^ ~"   (US "' \"")
inline constexpr int kOemBackslash = 226;     // "\ _"   (the ろ key)
inline constexpr int kImeProcess = 229;       // a key the input method took (変換 with the IME on)
inline constexpr int kOemEisu = 240;          // 英数 / Caps on the Japanese keyboard
inline constexpr int kOemKana = 242;          // カタカナ/ひらがな
inline constexpr int kOemHankaku = 243;       // 半角/全角
inline constexpr int kOemZenkaku = 244;

// The code of the key that gives character c (ASCII or ¥ U+00A5) on the Japanese layout, else
// on the US layout. shifted says whether Shift was held, so that "=" (US unshifted, Japanese
// Shift + "-") and the shifted digits resolve to the key that gave them. Letters of either
// case give their capital's code. 0 when no key gives c.
int VirtualKeyOfCharacter(char32_t c, bool shifted);

}  // namespace nubra::vk
