// The choices of the selector overlay: the options of each setting, the value it shows as
// current, how a chosen code reaches the engine, and where the option boxes lie.
#pragma once

#include <QString>
#include <string_view>
#include <vector>

#include "decimal/calculator_config.h"
#include "shell/ui/selector_kind.h"

namespace nubra {

class CalculatorEngine;

struct SelectorOption {
    int code;
    std::string_view label;
};

QString SelectorTitle(SelectorKind kind);
// The round selector has no F in SHARP style, the decimal selector none in CASIO style.
std::vector<SelectorOption> SelectorOptions(SelectorKind kind, int makerStyle);
int SelectorCurrentValue(SelectorKind kind, const CalculatorConfig& config);
// The engine's setter of the setting receives the code (1 on, 0 off for the switches).
void ApplySelectorChoice(SelectorKind kind, int code, CalculatorEngine& engine);

// The option boxes: equal widths with 2-pixel gaps from x 2, between y 50 and 75.
inline constexpr int kSelectorBoxTop = 50;
inline constexpr int kSelectorBoxBottom = 75;

struct SelectorBoxes {
    int width = 0;
    std::vector<int> left;
};

SelectorBoxes LayoutSelectorBoxes(int imageWidth, int optionCount);
// The box under (x, y), -1 for none.
int SelectorBoxAt(const SelectorBoxes& boxes, int x, int y);
// The arrow keys: from none or past either end the highlight wraps round.
int StepHighlight(int highlighted, int optionCount, bool forward);

}  // namespace nubra
