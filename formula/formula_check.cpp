#include "formula/formula_check.h"

#include "formula/check_stages.h"

namespace nubra {

void CheckFormula(FormulaErrorState& state, FormulaText& buffer, std::string_view raw) {
    if (raw.size() > kFormulaMaxLength) {
        ReportFormulaError(state, buffer, {}, 0, kInputTooLong);
        return;
    }
    check::Normalise(state, buffer, raw);
    if (state.failed) return;
    check::CompleteDecimalPoints(state, buffer);
    if (state.failed) return;
    check::FoldSigns(buffer);
    check::ExpandPi(state, buffer);
    if (state.failed) return;
    check::WrapRoots(state, buffer);
    if (state.failed) return;
    check::ExpandExponents(state, buffer);
    if (state.failed) return;
    check::CheckTokens(state, buffer);
}

}  // namespace nubra
