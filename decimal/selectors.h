// The slide switches of a desk calculator as values: maker style, round selector, decimal
// selector and digit setting, with the codes the settings file stores and the names the
// display, the menus and the tape show.
#pragma once

#include <cstddef>
#include <string>

namespace nubra {

enum MakerStyle : int { kMakerSharp = 1, kMakerCasio = 2 };

// Round selector codes.
inline constexpr int kRoundFull = 999;  // F: no rounding
inline constexpr int kRoundCut = 2;
inline constexpr int kRoundUp = 3;      // away from zero
inline constexpr int kRoundHalfUp = 4;  // 5/4: half away from zero

// Decimal selector codes: 0..5 places, or these.
inline constexpr int kDecimalFloating = 999;  // F
inline constexpr int kDecimalAdd2 = 22;       // two places with the automatic point

inline constexpr int kDefaultDigits = 14;

// 8..14, anything else is 14.
int NormaliseDigits(int digits);
// 1 or 2; anything else is SHARP.
int NormaliseMakerStyle(int style);
bool RoundModeAllowed(int makerStyle, int roundMode);
bool DecimalModeAllowed(int makerStyle, int decimalMode);
// The maker's default, which also replaces a code the maker does not allow.
int DefaultRoundMode(int makerStyle);
int DefaultDecimalMode(int makerStyle);
int NormaliseRoundMode(int makerStyle, int roundMode);
int NormaliseDecimalMode(int makerStyle, int decimalMode);

// Rounding applies when neither selector stands at F.
bool RoundingApplies(int roundMode, int decimalMode);
// The number of places of a decimal mode: ADD2 counts as 2, F as 0.
int DecimalPlaces(int decimalMode);

// "F", "CT"/"CUT", "UP", "5/4"; any other code is "F".
std::string RoundSelectorName(int roundMode, bool longForm);
// "F", "0".."5", "A"/"ADD2"; any other code is "F".
std::string DecimalSelectorName(int decimalMode, bool longForm);
// "Rs:" + short round name + " " + "Dc:" + short decimal name.
std::string SelectorSummary(int roundMode, int decimalMode);
// "SHARP" for 1, "CASIO" otherwise.
std::string MakerName(int makerStyle);
// "OFF", or "ON " (padded to three characters) / "ON".
std::string OnOffName(bool on, bool padded);

}  // namespace nubra
