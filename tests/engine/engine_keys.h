// Drives the engine with key sequences written the way a person reads them: "3 + 2 = =".
#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "decimal/selectors.h"
#include "engine/calculator_engine.h"
#include "engine/recording_listener.h"
#include "tests/support/case_text.h"

namespace nubra::test {

// The operation codes of a sequence of space-separated tokens: a run of digits and points is
// one key per character; "00", + - * / = %, sqrt, pm, ce, c, ca, bs, mc, mr, m+, m-, gt,
// taxin, taxout, taxswitch; #N is the raw code N.
std::vector<int> KeyCodes(std::string_view keys);

inline constexpr int kMakerDefault = -1;

// "Rs:CT Dc:2" for the selectors a case sets, leaving out one left at kMakerDefault: a part
// for WriteCase.
inline std::string SelectorsPart(int roundMode, int decimalMode) {
    std::string part;
    if (roundMode != kMakerDefault) part = "Rs:" + RoundSelectorName(roundMode, false);
    if (decimalMode != kMakerDefault)
        part += (part.empty() ? "Dc:" : " Dc:") + DecimalSelectorName(decimalMode, false);
    return part;
}

// An engine with a recording listener, started as a user would find it after choosing these
// settings (kMakerDefault: the maker's default selector), with no date lines and a fixed clock.
struct EngineHarness {
    explicit EngineHarness(int makerStyle = kMakerSharp, int roundMode = kMakerDefault,
                           int decimalMode = kMakerDefault, int digits = kDefaultDigits);

    void Press(std::string_view keys);

    std::string Display() const { return std::string(engine.Registers().display.View()); }
    int Error() const { return engine.Registers().errorState; }
    bool Lit(int mark) const { return engine.Registers().MarkLit(mark); }
    std::vector<int> LitMarks() const;

    // The tape from index 1 as "text|code" items (index 0 is always the separator).
    std::vector<std::string> Lines() const;

    RecordingListener listener;
    CalculatorEngine engine{&listener};
};

std::tm FixedTime();

}  // namespace nubra::test
