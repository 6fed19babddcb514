// Stages 2 to 4 of the check: decimal points, sign runs and pi.
#include "formula/check_stages.h"

namespace nubra::check {

void CompleteDecimalPoints(FormulaErrorState& state, FormulaText& text) {
    int pointsInNumber = 0;
    for (std::size_t i = 0; i < text.Length(); ++i) {
        const char c = text.At(i);
        if (c != '.') {
            if (!IsDigitChar(c)) pointsInNumber = 0;
            continue;
        }
        ++pointsInNumber;
        const char before = i > 0 ? text.At(i - 1) : '\0';
        const char after = text.At(i + 1);
        const int position = static_cast<int>(i) + 1;
        if (text.Length() == 1 || pointsInNumber > 1 || after == '.' || (!IsDigitChar(before) && !IsDigitChar(after))) {
            return ReportFormulaError(state, text, text.View(), position, kBadPoint);
        }
        if (!IsDigitChar(before)) {
            if (!text.Insert(i, "0")) return ReportFormulaError(state, text, text.View(), 0, kPointZeroBeforeTooLong);
            ++i;
        }
        if (!IsDigitChar(after)) {
            if (!text.Insert(i + 1, "0")) return ReportFormulaError(state, text, text.View(), 0, kPointZeroAfterTooLong);
        }
    }
}

void FoldSigns(FormulaText& text) {
    // A single sign folds to itself: most formulas have no run to fold.
    bool run = false;
    for (std::size_t i = 0; i + 1 < text.Length() && !run; ++i) run = IsSignChar(text.At(i)) && IsSignChar(text.At(i + 1));
    if (!run) return;
    FormulaText folded;
    for (std::size_t i = 0; i < text.Length();) {
        if (!IsSignChar(text.At(i))) {
            folded.Append(text.View().substr(i, 1));
            ++i;
            continue;
        }
        int minuses = 0;
        for (; IsSignChar(text.At(i)); ++i) minuses += text.At(i) == '-' ? 1 : 0;
        folded.Append(minuses % 2 == 1 ? "-" : "+");
    }
    text.Assign(folded.View());
}

void ExpandPi(FormulaErrorState& state, FormulaText& text) {
    for (std::size_t i = 0; i + 1 < text.Length(); ++i) {
        if (text.At(i) != 'p' || text.At(i + 1) != 'i') continue;
        if (!text.Insert(i + 2, "(1)")) return ReportFormulaError(state, text, text.View(), 0, kPiTooLong);
        i += 4;
    }
}

}  // namespace nubra::check
