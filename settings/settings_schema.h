// Every key of the per-instance settings file (Nubra.ini, or PID<pid>.ini in a child
// instance) and of the marker file _appdata.ini, declared once: section, key, type, default
// and the check a stored value must pass. All reads and writes go through these
// declarations (SettingsFile), so a key's spelling and default exist in one place only.
//
// A missing key, or an integer that does not parse, reads as the default. A value that parses
// but fails its check reads as the fallback, which is the default unless a window's own rule
// names another value (the tape font size, the formula digit limits).
#pragma once

#include <climits>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace nubra {

// Accepted integers: a range, narrowed to a list when one is given.
struct IntRule {
    int low = INT_MIN;
    int high = INT_MAX;
    std::span<const int> allowed = {};
    std::optional<int> fallback = std::nullopt;  // for a rejected value; the default when empty
};

struct IntSetting {
    std::string_view section;
    std::string_view key;
    int defaultValue;
    IntRule rule = {};
};

// Stored as "1" and "0"; any integer other than 0 reads as true.
struct BoolSetting {
    std::string_view section;
    std::string_view key;
    bool defaultValue;
};

struct TextRule {
    std::size_t maxBytes = 0;   // 0: no limit; a longer text is cut on a character boundary
    bool numberText = false;    // must pass IsNumberText after the cut
};

struct TextSetting {
    std::string_view section;
    std::string_view key;
    std::string_view defaultValue;
    TextRule rule = {};
};

using AnySetting = std::variant<const IntSetting*, const BoolSetting*, const TextSetting*>;

