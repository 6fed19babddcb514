// The settings steps of the main window's life: LoadEarlySettings while the window is built,
// LoadSettings at its first activation, SaveSettings when it is destroyed. They move values
// between the settings file, the engine (whose setters validate once more) and the window's
// own state; what only the window can do (placing itself, the tray, the child set-up, the
// key table, reopening windows) is left to the caller or asked of ExitSteps.
#pragma once

#include <string>
#include <string_view>

#include "engine/calculator_engine.h"
#include "engine/engine_listener.h"
#include "platform/data_paths.h"
#include "settings/settings_file.h"

namespace nubra {

// What the main window keeps of the settings besides the engine's configuration. The window
// updates it as the user changes menus and hands it back to SaveSettings.
struct WindowSettings {
    bool miniSize = false;          // keypad hidden, client 272 x 116
    bool keyButtonsShown = true;
    bool alwaysOnTop = true;
    int zoom = 0;                   // percent chosen in the menu; 0 follows the screen
    bool keyNavigation = false;
    int customSkinType = 0;         // 0 the standard skin
    bool rememberPositions = true;  // window positions and open windows
    int top = 100;                  // main window position
    int left = 100;
    bool autoUpdate = false;
    bool tapeColours = true;        // the tape window's colours
    int keySetType = 1;             // for the key table
    std::string openWindows;        // codes of the windows to reopen, oldest first
};

// The exit steps that belong to other parts of the program, called by SaveSettings in the
// main instance at their place in the order.
class ExitSteps {
public:
    virtual ~ExitSteps() = default;
    // Clears the verified marks of an unfinished calculation and, when appendToLog, appends
    // the tape to the operation log.
    virtual void FinishTape(bool appendToLog) = 0;
    // Closes the running child instances and removes the files of children that are gone.
    virtual void CloseChildInstances() = 0;
};

// Runs the migration once, opens the main settings file (every instance starts on it; a child
// switches to its own copy in its set-up) and reads the window's early settings and the
// maker style into the engine.
WindowSettings LoadEarlySettings(const DataPaths& paths, SettingsFile& settings, CalculatorEngine& engine,
                                 std::string_view version);

// Reads the calculator's configuration into the engine (the legacy percent type first, with
// its message), the remaining window settings into window, and creates the child and skin
// library folders. Ends the engine's start-up, so later changes leave setting lines.
void LoadSettings(const DataPaths& paths, SettingsFile& settings, CalculatorEngine& engine,
                  WindowSettings& window, MessageSink& messages);

// A child instance deletes its own files and saves nothing. The main instance writes its
// settings (when the settings file still exists), drops the legacy percent type, runs the
// exit steps, flushes, and empties the child folder.
void SaveSettings(const DataPaths& paths, SettingsFile& settings, const CalculatorEngine& engine,
                  const WindowSettings& window, ExitSteps& exitSteps);

}  // namespace nubra
