#include "shell/settings_steps.h"

#include "decimal/selectors.h"
#include "platform/file_ops.h"
#include "shell/instances/child_instance.h"
#include "settings/data_folder.h"

namespace nubra {
namespace {

void ReadCalculatorSettings(const SettingsFile& settings, CalculatorEngine& engine, MessageSink& messages) {
    if (settings.Has(settings::kPerType)) engine.ApplyLegacyPercentType(settings.Read(settings::kPerType), messages);
    const int maker = engine.Config().makerStyle;
    engine.SetRoundMode(settings.Read(settings::kRoundSelecter, DefaultRoundMode(maker)));
    engine.SetDecimalMode(settings.Read(settings::kDecimalSelecter, DefaultDecimalMode(maker)));
    engine.SetDigits(settings.Read(settings::kPanelDigit));

    const bool keepMemory = settings.Read(settings::kMemoryRead);
    engine.SetKeepMemory(keepMemory);
    if (keepMemory && settings.Read(settings::kMemoryOn)) engine.RestoreMemory(settings.Read(settings::kMemory));

    engine.SetActiveTaxRate(settings.Read(settings::kTaxRateSet));
    engine.SetGrandTotalOn(settings.Read(settings::kGrandTotal));
    engine.SetAnswerCheck(settings.Read(settings::kAnswerCK));
    engine.SetAutoDate(settings.Read(settings::kKenzanAutoDate));
    engine.SetCheckOn(settings.Read(settings::kKenzanCheck));
    engine.SetTaxRates(settings.Read(settings::kZeiritu), settings.Read(settings::kZeiritu2));
}

void WriteMainSettings(SettingsFile& settings, const CalculatorEngine& engine, const WindowSettings& window) {
    const CalculatorConfig& config = engine.Config();
    settings.Write(settings::kStartUpTop, window.top);
    settings.Write(settings::kStartUpLeft, window.left);
    settings.Write(settings::kPanelDigit, config.digits);
    settings.Write(settings::kAutoUpdate, window.autoUpdate);
    settings.Write(settings::kKeyButtonOn, window.keyButtonsShown);
    settings.Write(settings::kAnswerCK, config.answerCheckOn);
    settings.Write(settings::kGrandTotal, config.grandTotalOn);
    settings.Write(settings::kFrontSideOn, window.alwaysOnTop);
    settings.Write(settings::kKeyPanelOn, window.miniSize);
    // Never chosen: the next start follows whatever screen it finds.
    if (window.zoom != 0) settings.Write(settings::kZoom, window.zoom);
    else settings.Remove(settings::kZoom);
    settings.Write(settings::kStartUpEndOn, window.rememberPositions);
    settings.Write(settings::kRoundSelecter, config.roundMode);
    settings.Write(settings::kDecimalSelecter, config.decimalMode);
    settings.Write(settings::kDentakuType, config.makerStyle);
    settings.Write(settings::kMemoryRead, config.keepMemory);
    settings.Write(settings::kMemoryOn, engine.Registers().memoryPresent);
    // Written whatever MemoryRead says: the memory as it is now replaces the stored one.
    settings.Write(settings::kMemory, engine.Registers().memory.View());
    settings.Write(settings::kKeyNaviOn, window.keyNavigation);
    settings.Write(settings::kTaxRateSet, config.activeTaxRate);
    settings.Remove(settings::kPerType);
}

}  // namespace

WindowSettings LoadEarlySettings(const DataPaths& paths, SettingsFile& settings, CalculatorEngine& engine,
                                 std::string_view version) {
    RunMigrationOnce(paths, version);
    settings.Open(paths.Get(PathKind::SettingsFile, true));

    WindowSettings window;
    window.miniSize = settings.Read(settings::kKeyPanelOn);
    window.keyButtonsShown = settings.Read(settings::kKeyButtonOn);
    window.zoom = settings.Read(settings::kZoom);
    engine.SetMakerStyle(settings.Read(settings::kDentakuType));
    window.keyNavigation = settings.Read(settings::kKeyNaviOn);
    window.customSkinType = settings.Read(settings::kCustomSkinType);
    window.rememberPositions = settings.Read(settings::kStartUpEndOn);
    window.top = settings.Read(settings::kStartUpTop);
    window.left = settings.Read(settings::kStartUpLeft);
    window.alwaysOnTop = settings.Read(settings::kFrontSideOn);
    return window;
}

void LoadSettings(const DataPaths& paths, SettingsFile& settings, CalculatorEngine& engine,
                  WindowSettings& window, MessageSink& messages) {
    ReadCalculatorSettings(settings, engine, messages);
    window.autoUpdate = settings.Read(settings::kAutoUpdate);
    window.tapeColours = settings.Read(settings::kKenzanIsColor);
    window.keySetType = settings.Read(settings::kKeySetType);
    EnsureFolder(paths.Get(PathKind::ChildFolder), true);
    EnsureFolder(paths.Get(PathKind::SkinLibraryFolder), true);
    if (paths.IsMainInstance() && window.rememberPositions) window.openWindows = settings.Read(settings::kKasaneAwase);
    engine.FinishStartup();
}

void SaveSettings(const DataPaths& paths, SettingsFile& settings, const CalculatorEngine& engine,
                  const WindowSettings& window, ExitSteps& exitSteps) {
    if (!paths.IsMainInstance()) {
        DeleteChildFiles(paths);
        return;
    }
    // A settings file that vanished during the run is not brought back.
    const bool settingsPresent = FileExists(paths.Get(PathKind::SettingsFile));
    if (settingsPresent) WriteMainSettings(settings, engine, window);
    exitSteps.FinishTape(settings.Read(settings::kLogHozon));
    exitSteps.CloseChildInstances();
    if (settingsPresent) settings.Flush();
    EmptyFolder(paths.Root(), paths.Get(PathKind::ChildFolder), true);
}

}  // namespace nubra
