// The calculator configuration: what the user set on the switches and in the menus.
#pragma once

#include <string>

#include "decimal/selectors.h"

namespace nubra {

struct CalculatorConfig {
    int makerStyle = kMakerSharp;
    int roundMode = kRoundCut;
    int decimalMode = kDecimalFloating;
    int digits = kDefaultDigits;
    bool answerCheckOn = true;
    bool grandTotalOn = true;
    bool keepMemory = true;
    std::string taxRate1 = "0.08";
    std::string taxRate2 = "0.1";
    int activeTaxRate = 1;

    bool RoundingApplies() const { return nubra::RoundingApplies(roundMode, decimalMode); }
};

}  // namespace nubra
