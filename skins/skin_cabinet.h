// Installing a skin package (a cabinet) into the skin library. Every stored name is checked
// before anything is written: one library folder whose name begins with a part's prefix, then
// a plain file name; no absolute name, no "." or "..", no further folder level. The files go
// into a temporary folder inside the library first and are moved into place only when the
// whole cabinet was read, so a damaged or hostile package installs nothing of itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data_paths.h"
#include "skins/cabinet_reader.h"

namespace nubra {

// A package larger than a skin library could use is refused before anything is written.
inline constexpr std::size_t kMaxCabinetFiles = 1000;
inline constexpr std::uint64_t kMaxCabinetBytes = 256ull * 1024 * 1024;

struct CabinetName {
    std::string folder;  // the library folder, prefix included
    std::string file;
};

// The library folder and file a stored name stands for; nullopt when the name is refused.
std::optional<CabinetName> CheckCabinetName(std::string_view stored);

struct CabinetInstall {
    bool installed = false;
    std::string error;                 // why nothing was installed
    std::vector<std::string> folders;  // the library folders that received files
};

// ExtractSkinCabinet: unpacks the cabinet into the skin library (kind 1), all or nothing.
CabinetInstall ExtractSkinCabinet(CabinetReader& reader, const std::string& cabinetPath, const DataPaths& paths);

}  // namespace nubra
