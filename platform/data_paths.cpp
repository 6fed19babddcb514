#include "platform/data_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

namespace nubra {
namespace {

std::string WithTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

bool IsAbsolute(std::string_view path) { return !path.empty() && path.front() == '/'; }

std::string Join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) out.append(part);
    return out;
}

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string AccountHome() {
    const passwd* entry = getpwuid(geteuid());
    return entry && entry->pw_dir ? std::string(entry->pw_dir) : std::string();
}

}  // namespace

std::string DataRootFrom(std::string_view xdgDataHome, std::string_view home,
                         std::string_view programFolder) {
    if (IsAbsolute(xdgDataHome))
        return WithTrailingSlash(std::string(xdgDataHome)) + std::string(kProductFolderName) + "/";
    if (IsAbsolute(home))
        return WithTrailingSlash(std::string(home)) + ".local/share/" + std::string(kProductFolderName) + "/";
    return WithTrailingSlash(std::string(programFolder));
}

std::string RunningProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) return {};
    return WithTrailingSlash(program.parent_path().string());
}

namespace {

// <program folder>/../<first>/nubra/ with a trailing '/'.
std::string BesideProgramFolder(std::string_view programFolder, const char* first) {
    std::filesystem::path folder(programFolder);
    if (!folder.has_filename()) folder = folder.parent_path();  // drop the trailing '/'
    return WithTrailingSlash((folder.parent_path() / first / "nubra").string());
}

}  // namespace

std::string SharedFilesFolder(std::string_view programFolder) { return BesideProgramFolder(programFolder, "share"); }

std::string PrivateModulesFolder(std::string_view programFolder) {
    return BesideProgramFolder(programFolder, "lib") + "modules/";
}

std::string ChildFileStem(std::uint32_t childPid) {
    return std::string(kChildFilePrefix) + std::to_string(childPid);
}

DataPaths::DataPaths(std::string dataRoot, std::string programFolder)
    : m_root(WithTrailingSlash(std::move(dataRoot))),
      m_programFolder(WithTrailingSlash(std::move(programFolder))) {}

DataPaths DataPaths::FromEnvironment() {
    std::string home = EnvironmentValue("HOME");
    if (!IsAbsolute(home)) home = AccountHome();
    const std::string programFolder = RunningProgramFolder();
    return DataPaths(DataRootFrom(EnvironmentValue("XDG_DATA_HOME"), home, programFolder),
                     programFolder);
}

void DataPaths::SetInstanceRole(bool isMainInstance, std::uint32_t childPid) {
    m_isMain = isMainInstance;
    m_childPid = childPid;
}

void DataPaths::SetUpdateHost(std::string host) { m_updateHost = std::move(host); }

std::string DataPaths::ChildPath(std::string_view suffix) const {
    return Join({m_root, kDataFolderName, "/", kSystemFolderName, "/", kChildFolderName, "/",
                 ChildFileStem(m_childPid), suffix});
}

std::string DataPaths::Get(PathKind kind, bool forceMainSettings) const {
    const std::string data = Join({m_root, kDataFolderName, "/"});
    const std::string system = Join({data, kSystemFolderName, "/"});
    switch (kind) {
    case PathKind::DataFolder: return data;
    case PathKind::SkinLibraryFolder: return Join({data, kSkinFolderName, "/", kSkinLibraryFolderName, "/"});
    case PathKind::CurrentSkinFolder:
        if (!m_isMain) return ChildPath(Join({kCustomSkinFolderName, "/"}));
        return Join({system, kCustomSkinFolderName, "/"});
    case PathKind::DefaultSkinFolder: return Join({system, kDefaultSkinFolderName, "/"});
    case PathKind::OldSkinFolder: return Join({data, kSkinFolderName, "/"});
    case PathKind::ChildFolder: return Join({system, kChildFolderName, "/"});
    case PathKind::SystemFolder: return system;
    case PathKind::ManualFolder: return SharedFilesFolder(m_programFolder) + "manual/";
    case PathKind::ProgramFolder: return m_programFolder;
    case PathKind::UpdaterFile: return Join({data, kUpdaterFileName});
    case PathKind::NoImageFile: return Join({system, kDefaultSkinFolderName, "/", kNoImageFileName});
    case PathKind::TapeLogFile: return Join({system, kTapeLogFileName});
    case PathKind::SettingsFile:
        if (!m_isMain && !forceMainSettings) return ChildPath(".ini");
        return Join({system, kMainSettingsFileName});
    case PathKind::FormulaTextFile:
        if (!m_isMain) return ChildPath("ST.txt");
        return Join({system, kFormulaTextFileName});
    case PathKind::AppDataFile: return Join({system, kAppDataFileName});
    case PathKind::UpdateCheckUrl: return Join({m_updateHost, kUpdateCheckPath});
    }
    return {};
}

std::string GetDataPath(const DataPaths& paths, int kind, bool forceMainSettings) {
    return paths.Get(static_cast<PathKind>(kind), forceMainSettings);
}

}  // namespace nubra
