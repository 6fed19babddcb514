/*
 * Sorts what a first run leaves behind into a fixed row of slots, where the index decides a line's
 * place among the lines written later. Writes go through Store, which replaces what the slot held
 * and cuts the text to 29 bytes. Setting lines find their slots by keyword, clear notes are joined
 * into one text in slot 1, and lines kept by an earlier recalculation fill the lowest gaps.
 */
#include "recalc/first_run_slots.h"

#include "platform/sjis_text.h"

namespace nubra {
namespace {

constexpr std::size_t kSlotTextMaxBytes = 29;
constexpr std::size_t kSettingTextMaxBytes = kTapeTextCapacity - 1;
// Slots 11 to 14 take the setting lines without a keyword; once they are full, a further one is
// dropped.
constexpr int kFirstSpareSlot = 11;

struct Keyword {
    int slot;
    std::string_view text;
};

// The setting lines each slot collects, by a word their text holds.
constexpr Keyword kKeywords[] = {
    {2, "Dc:"},  {3, "TYPE:"}, {4, "DIGIT:"}, {5, "TAX:"}, {6, "ｸﾞﾗﾝﾄﾞ"},
    {7, "検算"}, {8, "K:"},    {9, "税:"},    {10, "※"},
};

constexpr std::string_view kGrandTotalCleared = "GTｸﾘｱ";
constexpr std::string_view kMemoryCleared = "Mｸﾘｱ";
constexpr std::string_view kAllCleared = "GTｸﾘｱ Mｸﾘｱ";
constexpr std::string_view kContinuedNote = "※途中からの再計算";
constexpr int kNoteSlot = 10;

bool Holds(std::string_view text, std::string_view word) { return FindText(text, word) != 0; }

}  // namespace

void FirstRunSlots::Store(int index, std::string_view text, int code) {
    Slot& slot = m_slots[static_cast<std::size_t>(index)];
    slot.text = CutToBytes(text, kSlotTextMaxBytes);
    slot.code = code;
}

void FirstRunSlots::TakeTotal(const TapeLine& line) { Store(kTotal, line.Text(), line.code); }

void FirstRunSlots::TakeKeptLine(const TapeLine& line) {
    for (int i = 0; i < kCount; ++i) {
        if (m_slots[static_cast<std::size_t>(i)].Empty()) {
            Store(i, line.Text(), line.code);
            return;
        }
    }
}

void FirstRunSlots::TakeSetting(std::string_view text) {
    const std::string setting = CutToBytes(text, kSettingTextMaxBytes);
    bool placed = false;
    // The loop does not stop at the first match: a line holding both "TYPE:" and "DIGIT:" is
    // stored in slots 3 and 4. A later line with the same keyword replaces the earlier one, so the
    // last setting wins.
    for (const Keyword& keyword : kKeywords) {
        if (!Holds(setting, keyword.text)) continue;
        Store(keyword.slot, setting, kCodeSetting);
        placed = true;
    }
    for (int i = kFirstSpareSlot; !placed && i < kCount; ++i) {
        if (!m_slots[static_cast<std::size_t>(i)].Empty()) continue;
        Store(i, setting, kCodeSetting);
        placed = true;
    }
}

void FirstRunSlots::PrependClearNote(std::string_view note) {
    const std::string& current = m_slots[kClearNotes].text;
    Store(kClearNotes, current.empty() ? std::string(note) : std::string(note) + " " + current, 0);
}

void FirstRunSlots::AppendClearNote(std::string_view note) {
    const std::string& current = m_slots[kClearNotes].text;
    Store(kClearNotes, current.empty() ? std::string(note) : current + " " + std::string(note), 0);
}

// C leaves a note only in CASIO style. CA overwrites the slot without looking at it, since its
// text already names both clears. A GT clear after a memory clear goes in front, giving "GTｸﾘｱ
// Mｸﾘｱ".
void FirstRunSlots::NoteClear(int code, bool casioStyle) {
    const std::string_view notes = m_slots[kClearNotes].text;
    switch (code) {
        case opcode::kClear:
            if (casioStyle) PrependClearNote(kGrandTotalCleared);
            break;
        case opcode::kClearAll:
            Store(kClearNotes, kAllCleared, 0);
            break;
        case kCodeGrandTotalClear:
            if (!Holds(notes, "GT")) PrependClearNote(kGrandTotalCleared);
            break;
        case opcode::kMemoryClear:
            if (!Holds(notes, "M")) AppendClearNote(kMemoryCleared);
            break;
        default:
            break;
    }
}

void FirstRunSlots::NoteContinued() { Store(kNoteSlot, kContinuedNote, kCodeSetting); }

}  // namespace nubra
