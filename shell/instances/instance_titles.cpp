/*
 * Builds the titles and derives the socket path from them, so a sender and a listener that form
 * the same title meet at the same file.
 */
#include "shell/instances/instance_titles.h"

#include <array>

namespace nubra {
namespace {

// What a child's titles carry before "PID" and its process id. Kept out of the header: the
// Qt side is compiled with another execution character set.
constexpr std::string_view kChildMark = " *子起動* ";

bool KeepsItsByte(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.';
}

// The title "Nubra *" becomes "Nubra%20%2A". A "%" in a title is itself written as %25, so two
// different titles cannot give the same name.
std::string EncodedForFileName(std::string_view title) {
    static constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                  '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string name;
    for (const char c : title) {
        // Where char is signed, a Shift-JIS byte from 0x80 up would be negative and the shift
        // below would index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        if (KeepsItsByte(byte)) {
            name += c;
        } else {
            name += '%';
            name += kHex[byte >> 4];
            name += kHex[byte & 0x0F];
        }
    }
    return name;
}

}  // namespace

std::string ChildCaptionSuffix(std::uint32_t childPid) {
    return std::string(kChildMark) + "PID" + std::to_string(childPid);
}

std::string ChildWindowTitle(std::uint32_t childPid) {
    return std::string(kMainWindowTitle) + ChildCaptionSuffix(childPid);
}

// The stem already holds "PID", so "PID1234" gives the same title as ChildWindowTitle(1234).
std::string ChildWindowTitleOfFileStem(std::string_view stem) {
    return std::string(kMainWindowTitle) + std::string(kChildMark) + std::string(stem);
}

std::string InstanceSocketPath(const std::string& runtimeFolder, std::string_view title) {
    return runtimeFolder + "nubra-" + EncodedForFileName(title);
}

}  // namespace nubra
