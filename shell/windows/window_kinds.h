// The secondary windows of the calculator as data: each one's one-character code (the unit of
// the KasaneAwase list in the settings file), its function key, whether it comes back at the
// next start, how it is placed the first time it is shown and where its position is kept.
#pragma once

#include <span>
#include <string_view>

#include "settings/settings_schema.h"

namespace nubra {

namespace window {
inline constexpr char kTape = '1';
inline constexpr char kKeyAssignment = '2';
inline constexpr char kEnlargedDisplay = '3';
inline constexpr char kFormula = '4';
inline constexpr char kSkinChooser = '7';
inline constexpr char kUpdateCheck = '8';
inline constexpr char kVersion = '9';
inline constexpr char kTaxRates = ':';
inline constexpr char kLogViewer = ';';
// Any code outside the table stands for the calculator window itself.
inline constexpr char kMain = '0';
}  // namespace window

// Where a window goes the first time it is shown when no position is remembered for it.
enum class Placement {
    Beside,  // left of its anchor, else right of it, else Offset
    Above,   // above its anchor, else Beside
    Offset,  // 10 pixels down and right of its anchor
};

struct WindowKind {
    char code;
    std::string_view className;
    int functionKey;       // virtual-key code, 0 for none
    bool reopenedAtStart;  // reopened from the saved list when positions are remembered
    Placement placement;
    // The remembered position; null for windows placed afresh every time.
    const IntSetting* top;
    const IntSetting* left;
};

// Every secondary window, in code order.
std::span<const WindowKind> SecondaryWindowKinds();
// Null for a code outside the table (the main window).
const WindowKind* FindWindowKind(char code);
// The window a function key belongs to, or 0 when the key is no window key.
char WindowOfFunctionKey(int virtualKey);

// How the secondary windows tell their keys apart: Shift 1, Ctrl 3, Alt 2, none 0, tested in
// that order.
int ModifierClass(bool shift, bool ctrl, bool alt);

}  // namespace nubra
