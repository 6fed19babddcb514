// The key assignment window's texts and order, over the key table: what the message area and
// the message boxes say after each step, the order the arrow keys walk the labels in, the
// keys that can never be assigned, and the check of the stored key set number.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "dialogs/key_table.h"

namespace nubra {

class SettingsFile;

// The function indexes of the window's labels in the arrow keys' order (37 labels).
std::span<const int> KeyLabelOrder();
// The function index whose label follows (forward) or precedes the one of index, wrapping.
int NextKeyLabel(int index, bool forward);

// The message box of a refused key ("登録不可キーです：", an empty line, the key's name or
// "[テンキー]"); empty when the outcome was no refusal.
std::string RefusalMessage(AssignOutcome outcome, int virtualKey);
// The message area after an assignment of virtualKey to index: the cleared function (when
// the key moved) and the change, one line each; empty when nothing changed.
std::string AssignmentMessage(const AssignResult& result, int index, int virtualKey);
std::string DefaultsLoadedMessage(int set);
std::string SetSwitchedMessage(int set);
std::string CurrentSetMessage(int set);
// The list of the fourth tab, one key per line, each indented by one space.
std::string UnassignableKeyList();

// The stored KeySetType; a number outside 1..3 is replaced by 1 and written back (flushed).
int CheckedKeySetType(SettingsFile& settings);
// Makes set the active one: the table loaded from its section, KeySetType written and flushed.
void SwitchKeySet(KeyTable& keys, int set, SettingsFile& settings, QuestionSink& questions);

}  // namespace nubra
