#include "shell/ui/key_decision.h"

#include "tape/operation_codes.h"

namespace nubra {
namespace {

constexpr int kWindowMoveStep = 10;
// The function keys by number: F1-F4 and F6 open windows, F5 reloads the log, F8 closes.
constexpr int kF4 = vk::kF1 + 3;
constexpr int kF5 = vk::kF1 + 4;
constexpr int kF6 = vk::kF1 + 5;
constexpr int kF8 = vk::kF1 + 7;

bool IsWindowKey(int key) {
    return (key >= vk::kF1 && key <= kF4) || key == kF6;
}

bool IsTapeWindowKey(int key) {
    return key == vk::kDelete || key == vk::kUp || key == vk::kDown || key == vk::kPageUp ||
           key == vk::kPageDown;
}

KeyDown WindowKeyDown(int key) {
    return {.action = KeyDownAction::WindowKey, .virtualKey = key, .releaseTapeFace = key == vk::kF1};
}

KeyDown ShiftKeyDown(int key) {
    if (IsWindowKey(key)) return WindowKeyDown(key);
    if (IsTapeWindowKey(key)) return {.action = KeyDownAction::TapeWindowKey, .virtualKey = key};
    return {};
}

KeyDown CtrlKeyDown(int key) {
    switch (key) {
        case vk::kLeft: return {.action = KeyDownAction::MoveWindow, .dx = -kWindowMoveStep};
        case vk::kUp: return {.action = KeyDownAction::MoveWindow, .dy = -kWindowMoveStep};
        case vk::kRight: return {.action = KeyDownAction::MoveWindow, .dx = kWindowMoveStep};
        case vk::kDown: return {.action = KeyDownAction::MoveWindow, .dy = kWindowMoveStep};
        case vk::kLetterC: return {.action = KeyDownAction::CopyMark};
        default: return {};
    }
}

KeyDown PlainKeyDown(int key, const KeyAssignments& keys) {
    if (IsWindowKey(key) || key == kF5) return WindowKeyDown(key);
    if (const int fixed = FixedOperationCode(key); fixed != 0) return {.action = KeyDownAction::Dispatch, .code = fixed};
    switch (key) {
        case vk::kSpace: return {.action = KeyDownAction::ToggleNavigation};
        case vk::kLetterC: return {.action = KeyDownAction::CopyMark};
        case kF8: return {.action = KeyDownAction::CloseLatestOrQuit};
        case vk::kEscape: return {.action = KeyDownAction::CloseWindow};
        default: break;
    }
    const int code = OperationCodeOfKey(keys, key);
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
    // A key without a code is no key of the set, not the "no key" of unassigned functions.
    if (virtualKey == vk::kNone) return {};
    if (virtualKey == vk::kContextMenu) return {.action = KeyDownAction::ContextMenu};
    switch (modifiers) {
        case ModifierClass::Shift: return ShiftKeyDown(virtualKey);
        case ModifierClass::Ctrl: return CtrlKeyDown(virtualKey);
        case ModifierClass::Alt: return {.action = KeyDownAction::PassOn};
        case ModifierClass::None: break;
    }
    return PlainKeyDown(virtualKey, keys);
}

KeyUp DecideKeyUp(int virtualKey, ModifierClass modifiers, const KeyAssignments& keys) {
    if (virtualKey == vk::kNone) return {};
    const int looked = OperationCodeOfKey(keys, virtualKey);
    const int setCode = looked == opcode::kNone ? 0 : looked;
    if (modifiers == ModifierClass::Shift) return {.releaseCode = setCode};
    if (const int fixed = FixedOperationCode(virtualKey); fixed != 0) return {.releaseCode = fixed};
    if (virtualKey == vk::kLetterC) return {.copyDisplay = modifiers != ModifierClass::Alt};
    return {.releaseCode = setCode};
}

}  // namespace nubra
