#include "dialogs/key_table.h"

#include <string>

#include "dialogs/key_names.h"

namespace nubra {

void KeyTable::SetActiveKeySet(int set) { m_activeSet = set >= 1 && set <= kKeySetCount ? set : 1; }

int KeyTable::KeyOf(int index) const {
    return index >= 1 && index <= kFunctionCount ? m_keys[static_cast<std::size_t>(index)] : 0;
}

int KeyTable::IndexOfKey(int virtualKey) const {
    if (virtualKey == 0) return -1;
    for (int index = 1; index <= kFunctionCount; ++index) {
        if (KeyOf(index) == virtualKey) return index;
    }
    return -1;
}

void KeyTable::SetEntry(int index, int virtualKey, SettingsFile& settings) {
    m_keys[static_cast<std::size_t>(index)] = virtualKey;
    settings.WriteRawInt(KeySetSection(m_activeSet), KeyFunctionOf(index).iniKey, virtualKey);
}

// The default key of index, unless another function already has it and the user keeps it
// there (then no key).
int KeyTable::DefaultWithoutConflict(int index, SettingsFile& settings, QuestionSink& questions) {
    const int key = DefaultKeyOf(index);
    const int owner = IndexOfKey(key);
    if (owner == -1) return key;
    const std::string question = JoinMessageParts(
        {std::string(KeyLabelOf(index)) + "の初期値が、すでに" + std::string(KeyLabelOf(owner)) + "で設定されています。",
         std::string(KeyLabelOf(owner)) + "の設定をクリアしますか？"});
    if (!questions.AskYesNo(question)) return 0;
    SetEntry(owner, 0, settings);
    return key;
}

bool KeyTable::LoadKeySet(SettingsFile& settings, QuestionSink& questions) {
    m_keys.fill(0);
    const std::string_view section = KeySetSection(m_activeSet);
    bool defaultsFilled = false;
    for (int index = 1; index <= kFunctionCount; ++index) {
        if (index == kUnassignedFunction) continue;
        const int stored = settings.ReadRawInt(section, KeyFunctionOf(index).iniKey).value_or(-1);
        if (stored >= 0) {
            m_keys[static_cast<std::size_t>(index)] = stored;
            continue;
        }
        SetEntry(index, DefaultWithoutConflict(index, settings, questions), settings);
        defaultsFilled = true;
    }
    if (defaultsFilled) settings.Flush();
    return defaultsFilled;
}

AssignResult KeyTable::AssignKey(int index, int virtualKey, SettingsFile& settings, QuestionSink& questions) {
    if (index < 1 || index > kFunctionCount || index == kUnassignedFunction) return {AssignOutcome::RefusedFunction};
    if (virtualKey == KeyOf(index)) return {AssignOutcome::Unchanged};
    switch (AssignabilityOf(virtualKey)) {
        case KeyAssignability::NoName: return {AssignOutcome::RefusedNoName};
        case KeyAssignability::Reserved: return {AssignOutcome::RefusedReserved};
        case KeyAssignability::ClearsEntry:
            SetEntry(index, 0, settings);
            settings.Flush();
            return {AssignOutcome::Cleared};
        case KeyAssignability::Assignable: break;
    }
    const int owner = IndexOfKey(virtualKey);
    if (owner != -1) {
        const std::string label(KeyLabelOf(owner));
        const std::string question =
            JoinMessageParts({std::string(KeyNameOf(virtualKey)) + "キーは、" + label + "ボタンの設定と重複しています。",
                              label + "ボタンの設定をクリアしますか？"});
        if (!questions.AskYesNo(question)) return {AssignOutcome::Declined};
        // Cleared before the new key is stored, so the file never holds the key twice.
        SetEntry(owner, 0, settings);
    }
    SetEntry(index, virtualKey, settings);
    settings.Flush();
    return owner != -1 ? AssignResult{AssignOutcome::Moved, owner} : AssignResult{AssignOutcome::Stored};
}

void KeyTable::LoadDefaults(SettingsFile& settings) {
    for (int index = 1; index <= kFunctionCount; ++index) SetEntry(index, DefaultKeyOf(index), settings);
    settings.Flush();
}

}  // namespace nubra
