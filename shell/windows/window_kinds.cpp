#include "shell/windows/window_kinds.h"

#include <algorithm>

#include "platform/virtual_keys.h"

namespace nubra {
namespace {

using namespace settings;

constexpr int kF1 = vk::kF1;
constexpr int kF2 = vk::kF1 + 1;
constexpr int kF3 = vk::kF1 + 2;
constexpr int kF4 = vk::kF1 + 3;
constexpr int kF6 = vk::kF1 + 5;

constexpr WindowKind kKinds[] = {
    {window::kTape, "TfrmKenzan", kF1, true, Placement::Beside, &kKenzanTop, &kKenzanLeft},
    {window::kKeyAssignment, "TfrmKeySet", 0, false, Placement::Beside, nullptr, nullptr},
    {window::kEnlargedDisplay, "TfrmBigPanel", kF3, true, Placement::Above, &kBigPanelTop, &kBigPanelLeft},
    {window::kFormula, "TfrmSushiki", kF2, true, Placement::Beside, &kSushikiTop, &kSushikiLeft},
    {window::kSkinChooser, "TfrmSkinCh", kF6, true, Placement::Beside, &kSkinChTop, &kSkinChLeft},
    {window::kUpdateCheck, "TfrmUpdate", 0, false, Placement::Beside, nullptr, nullptr},
    {window::kVersion, "TfrmVer", 0, false, Placement::Offset, nullptr, nullptr},
    {window::kTaxRates, "TfrmZeiritu", 0, false, Placement::Offset, nullptr, nullptr},
    {window::kLogViewer, "TfrmLogView", kF4, true, Placement::Beside, &kLogViewTop, &kLogViewLeft},
};

}  // namespace

std::span<const WindowKind> SecondaryWindowKinds() { return kKinds; }

const WindowKind* FindWindowKind(char code) {
    const auto* found = std::find_if(std::begin(kKinds), std::end(kKinds),
                                     [code](const WindowKind& kind) { return kind.code == code; });
    return found == std::end(kKinds) ? nullptr : found;
}

char WindowOfFunctionKey(int virtualKey) {
    if (virtualKey == 0) return 0;
    for (const WindowKind& kind : kKinds) {
        if (kind.functionKey == virtualKey) return kind.code;
    }
    return 0;
}

int ModifierClass(bool shift, bool ctrl, bool alt) {
    if (shift) return 1;
    if (ctrl) return 3;
    if (alt) return 2;
    return 0;
}

}  // namespace nubra
