// From a Qt key event to the virtual-key code the key table knows: function keys, arrows and
// editing keys by their Qt key, the number pad by Qt::KeypadModifier, letters and digits by
// their character, punctuation by the character its key gives unshifted (vk::
// VirtualKeyOfCharacter), and the Japanese keyboard's own keys.
#pragma once

#include <QtGlobal>
#include <Qt>

class QKeyEvent;

namespace nubra {

// The X11/evdev key code of the Japanese keyboard's ろ key ("\ _"); both it and the US
// backslash key give "\", so the key code tells them apart.
inline constexpr quint32 kRoKeyScanCode = 97;

int VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode);
int VirtualKeyOf(const QKeyEvent& event);

}  // namespace nubra
