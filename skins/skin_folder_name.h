// Library folder names: a part's prefix followed by the title, or by the author, "_" and the
// title. Titles and authors hold no single-byte "_"; a "_" that is the second byte of a
// double-byte character is part of the text, not a separator.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nubra {

struct SkinFolderName {
    int part;            // index of the prefix (skin_parts.h)
    std::string author;  // empty when the name carries only a title
    std::string title;
};

// nullopt when the name does not begin with a part's prefix.
std::optional<SkinFolderName> ParseSkinFolderName(std::string_view name);

// The name with everything up to and including its last single-byte "_" removed: the title
// of a library folder, the whole name when it has no "_".
std::string SkinTitleOf(std::string_view name);

// The last element of a folder path ("…/T8/SET_a_b/" gives "SET_a_b").
std::string_view LastPathElement(std::string_view folder);

}  // namespace nubra
