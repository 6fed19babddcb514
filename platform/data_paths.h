// Where the per-user data of the calculator lives: the data root and the numbered path kinds
// below it. Paths are plain byte strings with '/' separators; every folder path ends in '/'.
//
// A DataPaths value is fixed once per process (the data root never changes during a run) and
// owned by whoever starts the program; nothing here is a global. The instance role decides
// which settings, formula text and applied-skin names a path kind gives.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nubra {

// Names inside the data root. The relative parts keep their historical spelling
// ("UserCustumSkin").
inline constexpr std::string_view kProductFolderName = "Nubra";
inline constexpr std::string_view kDataFolderName = "NubraFiles";
inline constexpr std::string_view kSystemFolderName = "_sys";
inline constexpr std::string_view kChildFolderName = "PID";
inline constexpr std::string_view kChildFilePrefix = "PID";
inline constexpr std::string_view kSkinFolderName = "Skin";
inline constexpr std::string_view kSkinLibraryFolderName = "T8";
inline constexpr std::string_view kCustomSkinFolderName = "UserCustumSkin";
inline constexpr std::string_view kDefaultSkinFolderName = "Default";
inline constexpr std::string_view kMainSettingsFileName = "Nubra.ini";
inline constexpr std::string_view kAppDataFileName = "_appdata.ini";
inline constexpr std::string_view kTapeLogFileName = "KenzanLog.txt";
inline constexpr std::string_view kFormulaTextFileName = "SushikiText.txt";
inline constexpr std::string_view kUpdaterFileName = "Update.exe";
inline constexpr std::string_view kNoImageFileName = "NoImage.jpg";
inline constexpr std::string_view kUpdateCheckPath = "/nubra/AppVer.php";
// The maker's update server; the update check may be pointed elsewhere (SetUpdateHost).
inline constexpr std::string_view kDefaultUpdateHost = "https://update.nubra.example";

// The numbered path kinds. The numbers are kept (gaps included): other code and the settings
// of older versions name them. A number without a kind yields an empty path.
enum class PathKind : int {
    DataFolder = 0,         // NubraFiles/
    SkinLibraryFolder = 1,  // NubraFiles/Skin/T8/
    CurrentSkinFolder = 3,  // main: NubraFiles/_sys/UserCustumSkin/; child: .../PID/PID<pid>UserCustumSkin/
    DefaultSkinFolder = 4,  // NubraFiles/_sys/Default/
    OldSkinFolder = 5,      // NubraFiles/Skin/
    ChildFolder = 6,        // NubraFiles/_sys/PID/
    SystemFolder = 7,       // NubraFiles/_sys/
    ManualFolder = 8,       // the shipped manual pages (not below the data root)
    ProgramFolder = 10,     // the folder of the running program (not below the data root)
    UpdaterFile = 11,       // NubraFiles/Update.exe
    NoImageFile = 12,       // NubraFiles/_sys/Default/NoImage.jpg
    TapeLogFile = 14,       // NubraFiles/_sys/KenzanLog.txt
    SettingsFile = 16,      // main or forced: NubraFiles/_sys/Nubra.ini; child: .../PID/PID<pid>.ini
    FormulaTextFile = 17,   // main: NubraFiles/_sys/SushikiText.txt; child: .../PID/PID<pid>ST.txt
    AppDataFile = 18,       // NubraFiles/_sys/_appdata.ini
    UpdateCheckUrl = 19,    // not a file: the update host + /nubra/AppVer.php
};

// The data-root rule, without touching the environment:
//  - xdgDataHome when it is an absolute path, else home + "/.local/share" when home is an
//    absolute path, then + "/Nubra/";
//  - neither: the program's folder itself (no "Nubra/" is appended).
// A relative XDG_DATA_HOME is ignored, as the desktop's base-directory rule asks.
std::string DataRootFrom(std::string_view xdgDataHome, std::string_view home,
                         std::string_view programFolder);

// The folder of the running program with a trailing '/' (from /proc/self/exe); empty when it
// cannot be found.
std::string RunningProgramFolder();
// The folder of the files shipped with the program: <program folder>/../share/nubra/, the same
// layout in the build tree and in an installed prefix.
std::string SharedFilesFolder(std::string_view programFolder);
// The folder of the program's private modules, loaded only when a feature needs them:
// <program folder>/../lib/nubra/modules/, the same layout in the build tree and in an installed
// prefix.
std::string PrivateModulesFolder(std::string_view programFolder);

// "PID" + pid in decimal: the stem of every file of a child instance.
std::string ChildFileStem(std::uint32_t childPid);

class DataPaths {
public:
    // dataRoot and programFolder are taken as given; a missing trailing '/' is added.
    DataPaths(std::string dataRoot, std::string programFolder);

    // The rule above applied to $XDG_DATA_HOME, $HOME (else the account's home folder) and
    // the running program's folder.
    static DataPaths FromEnvironment();

    const std::string& Root() const { return m_root; }
    const std::string& ProgramFolder() const { return m_programFolder; }

    // Set once the main/child decision is made; until then the process counts as main.
    void SetInstanceRole(bool isMainInstance, std::uint32_t childPid);
    bool IsMainInstance() const { return m_isMain; }
    std::uint32_t ChildPid() const { return m_childPid; }

    void SetUpdateHost(std::string host);

    // The path of a kind. forceMainSettings matters only for SettingsFile: every instance
    // starts on the main settings file and a child switches to its own copy later.
    std::string Get(PathKind kind, bool forceMainSettings = false) const;

private:
    std::string ChildPath(std::string_view suffix) const;

    std::string m_root;
    std::string m_programFolder;
    std::string m_updateHost{kDefaultUpdateHost};
    bool m_isMain = true;
    std::uint32_t m_childPid = 0;
};

// The same as paths.Get(kind, forceMainSettings), for callers that hold a kind number.
std::string GetDataPath(const DataPaths& paths, int kind, bool forceMainSettings = false);

}  // namespace nubra
