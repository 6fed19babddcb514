// The key table: the virtual-key code assigned to each function 1..39 in the active key set,
// which the calculator's keyboard input searches on every key press. The three sets live in
// the settings file; the table always holds the active one.
#pragma once

#include <array>

#include "dialogs/key_functions.h"
#include "dialogs/question_sink.h"
#include "engine/key_lookup.h"
#include "settings/settings_file.h"

namespace nubra {

// What happened to a key pressed for a function in the key assignment window.
enum class AssignOutcome {
    Unchanged,        // the function already had that key
    RefusedFunction,  // CA2, or an index outside the table: never given a key
    RefusedNoName,    // a key without a name (the number pad and the like)
    RefusedReserved,  // a key with a fixed meaning
    Cleared,          // the space bar: the function has no key now
    Stored,
    Moved,            // the key belonged to another function, which lost it
    Declined,         // it belonged to another function and the user kept it there
};

struct AssignResult {
    AssignOutcome outcome;
    int clearedIndex = 0;  // for Moved: the function that lost the key
};

class KeyTable : public KeyAssignments {
public:
    // 1..3; any other number is 1.
    void SetActiveKeySet(int set);
    int ActiveKeySet() const { return m_activeSet; }

    // The key of function index (1..39), 0 for none or an index outside the table.
    int KeyOf(int index) const;
    // The first function 1..39 that has virtualKey; -1 for none and for 0.
    int IndexOfKey(int virtualKey) const;
    int AssignedKey(int operationCode) const override { return KeyOf(operationCode); }

    // Fills the table from the active set's section. A missing entry takes its default; when
    // that default already belongs to a function loaded before it, the user decides which of
    // the two keeps it. Defaults filled in are written and the settings flushed. Returns
    // whether that happened (the keypad's key names must then be redrawn).
    bool LoadKeySet(SettingsFile& settings, QuestionSink& questions);

    // The key assignment window's steps; each change is written and the settings flushed.
    AssignResult AssignKey(int index, int virtualKey, SettingsFile& settings, QuestionSink& questions);
    // Every function of the active set back to its default key.
    void LoadDefaults(SettingsFile& settings);

private:
    void SetEntry(int index, int virtualKey, SettingsFile& settings);
    int DefaultWithoutConflict(int index, SettingsFile& settings, QuestionSink& questions);

    std::array<int, kFunctionCount + 1> m_keys{};  // entry 0 unused
    int m_activeSet = 1;
};

}  // namespace nubra
