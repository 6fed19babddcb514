// The formula window's stored settings and its text file, without widgets: read and checked
// when the window opens, written back when it closes or the program ends with it open.
#pragma once

#include <string>

#include "formula/formula_text_file.h"
#include "platform/data_paths.h"
#include "settings/settings_file.h"

namespace nubra {

struct FormulaWindowSettings {
    int fontSize = 14;       // 10, 12, 14, 16, 18, 20 or 22 points, for the three panes
    int answerColour = 1;    // 0 to 5, the colour scheme of the answer and message panes
    int grouping = 3;        // 0, 2, 3, 4 or 5 digits per group in the answer pane
    int clientWidth = 567;
    int clientHeight = 590;
    bool functionParenthesis = false;  // function buttons add "("
    int integerDigits = 56;  // 1 to 100
    int fractionDigits = 28;  // 1 to 100
    bool keepText = true;    // the panes are kept in the formula text file across closing
};

// A value outside its accepted set reads as the default (the digit limits as 57).
FormulaWindowSettings ReadFormulaWindowSettings(const SettingsFile& settings);
// The size is left as stored when the window is maximised.
void WriteFormulaWindowSettings(SettingsFile& settings, const FormulaWindowSettings& values, bool maximised);

// The panes kept at the last closing; empty panes when the option is off or there is no
// file.
FormulaPanes LoadFormulaText(const DataPaths& paths, bool keepText);
// Writes the file while the option is on (a file that cannot be written is skipped
// silently) and deletes it when the option is off.
void StoreFormulaText(const DataPaths& paths, bool keepText, const FormulaPanes& panes);

}  // namespace nubra
