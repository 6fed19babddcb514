// A skin package (a cabinet file) as the installer reads it: the stored names and sizes of its
// files, and each file's content written to a path the installer chose. The program reads
// cabinets with libmspack; tests may hand the installer a reader of their own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace nubra {

struct CabinetEntry {
    std::string name;  // as stored: a relative name, "\" between its levels
    std::uint64_t size = 0;
};

class CabinetReader {
public:
    virtual ~CabinetReader() = default;
    // Reads the cabinet's file list; false with a reason when it is not a readable cabinet.
    virtual bool Open(const std::string& cabinetPath, std::string& error) = 0;
    virtual const std::vector<CabinetEntry>& Entries() const = 0;
    // Writes entry index's content to target (a new file); false with a reason on failure.
    virtual bool Extract(std::size_t index, const std::string& target, std::string& error) = 0;
};

// The reader of real cabinet files.
std::unique_ptr<CabinetReader> MakeMspackCabinetReader();

}  // namespace nubra
