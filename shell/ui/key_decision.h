// What a key pressed or released in the calculator window means: the fixed keys, the window
// keys, the modifiers and the key set, decided without a window so tests can table them.
// The selector overlay and a minimised window take keys before this is asked.
#pragma once

#include "engine/key_lookup.h"
#include "platform/virtual_keys.h"

namespace nubra {

// Shift, Ctrl and Alt are tested in this order; the first one held decides.
enum class ModifierClass { None = 0, Shift = 1, Alt = 2, Ctrl = 3 };
ModifierClass ClassOfModifiers(bool shift, bool ctrl, bool alt);

enum class KeyDownAction {
    Nothing,            // handled, no effect
    PassOn,             // Alt combinations go to the system and the menu bar
    Dispatch,           // code
    ContextMenu,
    MoveWindow,         // dx, dy
    CopyMark,           // the copy itself happens on key up
    WindowKey,          // F1-F4, F6 (windows) or F5 (the log viewer reloads): virtualKey
    TapeWindowKey,      // Shift + Delete/Up/Down/PageUp/PageDown: virtualKey
    ToggleNavigation,
    CloseLatestOrQuit,  // F8
    CloseWindow,        // Escape
};

struct KeyDown {
    KeyDownAction action = KeyDownAction::Nothing;
    int code = 0;
    int virtualKey = 0;
    int dx = 0;
    int dy = 0;
    // F1 also releases the tape key's face.
    bool releaseTapeFace = false;
};

KeyDown DecideKeyDown(int virtualKey, ModifierClass modifiers, const KeyAssignments& keys);

struct KeyUp {
    int releaseCode = 0;  // the keypad face to draw released; 0 none
    bool copyDisplay = false;
};

KeyUp DecideKeyUp(int virtualKey, ModifierClass modifiers, const KeyAssignments& keys);

}  // namespace nubra
