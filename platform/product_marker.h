// The product name a program file carries. Each of our programs embeds one ELF note (owner
// "Nubra", type 1) whose content is its product name; the update check reads it from a
// downloaded program to make sure the file is ours. A file without the note, or one that is
// not an ELF file, has the empty name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace nubra {

inline constexpr std::uint32_t kProductNoteType = 1;
inline constexpr char kProductNoteOwner[] = "Nubra";

// The note as it lies in the file: sizes and type, then owner and content, each padded to 4.
template <std::size_t NameSize>
struct ProductNote {
    std::uint32_t ownerSize = sizeof(kProductNoteOwner);
    std::uint32_t contentSize = NameSize;
    std::uint32_t type = kProductNoteType;
    char owner[(sizeof(kProductNoteOwner) + 3) / 4 * 4] = {};
    char content[(NameSize + 3) / 4 * 4] = {};
};

template <std::size_t NameSize>
constexpr ProductNote<NameSize> MakeProductNote(const char (&name)[NameSize]) {
    ProductNote<NameSize> note;
    for (std::size_t i = 0; i < sizeof(kProductNoteOwner); ++i) note.owner[i] = kProductNoteOwner[i];
    for (std::size_t i = 0; i < NameSize; ++i) note.content[i] = name[i];
    return note;
}

// The product name in an ELF image (the whole file's bytes), with leading and trailing blanks
// removed; empty when there is no such note or the image is not a well-formed ELF file.
std::string ProductNameInImage(std::string_view image);
// The same for a file on disk.
std::string ProductNameOf(const std::string& path);

}  // namespace nubra

// Put once into a program's sources: NUBRA_PRODUCT_MARKER("Nubra")
#define NUBRA_PRODUCT_MARKER(NAME_LITERAL)                                                    \
    extern "C" __attribute__((section(".note.nubra.product"), used, aligned(4)))             \
    const ::nubra::ProductNote<sizeof(NAME_LITERAL)> nubra_product_marker =                   \
        ::nubra::MakeProductNote(NAME_LITERAL)
