// The texts the tape window shows in a message box after a commit (Shift-JIS).
#pragma once

#include <string_view>

namespace nubra {

inline constexpr std::string_view kMessageSharpPercentOnly =
    "SHARP式で%のみの入力式は無視されます。";
inline constexpr std::string_view kMessageSharpAddOnPercent =
    "SHARP式の+%,-%は入力が無視されます。";
// Follows the line number at which the calculation stops.
inline constexpr std::string_view kMessageOverflowAtLine = "行目でオーバーフローします。";
inline constexpr std::string_view kMessageInvalidNumber = "数値が正しくありません。";

}  // namespace nubra
