#include "platform/qt_key_mapping.h"

#include <QKeyEvent>

#include "platform/virtual_keys.h"

namespace nubra {
namespace {

struct QtKeyCode {
    int qtKey;
    int key;
};

constexpr QtKeyCode kNamedKeys[] = {
    {Qt::Key_Backspace, vk::kBackspace},   {Qt::Key_Tab, vk::kTab},
    {Qt::Key_Backtab, vk::kTab},           {Qt::Key_Clear, vk::kClear},
    {Qt::Key_Return, vk::kEnter},          {Qt::Key_Enter, vk::kEnter},
    {Qt::Key_Shift, vk::kShift},           {Qt::Key_Control, vk::kControl},
    {Qt::Key_Alt, vk::kAlt},               {Qt::Key_AltGr, vk::kAlt},
    {Qt::Key_Pause, vk::kPause},           {Qt::Key_CapsLock, vk::kCapsLock},
    {Qt::Key_Escape, vk::kEscape},         {Qt::Key_Space, vk::kSpace},
    {Qt::Key_PageUp, vk::kPageUp},         {Qt::Key_PageDown, vk::kPageDown},
    {Qt::Key_End, vk::kEnd},               {Qt::Key_Home, vk::kHome},
    {Qt::Key_Left, vk::kLeft},             {Qt::Key_Up, vk::kUp},
    {Qt::Key_Right, vk::kRight},           {Qt::Key_Down, vk::kDown},
    {Qt::Key_Print, vk::kPrintScreen},     {Qt::Key_Insert, vk::kInsert},
    {Qt::Key_Delete, vk::kDelete},         {Qt::Key_Super_L, vk::kLeftWindows},
    {Qt::Key_Super_R, vk::kRightWindows},  {Qt::Key_Meta, vk::kLeftWindows},
    {Qt::Key_Menu, vk::kContextMenu},      {Qt::Key_NumLock, vk::kNumLock},
    {Qt::Key_ScrollLock, vk::kScrollLock},
    // The Japanese keyboard's input-method keys.
    {Qt::Key_Henkan, vk::kConvert},        {Qt::Key_Muhenkan, vk::kNonConvert},
    {Qt::Key_Eisu_toggle, vk::kOemEisu},   {Qt::Key_Eisu_Shift, vk::kOemEisu},
    {Qt::Key_Hiragana_Katakana, vk::kOemKana}, {Qt::Key_Hiragana, vk::kOemKana},
    {Qt::Key_Katakana, vk::kOemKana},      {Qt::Key_Zenkaku_Hankaku, vk::kOemHankaku},
    {Qt::Key_Zenkaku, vk::kOemZenkaku},    {Qt::Key_Hankaku, vk::kOemHankaku},
};

// Number pad keys while NumLock is on; without it they arrive as Home, arrows and the like,
// which map by name.
int NumberPadKey(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return vk::kNumpad0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
        case Qt::Key_Asterisk: return vk::kNumpadMultiply;
        case Qt::Key_Plus: return vk::kNumpadAdd;
        case Qt::Key_Minus: return vk::kNumpadSubtract;
        case Qt::Key_Period:
        case Qt::Key_Comma: return vk::kNumpadDecimal;
        case Qt::Key_Slash: return vk::kNumpadDivide;
        default: return vk::kNone;
    }
}

int NamedKey(int qtKey) {
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return vk::kF1 + (qtKey - Qt::Key_F1);
    for (const QtKeyCode& entry : kNamedKeys) {
        if (entry.qtKey == qtKey) return entry.key;
    }
    return vk::kNone;
}

}  // namespace

int VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode) {
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (const int pad = NumberPadKey(qtKey)) return pad;
    }
    if (const int named = NamedKey(qtKey)) return named;
    if (qtKey == Qt::Key_Backslash && nativeScanCode == kRoKeyScanCode) return vk::kOemBackslash;
    // Qt's codes of printable Latin-1 keys are their characters.
    if (qtKey >= 0x20 && qtKey <= 0xFF)
        return vk::VirtualKeyOfCharacter(static_cast<char32_t>(qtKey), modifiers.testFlag(Qt::ShiftModifier));
    return vk::kNone;
}

int VirtualKeyOf(const QKeyEvent& event) {
    return VirtualKeyOf(event.key(), event.modifiers(), event.nativeScanCode());
}

}  // namespace nubra
