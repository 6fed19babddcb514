// One-line descriptions of table test cases, for the PrintTo of a case struct. GoogleTest
// shows them in its test list and failure messages, and CTest makes them part of the test
// names, so they stay on one line: line breaks and other control characters become spaces.
#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

namespace nubra::test {

// The text with every control character (line breaks, tabs) replaced by a space.
inline std::string OneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    return line;
}

// Writes the parts separated by single spaces, skipping parts that come out empty, on one
// line: WriteCase(os, "SHARP", "2 + 3 =", "->", "5") writes "SHARP 2 + 3 = -> 5".
template <typename... Parts>
void WriteCase(std::ostream* os, const Parts&... parts) {
    std::string line;
    const auto add = [&line](const auto& part) {
        std::ostringstream text;
        text << part;
        const std::string piece = OneLine(text.str());
        if (piece.empty()) return;
        if (!line.empty()) line += ' ';
        line += piece;
    };
    (add(parts), ...);
    *os << line;
}

// "error N" for a non-zero error code, nothing for 0: a part for WriteCase.
inline std::string ErrorPart(int error) {
    return error == 0 ? std::string() : "error " + std::to_string(error);
}

}  // namespace nubra::test
