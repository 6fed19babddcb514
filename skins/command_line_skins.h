// InstallCommandLineSkins: each argument of the program is a skin package (a ".cab" file) or a
// skin folder whose name begins with a part's prefix; packages are unpacked and folders copied
// into the skin library. Any other argument is passed over without a word.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data_paths.h"
#include "skins/cabinet_reader.h"

namespace nubra {

struct CommandLineSkin {
    std::string name;   // the last element of the argument
    bool installed = false;
    std::string error;  // a package that could not be read; empty when it was passed over
};

using CabinetReaderFactory = std::function<std::unique_ptr<CabinetReader>()>;

std::vector<CommandLineSkin> InstallCommandLineSkins(const std::vector<std::string>& arguments, const DataPaths& paths,
                                                     const CabinetReaderFactory& makeReader);

// The message's first line for an installed item and for a package that installed nothing;
// the window adds two line breaks and the name (and the reason).
inline constexpr std::string_view kSkinInstalledText = "スキンファイルをインストールしました。";
inline constexpr std::string_view kSkinNotInstalledText = "スキンファイルをインストール出来ませんでした。";

}  // namespace nubra
