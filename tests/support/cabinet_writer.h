// Writes small cabinet files for the tests: one folder of uncompressed data blocks, the
// stored names exactly as given (backslashes, "..", absolute names included), so a test can
// build the hostile packages a reader must refuse.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace nubra::test {

struct CabinetFile {
    std::string name;
    std::string content;
};

inline void PutU16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>(value >> 8);
}

inline void PutU32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xff);
}

// The bytes of a cabinet holding the files (check sums 0: not checked).
inline std::string CabinetBytes(const std::vector<CabinetFile>& files) {
    constexpr std::size_t kBlock = 32768;
    std::string data;
    for (const CabinetFile& file : files) data += file.content;
    const std::size_t blocks = data.empty() ? 0 : (data.size() + kBlock - 1) / kBlock;
    std::string entries;
    std::uint32_t offset = 0;
    for (const CabinetFile& file : files) {
        PutU32(entries, static_cast<std::uint32_t>(file.content.size()));
        PutU32(entries, offset);
        PutU16(entries, 0);       // folder 0
        PutU16(entries, 0x5a21);  // a date
        PutU16(entries, 0);       // time
        PutU16(entries, 0x20);    // archive
        entries += file.name;
        entries += '\0';
        offset += static_cast<std::uint32_t>(file.content.size());
    }
    const std::uint32_t header = 36;
    const std::uint32_t folderSize = files.empty() ? 0 : 8;
    const std::uint32_t filesOffset = header + folderSize;
    const std::uint32_t dataOffset = filesOffset + static_cast<std::uint32_t>(entries.size());
    const std::uint32_t total = dataOffset + static_cast<std::uint32_t>(blocks * 8 + data.size());
    std::string out = "MSCF";
    PutU32(out, 0);
    PutU32(out, total);
    PutU32(out, 0);
    PutU32(out, filesOffset);
    PutU32(out, 0);
    out += '\x03';
    out += '\x01';
    PutU16(out, files.empty() ? 0 : 1);
    PutU16(out, static_cast<std::uint16_t>(files.size()));
    PutU16(out, 0);  // flags
    PutU16(out, 0);  // set id
    PutU16(out, 0);  // cabinet index
    if (!files.empty()) {
        PutU32(out, dataOffset);
        PutU16(out, static_cast<std::uint16_t>(blocks));
        PutU16(out, 0);  // no compression
    }
    out += entries;
    for (std::size_t at = 0; at < data.size(); at += kBlock) {
        const std::string block = data.substr(at, kBlock);
        PutU32(out, 0);
        PutU16(out, static_cast<std::uint16_t>(block.size()));
        PutU16(out, static_cast<std::uint16_t>(block.size()));
        out += block;
    }
    return out;
}

inline void WriteCabinet(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace nubra::test
