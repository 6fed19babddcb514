// The tape window's stored settings: read when the window opens, written when it closes and
// by the exit steps while it is open. The check, date and two-colour switches live in the
// engine and the window settings for the whole run; the window writes them back too.
#pragma once

#include "engine/calculator_engine.h"
#include "settings/settings_file.h"
#include "shell/settings_steps.h"

namespace nubra {

struct TapeWindowSettings {
    int fontSize = 12;
    int wheelLines = 1;
    bool autoScroll = true;
    bool inputButtons = true;    // the keypad under the input panel
    bool settingColours = true;  // setting lines in the info colours
    bool doubleClickPopup = true;
    int clientWidth = 380;
    int clientHeight = 660;
};

TapeWindowSettings ReadTapeWindowSettings(const SettingsFile& settings);
// Writes the window's own settings and the three switches, then flushes the file.
void WriteTapeWindowSettings(SettingsFile& settings, const TapeWindowSettings& window,
                             const CalculatorEngine& engine, const WindowSettings& switches);

}  // namespace nubra
