#include "platform/product_marker.h"

#include <elf.h>

#include <optional>

#include "platform/file_ops.h"

namespace nubra {
namespace {

// Bounds-checked reads of an ELF image of either class and byte order.
class ElfImage {
public:
    explicit ElfImage(std::string_view image) : m_image(image) {
        if (image.size() < EI_NIDENT || image.substr(0, SELFMAG) != std::string_view(ELFMAG, SELFMAG)) return;
        m_is64 = image[EI_CLASS] == ELFCLASS64;
        m_bigEndian = image[EI_DATA] == ELFDATA2MSB;
        m_valid = (image[EI_CLASS] == ELFCLASS32 || m_is64) &&
                  (image[EI_DATA] == ELFDATA2LSB || m_bigEndian);
    }

    bool Valid() const { return m_valid; }
    bool Is64() const { return m_is64; }

    std::optional<std::uint64_t> Unsigned(std::uint64_t offset, std::size_t width) const {
        if (offset > m_image.size() || width > m_image.size() - offset) return std::nullopt;
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const std::size_t index = m_bigEndian ? i : width - 1 - i;
            value = (value << 8) | static_cast<unsigned char>(m_image[offset + index]);
        }
        return value;
    }
    // A field that is 4 bytes in ELF32 and 8 in ELF64 (addresses, offsets, sizes).
    std::optional<std::uint64_t> Word(std::uint64_t offset) const { return Unsigned(offset, m_is64 ? 8 : 4); }

    std::optional<std::string_view> Bytes(std::uint64_t offset, std::uint64_t size) const {
        if (offset > m_image.size() || size > m_image.size() - offset) return std::nullopt;
        return m_image.substr(offset, size);
    }

private:
    std::string_view m_image;
    bool m_valid = false;
    bool m_is64 = false;
    bool m_bigEndian = false;
};

struct NoteArea {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint64_t align = 4;
};

std::uint64_t Padded(std::uint64_t size, std::uint64_t align) { return (size + align - 1) / align * align; }

std::string Trimmed(std::string_view text) {
    const auto end = text.find('\0');
    if (end != std::string_view::npos) text = text.substr(0, end);
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::optional<std::string> ProductNameInArea(const ElfImage& elf, const NoteArea& area) {
    const std::uint64_t align = area.align == 8 ? 8 : 4;
    std::uint64_t at = area.offset;
    const std::uint64_t end = area.offset + area.size;
    while (at + 12 <= end) {
        const auto ownerSize = elf.Unsigned(at, 4);
        const auto contentSize = elf.Unsigned(at + 4, 4);
        const auto type = elf.Unsigned(at + 8, 4);
        if (!ownerSize || !contentSize || !type) return std::nullopt;
        const std::uint64_t ownerAt = at + 12;
        const std::uint64_t contentAt = ownerAt + Padded(*ownerSize, 4);
        const std::uint64_t next = contentAt + Padded(*contentSize, align);
        if (next > end) return std::nullopt;
        const auto owner = elf.Bytes(ownerAt, *ownerSize);
        const auto content = elf.Bytes(contentAt, *contentSize);
        if (!owner || !content) return std::nullopt;
        if (*type == kProductNoteType && *owner == std::string_view(kProductNoteOwner, sizeof kProductNoteOwner))
            return Trimmed(*content);
        at = next;
    }
    return std::nullopt;
}

// Note sections first; a file whose section table was stripped still has its note segments.
std::vector<NoteArea> NoteAreas(const ElfImage& elf) {
    std::vector<NoteArea> areas;
    const bool is64 = elf.Is64();
    const auto sectionTable = elf.Word(is64 ? 0x28 : 0x20);
    const auto sectionEntrySize = elf.Unsigned(is64 ? 0x3A : 0x2E, 2);
    const auto sectionCount = elf.Unsigned(is64 ? 0x3C : 0x30, 2);
    if (sectionTable && sectionEntrySize && sectionCount && *sectionTable != 0) {
        for (std::uint64_t i = 0; i < *sectionCount; ++i) {
            const std::uint64_t entry = *sectionTable + i * *sectionEntrySize;
            const auto type = elf.Unsigned(entry + 4, 4);
            const auto offset = elf.Word(entry + (is64 ? 0x18 : 0x10));
            const auto size = elf.Word(entry + (is64 ? 0x20 : 0x14));
            const auto align = elf.Word(entry + (is64 ? 0x30 : 0x20));
            if (type && offset && size && align && *type == SHT_NOTE) areas.push_back({*offset, *size, *align});
        }
    }
    const auto programTable = elf.Word(is64 ? 0x20 : 0x1C);
    const auto programEntrySize = elf.Unsigned(is64 ? 0x36 : 0x2A, 2);
    const auto programCount = elf.Unsigned(is64 ? 0x38 : 0x2C, 2);
    if (programTable && programEntrySize && programCount && *programTable != 0) {
        for (std::uint64_t i = 0; i < *programCount; ++i) {
            const std::uint64_t entry = *programTable + i * *programEntrySize;
            const auto type = elf.Unsigned(entry, 4);
            const auto offset = elf.Word(entry + (is64 ? 0x08 : 0x04));
            const auto size = elf.Word(entry + (is64 ? 0x20 : 0x10));
            const auto align = elf.Word(entry + (is64 ? 0x30 : 0x1C));
            if (type && offset && size && align && *type == PT_NOTE) areas.push_back({*offset, *size, *align});
        }
    }
    return areas;
}

}  // namespace

std::string ProductNameInImage(std::string_view image) {
    const ElfImage elf(image);
    if (!elf.Valid()) return {};
    for (const NoteArea& area : NoteAreas(elf)) {
        if (auto name = ProductNameInArea(elf, area)) return *name;
    }
    return {};
}

std::string ProductNameOf(const std::string& path) {
    const auto image = ReadWholeFile(path);
    return image ? ProductNameInImage(*image) : std::string();
}

}  // namespace nubra
