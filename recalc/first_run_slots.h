// What a recalculation keeps from the first run of a calculation: its total, the clears
// pressed in it and the setting lines written during it. They are listed under the first-run
// header of a finished calculation, or moved to the top of one still being entered.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "tape/tape.h"

namespace nubra {

class FirstRunSlots {
public:
    static constexpr int kCount = 15;
    static constexpr int kTotal = 0;
    static constexpr int kClearNotes = 1;

    struct Slot {
        std::string text;  // at most 29 bytes
        int code = 0;
        bool Empty() const { return text.empty(); }
    };

    // The first run's total (or error total) of a calculation recalculated for the first time.
    void TakeTotal(const TapeLine& line);
    // A line kept by an earlier recalculation goes to the lowest empty slot.
    void TakeKeptLine(const TapeLine& line);
    // A setting line goes to every slot whose keyword it holds; a setting line without any
    // keyword (the answer check, for one) to the lowest empty one of the spare slots.
    void TakeSetting(std::string_view text);
    // C, CA, GT clear and memory clear leave their notes in the clear slot.
    void NoteClear(int code, bool casioStyle);
    // The calculation was cleared off the tape in the middle: the note sits with the other
    // "※" notes, so it neither displaces the tax-rate line nor doubles on a later run.
    void NoteContinued();

    const Slot& operator[](int index) const { return m_slots[static_cast<std::size_t>(index)]; }

private:
    void Store(int index, std::string_view text, int code);
    void PrependClearNote(std::string_view note);
    void AppendClearNote(std::string_view note);

    std::array<Slot, kCount> m_slots{};
};

}  // namespace nubra
