/*
 * Builds the lines that frame a replayed calculation from the output and slots the replay left
 * behind. A finished calculation gets its result, notes and first-run section appended in that
 * order; an open one gets its slots inserted before the output. The line kinds matter: the next
 * replay drops the notes by theirs and puts the first-run lines back into slots.
 */
#include "recalc/recalc_sections.h"

#include <string>

#include "decimal/decimal.h"
#include "decimal/number_format.h"
#include "decimal/selectors.h"
#include "platform/date_text.h"

namespace nubra {
namespace {

// Both headers are 20 bytes; the tape keeps their first 19.
constexpr std::string_view kRecalculatedHeader = "-------再計算-------";
constexpr std::string_view kFirstRunHeader = "------初回計算------";
constexpr std::string_view kContinuedNote = "※途中からの再計算";
constexpr std::string_view kStopLineNote = "※計算終了行:";
constexpr std::string_view kNoFirstRunTotal = "式ｸﾘｱ";

std::string RoundedResult(const std::string& accumulator, const CalculatorConfig& config) {
    char rounded[kDecimalTextCapacity];
    // Only this copy is rounded; the accumulator keeps its full value.
    RoundToSelector(rounded, sizeof rounded, accumulator, config.decimalMode, config.roundMode,
                    config.digits);
    return rounded;
}

void AppendNotes(ReplayResult& replay, const CalculatorConfig& config,
                 const std::optional<std::tm>& dateLine) {
    auto note = [&replay](std::string_view text) {
        replay.output.emplace_back(text, kCodeUnmarkedText, kKindRecalcInfo);
    };
    note(kRecalculatedHeader);
    if (replay.continued) note(kContinuedNote);
    if (replay.linesAfterStop)
        note(std::string(kStopLineNote) + std::to_string(replay.stopPosition));
    note(MakerName(config.makerStyle) + " DIGIT:" + std::to_string(config.digits));
    note(SelectorSummary(config.roundMode, config.decimalMode));
    if (dateLine) note(DateTimeText(*dateLine));
    note(kFirstRunHeader);
}

void AppendFirstRun(ReplayResult& replay) {
    const FirstRunSlots& slots = replay.slots;
    // The placeholder stands where the total would. A later replay takes it back as a kept line,
    // into slot 0 if that is still empty, so it is not written a second time.
    if (slots[FirstRunSlots::kTotal].Empty()) {
        replay.output.emplace_back(kNoFirstRunTotal, kCodeUnmarkedText, kKindFirstRun);
    }
    for (int i = 0; i < FirstRunSlots::kCount; ++i) {
        if (!slots[i].Empty())
            replay.output.emplace_back(slots[i].text, slots[i].code, kKindFirstRun);
    }
}

}  // namespace

void AppendClosingLines(ReplayResult& replay, const CalculatorConfig& config,
                        const std::optional<std::tm>& dateLine) {
    const int code = replay.stopPosition > 0 ? kCodeTotal : kCodeSubtotal;
    replay.output.emplace_back(RoundedResult(replay.accumulator, config), code, kKindUnmarked);
    AppendNotes(replay, config, dateLine);
    AppendFirstRun(replay);
}

int MoveSettingsToFront(ReplayResult& replay) {
    // This must come before the loop, or the note would miss the lines being moved.
    if (replay.continued) replay.slots.NoteContinued();
    std::vector<TapeLine> front;
    // Slots are read from the highest down to the clear notes, so filled slots 5 and 3 come out in
    // that order and the result is 2. Slot 0 is left out because an open calculation has no total
    // to show.
    for (int i = FirstRunSlots::kCount - 1; i >= FirstRunSlots::kClearNotes; --i) {
        const FirstRunSlots::Slot& slot = replay.slots[i];
        if (!slot.Empty()) front.emplace_back(slot.text, kCodeSetting, kKindSetting);
    }
    replay.output.insert(replay.output.begin(), front.begin(), front.end());
    return static_cast<int>(front.size());
}

}  // namespace nubra
