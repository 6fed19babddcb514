/*
 * Copies the tape window's settings between the settings file and a plain struct, one key per
 * field. Reading and writing have to name the same key for a field, or a stored value would not
 * come back. Three switches are written here but not read into the struct, because their values
 * belong to other objects.
 */
#include "shell/tape_window_settings.h"

#include "settings/settings_schema.h"

namespace nubra {

// Each field is assigned, so the defaults in the struct do not survive this call.
TapeWindowSettings ReadTapeWindowSettings(const SettingsFile& settings) {
    TapeWindowSettings window;
    window.fontSize = settings.Read(settings::kKenzanFontSize);
    window.wheelLines = settings.Read(settings::kKenzanScroll);
    window.autoScroll = settings.Read(settings::kIsAutoScroll);
    window.inputButtons = settings.Read(settings::kIsInputPanel);
    window.settingColours = settings.Read(settings::kIsOptColor);
    window.doubleClickPopup = settings.Read(settings::kIsDblClickPopUp);
    window.clientWidth = settings.Read(settings::kKenzanClientWidth);
    window.clientHeight = settings.Read(settings::kKenzanClientHeight);
    return window;
}

void WriteTapeWindowSettings(SettingsFile& settings, const TapeWindowSettings& window,
                             const CalculatorEngine& engine, const WindowSettings& switches) {
    settings.Write(settings::kKenzanFontSize, window.fontSize);
    settings.Write(settings::kKenzanScroll, window.wheelLines);
    settings.Write(settings::kIsAutoScroll, window.autoScroll);
    settings.Write(settings::kIsInputPanel, window.inputButtons);
    settings.Write(settings::kIsOptColor, window.settingColours);
    settings.Write(settings::kIsDblClickPopUp, window.doubleClickPopup);
    settings.Write(settings::kKenzanClientWidth, window.clientWidth);
    settings.Write(settings::kKenzanClientHeight, window.clientHeight);
    // These come from the live engine and window switches, so the file gets their state at the
    // moment of writing.
    settings.Write(settings::kKenzanAutoDate, engine.AutoDateOn());
    settings.Write(settings::kKenzanCheck, engine.CheckOn());
    settings.Write(settings::kKenzanIsColor, switches.tapeColours);
    settings.Flush();
}

}  // namespace nubra