namespace settings {

inline constexpr std::string_view kView = "View";
inline constexpr std::string_view kValue = "Value";
inline constexpr std::string_view kSkin = "Skin";
inline constexpr std::string_view kStartUp = "StartUp";
inline constexpr std::string_view kTax = "Tax";
inline constexpr std::string_view kKeySet = "KeySet";
inline constexpr std::string_view kAppData = "AppData";

inline constexpr int kMakerStyles[] = {1, 2};
inline constexpr int kRoundModes[] = {999, 2, 3, 4};
inline constexpr int kDecimalModes[] = {999, 0, 1, 2, 3, 4, 5, 22};
inline constexpr int kTaxRateChoices[] = {1, 2};
inline constexpr int kKeySetChoices[] = {1, 2, 3};
inline constexpr int kTapeFontSizes[] = {10, 12, 14, 16, 18, 20, 22, 30, 40};
inline constexpr int kTapeWheelLines[] = {1, 2, 4, 6};
inline constexpr int kLogFontSizes[] = {10, 12, 14, 16, 18, 20, 22, 30, 40};
inline constexpr int kFormulaFontSizes[] = {10, 12, 14, 16, 18, 20, 22};
inline constexpr int kFormulaGroupings[] = {0, 2, 3, 4, 5};
inline constexpr int kZoomChoices[] = {100, 150, 200};

// ---- The main window -------------------------------------------------------------------
inline constexpr BoolSetting kKeyPanelOn{kView, "KeyPanelOn", false};     // mini size
inline constexpr BoolSetting kKeyButtonOn{kView, "KeyButtonOn", true};
inline constexpr BoolSetting kFrontSideOn{kView, "FrontSideOn", true};    // always on top
inline constexpr BoolSetting kKeyNaviOn{kValue, "KeyNaviOn", false};
inline constexpr IntSetting kCustomSkinType{kSkin, "CustumSkinType", 0};
inline constexpr BoolSetting kStartUpEndOn{kStartUp, "StartUpEndOn", true};  // remember positions
inline constexpr IntSetting kStartUpTop{kStartUp, "StartUpTop", 100};
inline constexpr IntSetting kStartUpLeft{kStartUp, "StartUpLeft", 100};
inline constexpr TextSetting kKasaneAwase{kStartUp, "KasaneAwase", "", {29, false}};  // open windows
inline constexpr BoolSetting kAutoUpdate{kStartUp, "AutoUpdate", false};
// The calculator's zoom in percent; absent (read as 0) follows the screen's pixel ratio.
inline constexpr IntSetting kZoom{kView, "Zoom", 0, {.allowed = kZoomChoices}};

// ---- The calculator's configuration ----------------------------------------------------
inline constexpr IntSetting kDentakuType{kValue, "DentakuType", 1, {.allowed = kMakerStyles}};
// An older version's percent choice; 2 means CASIO. Removed at exit.
inline constexpr IntSetting kPerType{kValue, "PerType", 1};
// The round and decimal defaults follow the maker style (SHARP's are declared); the engine
// further replaces a code the maker style does not allow.
inline constexpr IntSetting kRoundSelecter{kValue, "RoundSelecter", 2, {.allowed = kRoundModes}};
inline constexpr IntSetting kDecimalSelecter{kValue, "DecimalSelecter", 999, {.allowed = kDecimalModes}};
inline constexpr IntSetting kPanelDigit{kValue, "PanelDigit", 14, {.low = 8, .high = 14}};
inline constexpr TextSetting kMemory{kValue, "Memory", "0", {19, true}};
inline constexpr BoolSetting kMemoryOn{kValue, "MemoryOn", false};
inline constexpr BoolSetting kMemoryRead{kValue, "MemoryRead", true};  // keep the memory after exit
inline constexpr IntSetting kTaxRateSet{kValue, "TaxRateSet", 1, {.allowed = kTaxRateChoices}};
inline constexpr BoolSetting kGrandTotal{kValue, "GrandTotal", true};
inline constexpr BoolSetting kAnswerCK{kValue, "AnswerCK", true};
inline constexpr TextSetting kZeiritu{kTax, "Zeiritu", "0.08", {19, true}};
inline constexpr TextSetting kZeiritu2{kTax, "Zeiritu2", "0.1", {19, true}};
inline constexpr IntSetting kKeySetType{kKeySet, "KeySetType", 1, {.allowed = kKeySetChoices}};

// ---- The tape window and the operation log ---------------------------------------------
inline constexpr BoolSetting kKenzanAutoDate{kValue, "KenzanAutoDate", true};
inline constexpr BoolSetting kKenzanIsColor{kValue, "KenzanIsColor", true};
inline constexpr BoolSetting kKenzanCheck{kValue, "KenzanCheck", true};
inline constexpr BoolSetting kLogHozon{kValue, "LogHozon", true};  // append the tape to the log at exit
inline constexpr IntSetting kKenzanFontSize{kValue, "KenzanFontSize", 12, {.allowed = kTapeFontSizes, .fallback = 14}};
inline constexpr IntSetting kKenzanScroll{kValue, "KenzanScroll", 1, {.allowed = kTapeWheelLines}};
inline constexpr BoolSetting kIsAutoScroll{kValue, "IsAutoScroll", true};
inline constexpr BoolSetting kIsInputPanel{kValue, "IsInputPanel", true};
inline constexpr BoolSetting kIsOptColor{kValue, "IsOptColor", true};
inline constexpr BoolSetting kIsDblClickPopUp{kValue, "IsDblClickPopUp", true};
inline constexpr IntSetting kKenzanClientHeight{kValue, "KenzanClientHeight", 660};
inline constexpr IntSetting kKenzanClientWidth{kValue, "KenzanClientWidth", 380};
inline constexpr IntSetting kLogFontSize{kValue, "LogFontSize", 12, {.allowed = kLogFontSizes}};
inline constexpr IntSetting kLogViewHeight{kValue, "LogViewHeight", 689};
inline constexpr IntSetting kLogViewWidth{kValue, "LogViewWidth", 283};

// ---- The formula window ----------------------------------------------------------------
inline constexpr IntSetting kSushikiFontSize{kValue, "SushikiFontSize", 14, {.allowed = kFormulaFontSizes}};
inline constexpr IntSetting kAnswerColour{kValue, "sAnsColor", 1, {.low = 0, .high = 5}};
inline constexpr IntSetting kGrouping{kValue, "sKugirisuu", 3, {.allowed = kFormulaGroupings}};
inline constexpr IntSetting kSushikiClientHeight{kValue, "SushikiClientHeigh", 590};
inline constexpr IntSetting kSushikiClientWidth{kValue, "SushikiClientWidth", 567};
inline constexpr BoolSetting kKansuKakko{kValue, "KansuKakko", false};
inline constexpr IntSetting kIntegerDigits{kValue, "sSeisubuMax", 56, {.low = 1, .high = 100, .fallback = 57}};
inline constexpr IntSetting kFractionDigits{kValue, "sSyousubuMax", 28, {.low = 1, .high = 100, .fallback = 57}};
inline constexpr BoolSetting kSushikiKioku{kValue, "SushikiKioku", true};

// ---- Window positions ------------------------------------------------------------------
inline constexpr IntSetting kKenzanTop{kValue, "KenzanTop", 100};
inline constexpr IntSetting kKenzanLeft{kValue, "KenzanLeft", 100};
inline constexpr IntSetting kSushikiTop{kValue, "SushikiTop", 100};
inline constexpr IntSetting kSushikiLeft{kValue, "SushikiLeft", 100};
inline constexpr IntSetting kBigPanelTop{kValue, "BigPanelTop", 100};
inline constexpr IntSetting kBigPanelLeft{kValue, "BigPanelLeft", 100};
inline constexpr IntSetting kLogViewTop{kValue, "LogViewTop", 100};
inline constexpr IntSetting kLogViewLeft{kValue, "LogViewLeft", 100};
inline constexpr IntSetting kSkinChTop{kValue, "SkinChTop", 100};
inline constexpr IntSetting kSkinChLeft{kValue, "SkinChLeft", 100};

// ---- Skins -----------------------------------------------------------------------------
inline constexpr BoolSetting kDisplayAuthor{kSkin, "DisplayAuthor", false};
inline constexpr BoolSetting kSortAsc{kSkin, "SortAsc", true};
// The skin applied for each part, by the part's prefix.
inline constexpr TextSetting kSkinSet{kSkin, "SET_", ""};
inline constexpr TextSetting kSkinPanel{kSkin, "PNL_", ""};
inline constexpr TextSetting kSkinButtons{kSkin, "BTN_", ""};
inline constexpr TextSetting kSkinDigitPanel{kSkin, "DGP_", ""};
inline constexpr TextSetting kSkinDigits{kSkin, "DGN_", ""};
inline constexpr TextSetting kSkinMarks{kSkin, "DGM_", ""};

// ---- _appdata.ini ----------------------------------------------------------------------
inline constexpr BoolSetting kMigrationDone{kAppData, "Making", false};
inline constexpr TextSetting kMigrationVersion{kAppData, "Ver", ""};

// Every key of the per-instance settings file, in the order of its table (the key sets of
// the key table live with the key table).
inline constexpr AnySetting kInstanceSettings[] = {
    &kKeyPanelOn, &kKeyButtonOn, &kFrontSideOn, &kDentakuType, &kKeyNaviOn, &kCustomSkinType,
    &kStartUpEndOn, &kStartUpTop, &kStartUpLeft, &kKasaneAwase, &kAutoUpdate, &kZoom, &kPerType,
    &kRoundSelecter, &kDecimalSelecter, &kPanelDigit, &kMemory, &kMemoryOn, &kMemoryRead,
    &kTaxRateSet, &kGrandTotal, &kAnswerCK, &kKenzanAutoDate, &kKenzanIsColor, &kKenzanCheck,
    &kLogHozon, &kZeiritu, &kZeiritu2, &kKeySetType, &kKenzanTop, &kKenzanLeft, &kSushikiTop,
    &kSushikiLeft, &kBigPanelTop, &kBigPanelLeft, &kLogViewTop, &kLogViewLeft, &kSkinChTop,
    &kSkinChLeft, &kKenzanFontSize, &kKenzanScroll, &kIsAutoScroll, &kIsInputPanel, &kIsOptColor,
    &kIsDblClickPopUp, &kKenzanClientHeight, &kKenzanClientWidth, &kSushikiFontSize,
    &kAnswerColour, &kGrouping, &kSushikiClientHeight, &kSushikiClientWidth, &kKansuKakko,
    &kIntegerDigits, &kFractionDigits, &kSushikiKioku, &kLogFontSize, &kLogViewHeight,
    &kLogViewWidth, &kDisplayAuthor, &kSortAsc, &kSkinSet, &kSkinPanel, &kSkinButtons,
    &kSkinDigitPanel, &kSkinDigits, &kSkinMarks,
};

}  // namespace settings

// The checks, applied to a value that was read (and parsed, for integers).
int ValidatedInt(const IntSetting& setting, int value);
std::string ValidatedText(const TextSetting& setting, std::string_view value);

}  // namespace nubra
