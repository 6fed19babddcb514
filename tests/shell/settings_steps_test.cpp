/*
 * Checks how the calculator's settings survive start-up, migration and exit, against real files in
 * a temporary folder. Start prepares the data folder, loads the early settings and then the rest
 * into a new engine and window; Exit passes the same pieces to SaveSettings. The fixture's paths,
 * settings object, message sink and exit recorder are shared by all runs within one test, so a
 * second Start sees what the first left behind. Tests usually seed the main settings file before
 * Start, then inspect the engine or reopen the file from disk. The role set on the paths decides
 * whether a run acts as the main instance or as a child.
 */
#include "shell/settings_steps.h"

#include <stdlib.h>

#include <cstdlib>

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "tape/operation_codes.h"
#include "engine/recording_listener.h"
#include "settings/data_folder.h"
#include "tests/support/temp_folder.h"

namespace nubra {
namespace {

namespace fs = std::filesystem;
using test::ReadTestFile;
using test::TempFolder;
using test::WriteTestFile;

// Compared as a whole string with the recorded message, so a change of wording or of source
// encoding on either side fails the test.
constexpr std::string_view kCasioMessage =
    "以前の設定でパーセント計算がカシオ式で選択されていますので、カシオ式として起動します。";

// Turns the exit callbacks into an ordered list of words, so one comparison covers which steps
// ran, in what order, and whether the tape was to be appended to the log.
class RecordingExitSteps : public ExitSteps {
public:
    void FinishTape(bool appendToLog) override { calls.push_back(appendToLog ? "tape+log" : "tape"); }
    void CloseChildInstances() override { calls.push_back("children"); }
    std::vector<std::string> calls;
};

// One run of the calculator's main window on a private data root, from the start-up steps to
// the exit.
struct CalculatorRun {
    CalculatorEngine engine;
    WindowSettings window;
};

class SettingsSteps : public ::testing::Test {
protected:
    // The order matters: the folder has to exist before anything is read, and LoadSettings
    // continues with the settings object, engine and window that LoadEarlySettings has already
    // filled.
    std::unique_ptr<CalculatorRun> Start() {
        PrepareDataFolder(paths);
        auto run = std::make_unique<CalculatorRun>();
        run->window = LoadEarlySettings(paths, settings, run->engine, kProgramVersion);
        LoadSettings(paths, settings, run->engine, run->window, messages);
        return run;
    }
    // Saves from the live engine and window, so changes a test makes to the run after Start are
    // what reaches the file.
    void Exit(const CalculatorRun& run) { SaveSettings(paths, settings, run.engine, run.window, exits); }
    void StartAndExit() { Exit(*Start()); }

    // The second argument asks for the main instance's file whatever role the paths have; Path
    // leaves it out and so follows the current role. In a child the two name different settings
    // files.
    std::string MainFile() const { return paths.Get(PathKind::SettingsFile, true); }
    void StoreMainSettings(std::string_view text) const { WriteTestFile(MainFile(), text); }
    std::string Path(PathKind kind) const { return paths.Get(kind); }

