#include "skins/skin_option.h"

#include "display/skin_files.h"
#include "platform/file_ops.h"
#include "settings/ini_document.h"
#include "settings/settings_file.h"
#include "skins/skin_file_copy.h"

namespace nubra {
namespace {

std::string OptionPath(const std::string& folder) { return folder + std::string(skin::kOptionFile); }

IniDocument ReadOption(const std::string& folder) {
    const std::string path = OptionPath(folder);
    if (!IsPlainFile(path)) return {};
    const auto text = ReadWholeFile(path);
    return text ? IniDocument::Parse(*text) : IniDocument{};
}

}  // namespace

bool ButtonCompoundOf(const std::string& folder) {
    const auto value = ReadOption(folder).Value(skin::kOptionSection, skin::kButtonCompoundKey);
    if (!value) return false;
    // A boolean is an integer, as in the settings file: anything that is not one is false.
    const auto number = ParseStoredInt(*value);
    return number && *number != 0;
}

bool StoreButtonCompound(const std::string& folder, bool buttonCompound) {
    IniDocument option = ReadOption(folder);
    option.SetValue(skin::kOptionSection, skin::kButtonCompoundKey, buttonCompound ? "1" : "0");
    return WriteFileAtomically(OptionPath(folder), option.Serialize());
}

}  // namespace nubra
