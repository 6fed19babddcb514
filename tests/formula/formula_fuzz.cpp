// libFuzzer target: any bytes as a typed formula, at digit settings taken from the first two
// bytes. A calculation must end in an answer or a numbered error, write nothing out of
// bounds (the sanitizers watch) and leave the limits of the decimal operations at 20.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "decimal/decimal.h"
#include "formula/formula_calculation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace nubra;
    if (size < 2) return 0;
    FormulaSettings settings;
    settings.digits = {1 + data[0] % kMaxFormulaDigits, 1 + data[1] % kMaxFormulaDigits};
    settings.grouping = (data[0] >> 7) != 0 ? 3 : 0;
    settings.paneWidth = 1 + data[1] % 64;
    const std::string_view raw(reinterpret_cast<const char*>(data + 2), size - 2);
    const FormulaOutcome outcome = CalculateFormula(raw, settings);
    const DecimalLimits& limits = CurrentDecimalLimits();
    const bool restored = limits.integerHalfWidth == kDefaultIntegerHalfWidth &&
                          limits.fractionDigitLimit == kDefaultFractionDigitLimit && !limits.divideByZero;
    const bool decided = outcome.ok ? !outcome.answer.empty() : (outcome.error.code != kFormulaOk && outcome.answer == "error");
    if (!restored || !decided) std::abort();
    return 0;
}
