#include "shell/ui/key_decision.h"

#include "engine/operation_codes.h"

namespace nubra {
namespace {

constexpr int kWindowMoveStep = 10;

bool IsWindowKey(int vk) {
    return (vk >= vkey::kF1 && vk <= vkey::kF1 + 3) || vk == vkey::kF6;
}

bool IsTapeWindowKey(int vk) {
    return vk == vkey::kDelete || vk == vkey::kUp || vk == vkey::kDown || vk == vkey::kPageUp ||
           vk == vkey::kPageDown;
}

KeyDown WindowKeyDown(int vk) {
    return {.action = KeyDownAction::WindowKey, .virtualKey = vk, .releaseTapeFace = vk == vkey::kF1};
}

KeyDown ShiftKeyDown(int vk) {
    if (IsWindowKey(vk)) return WindowKeyDown(vk);
    if (IsTapeWindowKey(vk)) return {.action = KeyDownAction::TapeWindowKey, .virtualKey = vk};
    return {};
}

KeyDown CtrlKeyDown(int vk) {
    switch (vk) {
        case vkey::kLeft: return {.action = KeyDownAction::MoveWindow, .dx = -kWindowMoveStep};
        case vkey::kUp: return {.action = KeyDownAction::MoveWindow, .dy = -kWindowMoveStep};
        case vkey::kRight: return {.action = KeyDownAction::MoveWindow, .dx = kWindowMoveStep};
        case vkey::kDown: return {.action = KeyDownAction::MoveWindow, .dy = kWindowMoveStep};
        case vkey::kC: return {.action = KeyDownAction::CopyMark};
        default: return {};
    }
}

KeyDown PlainKeyDown(int vk, const KeyAssignments& keys) {
    if (IsWindowKey(vk) || vk == vkey::kF5) return WindowKeyDown(vk);
    if (const int fixed = FixedOperationCode(vk); fixed != 0) return {.action = KeyDownAction::Dispatch, .code = fixed};
    switch (vk) {
        case vkey::kSpace: return {.action = KeyDownAction::ToggleNavigation};
        case vkey::kC: return {.action = KeyDownAction::CopyMark};
        case vkey::kF8: return {.action = KeyDownAction::CloseLatestOrQuit};
        case vkey::kEscape: return {.action = KeyDownAction::CloseWindow};
        case vkey::kF10: return {};  // would open the menu bar
        default: break;
    }
    const int code = OperationCodeOfKey(keys, vk);
    if (code == opcode::kNone) return {};
    return {.action = KeyDownAction::Dispatch, .code = code};
}

}  // namespace

ModifierClass ClassOfModifiers(bool shift, bool ctrl, bool alt) {
    if (shift) return ModifierClass::Shift;
    if (ctrl) return ModifierClass::Ctrl;
    if (alt) return ModifierClass::Alt;
    return ModifierClass::None;
}

KeyDown DecideKeyDown(int virtualKey, ModifierClass modifiers, const KeyAssignments& keys) {
    if (virtualKey == vkey::kApps) return {.action = KeyDownAction::ContextMenu};
    switch (modifiers) {
        case ModifierClass::Shift: return ShiftKeyDown(virtualKey);
        case ModifierClass::Ctrl: return CtrlKeyDown(virtualKey);
        case ModifierClass::Alt: return {.action = KeyDownAction::PassOn};
        case ModifierClass::None: break;
    }
    return PlainKeyDown(virtualKey, keys);
}

KeyUp DecideKeyUp(int virtualKey, ModifierClass modifiers, const KeyAssignments& keys) {
    const int looked = OperationCodeOfKey(keys, virtualKey);
    const int setCode = looked == opcode::kNone ? 0 : looked;
    if (modifiers == ModifierClass::Shift) return {.releaseCode = setCode};
    if (const int fixed = FixedOperationCode(virtualKey); fixed != 0) return {.releaseCode = fixed};
    if (virtualKey == vkey::kC) return {.copyDisplay = modifiers != ModifierClass::Alt};
    return {.releaseCode = setCode};
}

}  // namespace nubra
