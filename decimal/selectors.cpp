/*
 * Checks, replaces and names the codes of the calculator's selectors. The Normalise functions for
 * the round and decimal selectors keep a code the maker allows and otherwise take that maker's
 * default, so the maker style should be normalised first. RoundingApplies and DecimalPlaces then
 * interpret the codes for the number formatting.
 */
#include "decimal/selectors.h"

namespace nubra {

// Values outside the range are replaced, not clamped: 7 becomes 14, not 8.
int NormaliseDigits(int digits) { return (digits >= 8 && digits <= 14) ? digits : kDefaultDigits; }

int NormaliseMakerStyle(int style) { return style == kMakerCasio ? kMakerCasio : kMakerSharp; }

bool RoundModeAllowed(int makerStyle, int roundMode) {
    if (roundMode == kRoundCut || roundMode == kRoundUp || roundMode == kRoundHalfUp) return true;
    return roundMode == kRoundFull && makerStyle == kMakerCasio;
}

bool DecimalModeAllowed(int makerStyle, int decimalMode) {
    if ((decimalMode >= 0 && decimalMode <= 5) || decimalMode == kDecimalAdd2) return true;
    return decimalMode == kDecimalFloating && makerStyle != kMakerCasio;
}

// The F position sits on the decimal selector for SHARP and on the round selector for CASIO.
int DefaultRoundMode(int makerStyle) { return makerStyle == kMakerCasio ? kRoundFull : kRoundCut; }

// Either maker's pair of defaults leaves rounding off: CASIO has F on the round selector, SHARP on
// the decimal one.
int DefaultDecimalMode(int makerStyle) { return makerStyle == kMakerCasio ? 5 : kDecimalFloating; }

int NormaliseRoundMode(int makerStyle, int roundMode) {
    return RoundModeAllowed(makerStyle, roundMode) ? roundMode : DefaultRoundMode(makerStyle);
}

// kDecimalFloating stays for SHARP but becomes 5 for CASIO.
int NormaliseDecimalMode(int makerStyle, int decimalMode) {
    return DecimalModeAllowed(makerStyle, decimalMode) ? decimalMode : DefaultDecimalMode(makerStyle);
}

bool RoundingApplies(int roundMode, int decimalMode) {
    return roundMode != kRoundFull && decimalMode != kDecimalFloating;
}

int DecimalPlaces(int decimalMode) {
    if (decimalMode == kDecimalAdd2) return 2;
    // Floating yields 0 just like a true zero-place setting, so callers need RoundingApplies to
    // tell them apart.
    return (decimalMode >= 0 && decimalMode <= 5) ? decimalMode : 0;
}

std::string RoundSelectorName(int roundMode, bool longForm) {
    switch (roundMode) {
        case kRoundCut: return longForm ? "CUT" : "CT";
        case kRoundUp: return "UP";
        case kRoundHalfUp: return "5/4";
        default: return "F";
    }
}

std::string DecimalSelectorName(int decimalMode, bool longForm) {
    if (decimalMode >= 0 && decimalMode <= 5) return std::string(1, static_cast<char>('0' + decimalMode));
    if (decimalMode == kDecimalAdd2) return longForm ? "ADD2" : "A";
    return "F";
}

std::string SelectorSummary(int roundMode, int decimalMode) {
    // Half up with ADD2 gives "Rs:5/4 Dc:A".
    return "Rs:" + RoundSelectorName(roundMode, false) + " Dc:" + DecimalSelectorName(decimalMode, false);
}

std::string MakerName(int makerStyle) { return makerStyle == kMakerSharp ? "SHARP" : "CASIO"; }

std::string OnOffName(bool on, bool padded) {
    if (!on) return "OFF";
    return padded ? "ON " : "ON";
}

}  // namespace nubra
