// From a keyboard key to an operation code: the fixed keys every key set shares, and the
// lookup in the active key set.
#pragma once

namespace nubra {

// The active key set: the virtual-key code assigned to each function (operation codes
// 1..39), 0 for none. The key table of the settings implements it.
class KeyAssignments {
public:
    virtual ~KeyAssignments() = default;
    virtual int AssignedKey(int operationCode) const = 0;
};

// The lowest operation code 1..39 whose assigned key is virtualKey; opcode::kNone (40) when
// none is, which Dispatch ignores.
int OperationCodeOfKey(const KeyAssignments& keys, int virtualKey);

// The keys with a built-in meaning, whatever the key set says: BackSpace, Enter, Delete and
// the numeric keypad. 0 for any other key.
int FixedOperationCode(int virtualKey);

}  // namespace nubra
