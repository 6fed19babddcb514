#include "dialogs/key_assignment.h"

#include <algorithm>
#include <array>

#include "dialogs/key_names.h"
#include "settings/settings_file.h"

namespace nubra {
namespace {

// GT, 検算, 税込, 税抜 / MC, MR, M-, M+, CA / √, %, ÷, ×, - / →, 7, 8, 9, +/-, 4, 5, 6, + /
// CE, 1, 2, 3 / C, 0, 00, ・ / C, 税率切替 / 数式, 拡大, ミニサイズ, ボタン表示.
constexpr std::array<int, 37> kOrder = {15, 10, 11, 12, 3, 4, 6, 5, 16, 9, 1, 20, 19, 18, 13, 33, 34, 35, 14,
                                        30, 31, 32, 17, 2, 27, 28, 29, 7, 36, 37, 21, 8, 39, 26, 24, 23, 25};

constexpr std::string_view kUnassignable[] = {
    "[F1]～[F8]", "[テンキー]", "[Space]", "[C]", "[Enter]", "[BackSpace]", "", "[Esc]", "[Caps]", "[Shift]", "[Ctrl]",
    "[WinKey]", "[Alt]", "[無変換]", "[変換]", "[かな]", "[Menu]", "[ScrLocK]", "[NumLock]", "[半角/全角]", "[Tab]",
};

std::string Label(int index) { return std::string(KeyLabelOf(index)); }

}  // namespace

std::span<const int> KeyLabelOrder() { return kOrder; }

int NextKeyLabel(int index, bool forward) {
    const auto* found = std::find(kOrder.begin(), kOrder.end(), index);
    if (found == kOrder.end()) return kOrder.front();
    const auto position = static_cast<std::size_t>(found - kOrder.begin());
    const std::size_t count = kOrder.size();
    return kOrder[forward ? (position + 1) % count : (position + count - 1) % count];
}

std::string RefusalMessage(AssignOutcome outcome, int virtualKey) {
    if (outcome == AssignOutcome::RefusedNoName) return JoinMessageParts({"登録不可キーです：", "[テンキー]"});
    if (outcome == AssignOutcome::RefusedReserved)
        return JoinMessageParts({"登録不可キーです：", ShownKeyNameOf(virtualKey)});
    return {};
}

std::string AssignmentMessage(const AssignResult& result, int index, int virtualKey) {
    switch (result.outcome) {
        case AssignOutcome::Cleared: return Label(index) + " をクリアしました。";
        case AssignOutcome::Stored:
            return Label(index) + " を " + std::string(ShownKeyNameOf(virtualKey)) + " に変更しました。";
        case AssignOutcome::Moved:
            return Label(result.clearedIndex) + " をクリアしました。\r\n" + Label(index) + " を " +
                   std::string(ShownKeyNameOf(virtualKey)) + " に変更しました。";
        default: return {};
    }
}

std::string DefaultsLoadedMessage(int set) { return "セット" + std::to_string(set) + " のキー設定を初期値に戻しました。"; }

std::string SetSwitchedMessage(int set) { return "セット" + std::to_string(set) + " に変更しました。"; }

std::string CurrentSetMessage(int set) { return "現在:セット" + std::to_string(set); }

std::string UnassignableKeyList() {
    std::string list;
    for (std::string_view key : kUnassignable) list += (key.empty() ? std::string() : " " + std::string(key)) + "\r\n";
    return list;
}

int CheckedKeySetType(SettingsFile& settings) {
    const std::optional<int> stored = settings.ReadRawInt(settings::kKeySetType.section, settings::kKeySetType.key);
    if (stored && *stored >= 1 && *stored <= kKeySetCount) return *stored;
    if (!settings.Exists(settings::kKeySetType.section, settings::kKeySetType.key)) return 1;
    settings.Write(settings::kKeySetType, 1);
    settings.Flush();
    return 1;
}

void SwitchKeySet(KeyTable& keys, int set, SettingsFile& settings, QuestionSink& questions) {
    keys.SetActiveKeySet(set);
    keys.LoadKeySet(settings, questions);
    settings.Write(settings::kKeySetType, keys.ActiveKeySet());
    settings.Flush();
}

}  // namespace nubra
