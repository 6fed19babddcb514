// The functions a keyboard key can be given: one per operation code 1..39, with the name of
// its entry in a key-set section of the settings file, the label the key assignment window
// shows, and its default key (the same in all three sets).
#pragma once

#include <string_view>

namespace nubra {

inline constexpr int kFunctionCount = 39;
// CA2 is never loaded or assigned: it always has no key.
inline constexpr int kUnassignedFunction = 38;
inline constexpr int kKeySetCount = 3;

struct KeyFunction {
    std::string_view iniKey;
    std::string_view label;  // empty for KBH, which the window does not show
    int defaultKey;          // a virtual-key code, 0 for none
};

// Index 1..39; any other index gives a function with empty names and no default key.
const KeyFunction& KeyFunctionOf(int index);
std::string_view KeyLabelOf(int index);
int DefaultKeyOf(int index);

// "KeySet", "KeySet2", "KeySet3" for the sets 1..3; any other number is set 1.
std::string_view KeySetSection(int set);

}  // namespace nubra
