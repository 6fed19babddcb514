/*
 * Turns the server's reply into a record and judges its parts. Parsing never reports an error: a
 * damaged reply gives empty fields, which the later checks refuse, as an empty version is never
 * newer and an empty name or size is not accepted. The functions keep no state, so worker and
 * window may both call them.
 */
#include "update/version_record.h"

#include <charconv>
#include <vector>

namespace nubra {
namespace {

constexpr std::size_t kRecordBodyLimit = 299;

// The text between open and close in body, cut to limit; empty when either is missing or the
// closing tag comes first.
std::string Between(std::string_view body, std::string_view open, std::string_view close, std::size_t limit) {
    const std::size_t start = body.find(open);
    if (start == std::string_view::npos) return {};
    const std::size_t from = start + open.size();
    // Searched only after the opening tag. In "[Ver]3.100.0[Url]" from is 5 and end is 12, which
    // gives "3.100.0".
    const std::size_t end = body.find(close, from);
    if (end == std::string_view::npos) return {};
    return std::string(body.substr(from, std::min(end - from, limit)));
}

// Dot-separated decimal fields; nullopt for anything else.
std::optional<std::vector<std::uint64_t>> VersionFields(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<std::uint64_t> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The number must fill the whole part, so "3.", "3..1", "3.1b" and a field too large for
        // 64 bits are all refused. Leading zeros are accepted: "3.89.02" reads as 3, 89, 2.
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        fields.push_back(value);
        if (dot == std::string_view::npos) return fields;
        start = dot + 1;
    }
}

}  // namespace

VersionRecord ParseVersionRecord(std::string_view reply) {
    reply = reply.substr(0, kRecordReadLimit);
    const std::string body = Between(reply, "[NubraAppVer]", "[End]", kRecordBodyLimit);
    // Each field is closed by the next field's opening tag, so a missing "[Fil]" empties both the
    // address and the file name.
    return {Between(body, "[Ver]", "[Url]", 29), Between(body, "[Url]", "[Fil]", 299),
            Between(body, "[Fil]", "[Siz]", kFileNameLimit), Between(body, "[Siz]", "[Last]", 199)};
}

bool IsUsableReply(std::string_view reply) { return reply.size() > kMinimumReply; }

bool IsNewerVersion(std::string_view offered, std::string_view running) {
    const auto mine = VersionFields(running);
    const auto theirs = VersionFields(offered);
    if (!mine || !theirs) return false;
    const std::size_t count = std::max(mine->size(), theirs->size());
    for (std::size_t i = 0; i < count; ++i) {
        // "3.90" against "3.90.0" compares 0 with 0 in the third field and is not newer.
        const std::uint64_t a = i < theirs->size() ? (*theirs)[i] : 0;
        const std::uint64_t b = i < mine->size() ? (*mine)[i] : 0;
        if (a != b) return a > b;
    }
    return false;
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > kFileNameLimit || name == "." || name == "..") return false;
    // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
    // control characters.
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < ' ') return false;
    return true;
}

std::optional<std::uint64_t> ParseRecordSize(std::string_view size) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), value);
    // from_chars stops at the first character that is not a digit, so "12a" yields 12 but ends
    // early and is refused.
    if (size.empty() || error != std::errc() || end != size.data() + size.size()) return std::nullopt;
    return value;
}

}  // namespace nubra
