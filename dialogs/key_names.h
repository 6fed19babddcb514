// The names of keyboard keys as the key assignment window and the keypad's key navigation
// show them. A name beginning with ":" marks a key with a fixed meaning that can never be
// assigned; a key without a name cannot be assigned either (the number pad, Enter, Tab).
#pragma once

#include <string_view>

namespace nubra {

// The stored name, ":" included; empty for keys without one.
std::string_view KeyNameOf(int virtualKey);
// The name as shown: without the ":".
std::string_view ShownKeyNameOf(int virtualKey);

enum class KeyAssignability {
    Assignable,
    NoName,      // e.g. the number pad: refused, shown as "[テンキー]"
    Reserved,    // a fixed key such as F1 or Esc: refused with its name
    ClearsEntry, // the space bar: clears the function's key
};

KeyAssignability AssignabilityOf(int virtualKey);

}  // namespace nubra
