// Pieces of paths, addresses and tagged texts (the formula text file's "[MSG]" … "[END]"
// sections, the fields of the update server's version record).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nubra {

// The last component of a '/'-separated path, trailing '/' ignored: "a/b/c/" gives "c".
std::string LastPathComponent(std::string_view path);

// An address split at its third '/': the head keeps that '/' ("https://host/"), the tail is
// what follows it; head + tail is the address. With fewer than three '/' the head is the
// whole address and the tail is empty.
std::string AddressHead(std::string_view address);
std::string AddressTail(std::string_view address);

// The text after the first open marker up to the next close marker after it; nullopt when
// either marker is missing. Markers are found on character boundaries only.
std::optional<std::string> TextBetween(std::string_view text, std::string_view open,
                                       std::string_view close);

}  // namespace nubra