    // Must stay ahead of paths, whose initializer calls it; members are built in declaration order
    // and destroyed in reverse, so the folder also outlives its users.
    TempFolder tmp;
    DataPaths paths{tmp.Path("data/Nubra/"), tmp.Path("program/")};
    SettingsFile settings;
    RecordingMessageSink messages;
    RecordingExitSteps exits;
};

TEST_F(SettingsSteps, FirstStartCreatesTheTreeAndRunsOnDefaults) {
    const auto run = Start();
    for (PathKind folder : {PathKind::DataFolder, PathKind::SystemFolder, PathKind::OldSkinFolder,
                            PathKind::ChildFolder, PathKind::SkinLibraryFolder})
        EXPECT_TRUE(fs::is_directory(Path(folder))) << Path(folder);
    // Starting leaves no text in the main file: the defaults checked below live in the engine and
    // window until an exit writes them.
    EXPECT_EQ(ReadTestFile(MainFile()), "");
    const SettingsFile marker(Path(PathKind::AppDataFile));
    EXPECT_TRUE(marker.Read(settings::kMigrationDone));
    EXPECT_EQ(marker.Read(settings::kMigrationVersion), "3.89.02");

    const CalculatorConfig& config = run->engine.Config();
    EXPECT_EQ(config.makerStyle, kMakerSharp);
    EXPECT_EQ(config.roundMode, kRoundCut);
    EXPECT_EQ(config.decimalMode, kDecimalFloating);
    EXPECT_EQ(config.digits, 14);
    EXPECT_TRUE(config.answerCheckOn && config.grandTotalOn && config.keepMemory);
    EXPECT_EQ(config.taxRate1, "0.08");
    EXPECT_EQ(config.taxRate2, "0.1");
    EXPECT_EQ(config.activeTaxRate, 1);
    EXPECT_EQ(run->engine.Registers().memory.View(), "0");
    EXPECT_TRUE(run->engine.Initialised());
    EXPECT_TRUE(messages.Messages().empty());

    const WindowSettings defaults;
    EXPECT_EQ(run->window.miniSize, defaults.miniSize);
    EXPECT_EQ(run->window.alwaysOnTop, defaults.alwaysOnTop);
    EXPECT_EQ(run->window.keySetType, 1);
    EXPECT_EQ(run->window.top, 100);
}

TEST_F(SettingsSteps, TheDataRootComesFromThePrivateDataHome) {
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied because the pointer from getenv may no longer be valid once setenv has changed the
    // variable. Afterwards the pointer serves only to tell unset from set.
    const std::string saved = previous ? previous : "";
    ::setenv("XDG_DATA_HOME", tmp.Path("xdg").c_str(), 1);
    const DataPaths fromEnvironment = DataPaths::FromEnvironment();
    // Restored before the first expectation, so a failure cannot leak the changed variable into
    // other tests. The checks below therefore also rely on DataPaths having taken its root at
    // construction.
    if (previous) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(fromEnvironment.Root(), tmp.Path("xdg/Nubra/"));
    EXPECT_TRUE(PrepareDataFolder(fromEnvironment));
    EXPECT_TRUE(fs::exists(tmp.Path("xdg/Nubra/NubraFiles/_sys/Nubra.ini")));
}

TEST_F(SettingsSteps, InvalidStoredValuesFallBackToDefaults) {
    PrepareDataFolder(paths);
    // The values fail in different ways: numbers outside the accepted choices, such as 16 digits,
    // text with trailing letters or a percent sign, and an empty rate. Each is replaced on its
    // own; MemoryOn=1 does not rescue the unreadable memory, which becomes 0.
    StoreMainSettings(
        "[Value]\r\nDentakuType=7\r\nPanelDigit=16\r\nRoundSelecter=999\r\nDecimalSelecter=44\r\n"
        "Memory=12abc\r\nMemoryOn=1\r\nTaxRateSet=5\r\n[Tax]\r\nZeiritu=8%\r\nZeiritu2=\r\n");
    const auto run = Start();
    const CalculatorConfig& config = run->engine.Config();
    EXPECT_EQ(config.makerStyle, kMakerSharp);
    EXPECT_EQ(config.digits, 14);
    EXPECT_EQ(config.roundMode, kRoundCut);  // F is not a SHARP round position
    EXPECT_EQ(config.decimalMode, kDecimalFloating);
    EXPECT_EQ(config.taxRate1, "0.08");
    EXPECT_EQ(config.taxRate2, "0.1");
    EXPECT_EQ(config.activeTaxRate, 1);
    EXPECT_EQ(run->engine.Registers().memory.View(), "0");
}

TEST_F(SettingsSteps, AcceptedValuesReachTheEngine) {
    PrepareDataFolder(paths);
    // Round and decimal selectors are left out on purpose of the check below: with DentakuType=2
    // they must come from that maker's defaults. The rates have no digit before or after the point
    // and must arrive as the same text, not normalised to 0.5 or 7.
    StoreMainSettings(
        "[Value]\r\nDentakuType=2\r\nPanelDigit=8\r\nMemory=123.5\r\nMemoryOn=1\r\nTaxRateSet=2\r\n"
        "AnswerCK=0\r\n[Tax]\r\nZeiritu=+.5\r\nZeiritu2=7.\r\n[KeySet]\r\nKeySetType=3\r\n"
        "[StartUp]\r\nKasaneAwase=12\r\n");
    const auto run = Start();
    const CalculatorConfig& config = run->engine.Config();
    EXPECT_EQ(config.makerStyle, kMakerCasio);
    EXPECT_EQ(config.roundMode, kRoundFull);  // CASIO's defaults
    EXPECT_EQ(config.decimalMode, 5);
    EXPECT_EQ(config.digits, 8);
    EXPECT_FALSE(config.answerCheckOn);
    EXPECT_EQ(config.taxRate1, "+.5");
    EXPECT_EQ(config.taxRate2, "7.");
    EXPECT_EQ(config.activeTaxRate, 2);
    EXPECT_TRUE(run->engine.Registers().MarkLit(mark::kSecondTaxRate));
    EXPECT_EQ(run->engine.Registers().memory.View(), "123.5");
    EXPECT_TRUE(run->engine.Registers().MarkLit(mark::kMemory));
    EXPECT_EQ(run->window.keySetType, 3);
    EXPECT_EQ(run->window.openWindows, "12");
}

TEST_F(SettingsSteps, LegacyPercentTypeSwitchesToCasioOnce) {
    PrepareDataFolder(paths);
    StoreMainSettings("[Value]\r\nPerType=2\r\n");
    {
        // The first run is destroyed at the end of this block, so the second start depends on the
        // saved file and not on a living engine.
        const auto run = Start();
        EXPECT_EQ(run->engine.Config().makerStyle, kMakerCasio);
        EXPECT_EQ(run->engine.Config().roundMode, kRoundFull);
        EXPECT_EQ(messages.Messages(), std::vector<std::string>{std::string(kCasioMessage)});
        Exit(*run);
    }
    // Opened anew from disk, so the checks see what the exit wrote and not the fixture's settings
    // object in memory.
    const SettingsFile saved(MainFile());
    EXPECT_FALSE(saved.Has(settings::kPerType));
    EXPECT_EQ(saved.Read(settings::kDentakuType), kMakerCasio);

    const auto again = Start();
    // The sink keeps messages from both starts; a size still at 1 means the second start added
    // none, because the old key was dropped and the maker stored in its place.
    EXPECT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(again->engine.Config().makerStyle, kMakerCasio);
}

TEST_F(SettingsSteps, OtherLegacyPercentTypesChangeNothingAndAreDropped) {
    PrepareDataFolder(paths);
    StoreMainSettings("[Value]\r\nPerType=1\r\n");
    StartAndExit();
    EXPECT_TRUE(messages.Messages().empty());
    const SettingsFile saved(MainFile());
    EXPECT_FALSE(saved.Has(settings::kPerType));
    EXPECT_EQ(saved.Read(settings::kDentakuType), kMakerSharp);
}

TEST_F(SettingsSteps, MemoryNotKeptStartsEmptyAndTheStoredValueIsGoneAtExit) {
    PrepareDataFolder(paths);
    // MemoryRead=0 outweighs the other two keys: a value of 55 marked as present is still not
    // loaded.
    StoreMainSettings("[Value]\r\nMemory=55\r\nMemoryOn=1\r\nMemoryRead=0\r\n");
    const auto run = Start();
    EXPECT_FALSE(run->engine.Config().keepMemory);
    EXPECT_EQ(run->engine.Registers().memory.View(), "0");
    EXPECT_FALSE(run->engine.Registers().memoryPresent);
    Exit(*run);
    const SettingsFile saved(MainFile());
    // The exit writes the empty memory over the 55, so turning MemoryRead on later cannot bring
    // the old value back.
    EXPECT_EQ(saved.Read(settings::kMemory), "0");
    EXPECT_FALSE(saved.Read(settings::kMemoryOn));
    EXPECT_FALSE(saved.Read(settings::kMemoryRead));
}

TEST_F(SettingsSteps, AnOlderTreeBesideTheProgramIsTakenOverExactlyOnce) {
    // Lies under the program folder given to DataPaths as its second argument, while the new tree
    // grows under the data root.
    const std::string old = tmp.Path("program/NubraFiles/");
    WriteTestFile(old + "_sys/Nubra.ini", "[Value]\r\nPanelDigit=9\r\n");
    WriteTestFile(old + "_sys/KenzanLog.txt", "old log");
    WriteTestFile(old + "_sys/UserCustumSkin/imgBackPanel.bmp", "skin");
    WriteTestFile(old + "Skin/T8/PNL_a_b/imgBackPanel.bmp", "library");
    {
        const auto run = Start();
        EXPECT_EQ(run->engine.Config().digits, 9);
    }
    EXPECT_EQ(ReadTestFile(Path(PathKind::TapeLogFile)), "old log");
    EXPECT_EQ(ReadTestFile(Path(PathKind::CurrentSkinFolder) + "imgBackPanel.bmp"), "skin");
    EXPECT_EQ(ReadTestFile(Path(PathKind::SkinLibraryFolder) + "PNL_a_b/imgBackPanel.bmp"), "library");

    // Makes the old tree differ from the copy: a repeated migration would show up as 10 digits,
    // whereas 9 proves that the copied file is still in use.
    WriteTestFile(old + "_sys/Nubra.ini", "[Value]\r\nPanelDigit=10\r\n");
    EXPECT_FALSE(RunMigrationOnce(paths, kProgramVersion));
    EXPECT_EQ(Start()->engine.Config().digits, 9);
}

TEST_F(SettingsSteps, AChildRunningTheMigrationFillsTheMainInstancesFiles) {
    WriteTestFile(tmp.Path("program/NubraFiles/_sys/Nubra.ini"), "[Value]\r\nPanelDigit=9\r\n");
    // Set before the folder is prepared, so preparation and migration both run in the child role.
    paths.SetInstanceRole(false, 321);
    PrepareDataFolder(paths);
    EXPECT_TRUE(RunMigrationOnce(paths, kProgramVersion));
    EXPECT_EQ(SettingsFile(MainFile()).Read(settings::kPanelDigit), 9);
    // The child's own settings path stays empty; the migrated values went only to the file that
    // MainFile names.
    EXPECT_FALSE(fs::exists(Path(PathKind::SettingsFile)));
}

TEST_F(SettingsSteps, WritingBackLeavesUntouchedPartsByteIdentical) {
    // Produces a file in the form the program itself writes, so the second pass has nothing of its
    // own to change.
    StartAndExit();
    const std::string written = ReadTestFile(MainFile());
    ASSERT_NE(written.find("PanelDigit=14\r\n"), std::string::npos);
    // Surrounds the known keys with a comment, further sections, spaces around an equals sign and
    // bytes that are not valid UTF-8. Parsing and rebuilding the file, or converting its text,
    // would alter at least one of them.
    const std::string withForeignParts = "; kept comment\r\n" + written +
                                         "\r\n[KeySet2]\r\nPer=19\r\nCE=0\r\n\r\n[Future]\r\nSomething = odd \x82\xA0\r\n";
    StoreMainSettings(withForeignParts);
    StartAndExit();
    EXPECT_EQ(ReadTestFile(MainFile()), withForeignParts);
}

TEST_F(SettingsSteps, DamagedSettingsFilesStartOnDefaults) {
    StartAndExit();
    const std::string whole = ReadTestFile(MainFile());
    std::string garbage;
    // Repeatable garbage: 151 is odd, so the sequence 7, 158, 53 and so on passes through all 256
    // byte values before repeating, and 512 steps give each value twice, zero bytes and line ends
    // included.
    for (int i = 0; i < 512; ++i) garbage.push_back(static_cast<char>((i * 151 + 7) % 256));
    const std::pair<const char*, std::optional<std::string>> damaged[] = {
        {"cut in half", whole.substr(0, whole.size() / 2 + 3)},
        {"empty", std::string()},
        {"binary garbage", garbage},
        {"missing", std::nullopt},
    };
    const CalculatorConfig defaults;
    for (const auto& [name, content] : damaged) {
        // An empty string means a file without content, while nullopt means no file at all.
        if (content) StoreMainSettings(*content);
        else fs::remove(MainFile());
        const auto run = Start();
        const CalculatorConfig& config = run->engine.Config();
        EXPECT_EQ(config.makerStyle, defaults.makerStyle) << name;
        EXPECT_EQ(config.roundMode, defaults.roundMode) << name;
        EXPECT_EQ(config.decimalMode, defaults.decimalMode) << name;
        EXPECT_EQ(config.digits, defaults.digits) << name;
        EXPECT_EQ(config.taxRate1, defaults.taxRate1) << name;
        EXPECT_EQ(config.taxRate2, defaults.taxRate2) << name;
        EXPECT_EQ(run->engine.Registers().memory.View(), "0") << name;
        Exit(*run);
        // Holds for the missing file too, because Start runs after the removal and puts a file
        // back. Removing it between Start and Exit gives a different result, tested further down.
        EXPECT_EQ(SettingsFile(MainFile()).Read(settings::kPanelDigit), 14) << name;
    }
}

TEST_F(SettingsSteps, MainExitWritesRunsTheExitStepsAndEmptiesTheChildFolder) {
    PrepareDataFolder(paths);
    // Switches off the log, which turns the recorded tape step from tape+log, the default, into
    // plain tape.
    StoreMainSettings("[Value]\r\nLogHozon=0\r\n");
    const auto run = Start();
    run->window.top = 250;
    run->engine.SetDigits(10);
    WriteTestFile(Path(PathKind::ChildFolder) + "PID77.ini", "stale");
    Exit(*run);
    EXPECT_EQ(exits.calls, (std::vector<std::string>{"tape", "children"}));
    const SettingsFile saved(MainFile());
    EXPECT_EQ(saved.Read(settings::kStartUpTop), 250);
    EXPECT_EQ(saved.Read(settings::kPanelDigit), 10);
    EXPECT_TRUE(fs::is_directory(Path(PathKind::ChildFolder)));
    // The leftover of another child goes as well, but the folder itself stays for later use.
    EXPECT_TRUE(fs::is_empty(Path(PathKind::ChildFolder)));
}

TEST_F(SettingsSteps, ASettingsFileThatVanishedIsNotWrittenAgain) {
    const auto run = Start();
    // Removed while the calculator runs, so no start-up step can recreate it; the exit must leave
    // it absent yet still finish the tape and close the children.
    fs::remove(MainFile());
    Exit(*run);
    EXPECT_FALSE(fs::exists(MainFile()));
    EXPECT_EQ(exits.calls, (std::vector<std::string>{"tape+log", "children"}));
}

TEST_F(SettingsSteps, AChildDeletesOnlyItsOwnFilesAndSavesNothing) {
    StartAndExit();
    const std::string mainBefore = ReadTestFile(MainFile());
    // From here on Path points at the child's files, while MainFile still names the one read
    // above.
    paths.SetInstanceRole(false, 4242);
    const auto run = Start();
    WriteTestFile(Path(PathKind::SettingsFile), mainBefore);
    WriteTestFile(Path(PathKind::FormulaTextFile), "[MSG][CLC]1+1[ANS]2[END]");
    WriteTestFile(Path(PathKind::CurrentSkinFolder) + "imgBackPanel.bmp", "skin");
    // Belongs to a different child and must survive, unlike at a main exit, which empties the
    // whole folder.
    WriteTestFile(Path(PathKind::ChildFolder) + "PID99.ini", "another child");
    // Differs from the 14 in the main file, so a child that saved its state there would break the
    // byte comparison below.
    run->engine.SetDigits(9);
    // The main run at the top has already recorded its steps in the shared list.
    exits.calls.clear();
    Exit(*run);
    EXPECT_FALSE(fs::exists(Path(PathKind::SettingsFile)));
    EXPECT_FALSE(fs::exists(Path(PathKind::FormulaTextFile)));
    EXPECT_FALSE(fs::exists(Path(PathKind::CurrentSkinFolder)));
    EXPECT_TRUE(fs::exists(Path(PathKind::ChildFolder) + "PID99.ini"));
    EXPECT_EQ(ReadTestFile(MainFile()), mainBefore);
    EXPECT_TRUE(exits.calls.empty());
}

}  // namespace
}  // namespace nubra
