#include "tape/calculation_text.h"

#include <algorithm>

#include "tape/line_codes.h"
#include "tape/line_render.h"

namespace nubra {

LineRange CalculationRange(const Tape& tape, int cursor) {
    if (tape.Count() == 0) return {};
    int first = 0;
    for (int i = std::min(cursor, tape.Count()) - 1; i >= 0; --i) {
        if (tape.Line(i).kind == kKindSeparator) {
            first = i + 1;
            break;
        }
    }
    int last = tape.LastIndex();
    for (int i = std::max(cursor, 0); i < tape.Count(); ++i) {
        if (tape.Line(i).code == kCodeSeparator) {
            last = i - 1;
            break;
        }
    }
    return {first, last};
}

std::string CalculationText(const Tape& tape, int cursor, int makerStyle) {
    const auto [first, last] = CalculationRange(tape, cursor);
    std::string text;
    for (int i = first; i <= last; ++i) text += RenderLine(tape.Line(i), makerStyle) + "\r\n";
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

}  // namespace nubra
