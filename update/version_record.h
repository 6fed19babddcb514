// The update server's version record and what the update check decides from it, without
// network or windows: the fields between their tags with their limits, whether a reply is
// usable, whether its version is newer than the running one, and whether its file name may
// be used as a name in the data folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nubra {

// The reply is read to this many characters; a usable one is longer than kMinimumReply.
inline constexpr std::size_t kRecordReadLimit = 499;
inline constexpr std::size_t kMinimumReply = 9;
inline constexpr std::size_t kFileNameLimit = 29;

struct VersionRecord {
    std::string version;  // at most 29 characters
    std::string baseUrl;  // at most 299
    std::string fileName; // at most 29
    std::string size;     // at most 199, decimal
};

// The fields of a reply: only the text between "[NubraAppVer]" and "[End]" (at most 299
// characters) is searched; a field is empty when a tag is missing or out of order, and cut to
// its limit.
VersionRecord ParseVersionRecord(std::string_view reply);
// A reply of more than 9 characters (anything shorter counts as a failed connection).
bool IsUsableReply(std::string_view reply);

// Whether the record's version is newer than the running one: both read as dot-separated
// numbers compared field by field ("3.100.0" is newer than "3.89.02"; a missing field is 0).
// A version that is empty, the error marker "err", or not such numbers is never newer.
bool IsNewerVersion(std::string_view offered, std::string_view running);

// A name that stays in its folder: not empty, at most 29 characters, no "/", "\" or ":",
// not "." or "..", no control characters.
bool IsPlainFileName(std::string_view name);
// The record's size as a byte count; nullopt unless plain decimal digits that fit.
std::optional<std::uint64_t> ParseRecordSize(std::string_view size);

}  // namespace nubra
