#include "tape/total_lines.h"

#include <algorithm>

namespace nubra {

int FindTotalAtOrBelow(const Tape& tape, int from) {
    for (int i = std::min(from, tape.Count() - 1); i >= 0; --i) {
        const TapeLine& line = tape.Line(i);
        if (line.kind == kKindRecalcInfo || line.kind == kKindFirstRun) continue;
        if (IsTotalLineCode(line.code)) return i;
    }
    return -1;
}

int CalculationStartOfTotal(const Tape& tape, int total) {
    for (int i = std::min(total, tape.Count()) - 1; i >= 0; --i) {
        const TapeLine& line = tape.Line(i);
        if (line.code == kCodeSeparator && line.kind != kKindSetting) return i + 1;
    }
    return total;
}

}  // namespace nubra
