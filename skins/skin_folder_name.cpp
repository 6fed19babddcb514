#include "skins/skin_folder_name.h"

#include "platform/sjis_text.h"
#include "skins/skin_parts.h"

namespace nubra {
namespace {

constexpr char kSeparator = '_';

// Byte index of the last single-byte separator, npos when there is none.
std::size_t LastSeparator(std::string_view text) {
    std::size_t found = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); i += CharLengthAt(text, i))
        if (text[i] == kSeparator) found = i;
    return found;
}

}  // namespace

std::optional<SkinFolderName> ParseSkinFolderName(std::string_view name) {
    const int part = PartOfFolderName(name);
    if (part < 0) return std::nullopt;
    const std::string_view rest = name.substr(SkinParts()[part].prefix.size());
    const std::size_t first = FindChar(rest, kSeparator);  // 1-based, 0 when absent
    if (first == 0) return SkinFolderName{part, "", std::string(rest)};
    return SkinFolderName{part, std::string(rest.substr(0, first - 1)), SkinTitleOf(rest)};
}

std::string SkinTitleOf(std::string_view name) {
    const std::size_t last = LastSeparator(name);
    return std::string(last == std::string_view::npos ? name : name.substr(last + 1));
}

std::string_view LastPathElement(std::string_view folder) {
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    const std::size_t slash = folder.rfind('/');
    return slash == std::string_view::npos ? folder : folder.substr(slash + 1);
}

}  // namespace nubra
