/*
 * Translates between a request and the 16 bytes that travel over the socket. On the sending side
 * MessageFor picks the id and parameters and EncodeInstanceRecord lays them out; on the receiving
 * side DecodeInstanceRecord reverses both steps at once. The two directions are separate lists, so
 * a new request needs an entry in MessageFor and a matching test in DecodeInstanceRecord.
 */
#include "shell/instances/instance_message.h"

#include <algorithm>
#include <string_view>

namespace nubra {
namespace {

constexpr std::string_view kRecordMark = "NUBR";

// Shifting fixes the byte order whatever the host's own is: 1025 (0x0401) is stored as 01 04 00
// 00.
void PutWord(InstanceRecord& record, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        record[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint32_t WordAt(std::span<const unsigned char> record, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{record[at + i]} << (8 * i);
    return value;
}

}  // namespace

InstanceMessage MessageFor(InstanceRequest request) {
    switch (request) {
        case InstanceRequest::RestoreFromTray:
            return {kMessageRestoreFromTray, 0, 0};
        case InstanceRequest::MoveToCornerAndRestore:
            return {kMessageSystemCommand, kSystemCommandRestore, kMoveToCornerParameter};
        case InstanceRequest::Close:
            return {kMessageClose, 0, 0};
        case InstanceRequest::SkinLibraryChanged:
            return {kMessageSkinLibraryChanged, 0, 0};
    }
    // Reached only by a value outside the enum; the resulting id 0 matches no test in
    // DecodeInstanceRecord.
    return {};
}

InstanceRecord EncodeInstanceRecord(const InstanceMessage& message) {
    InstanceRecord record{};
    std::copy(kRecordMark.begin(), kRecordMark.end(), record.begin());
    PutWord(record, 4, message.id);
    PutWord(record, 8, message.firstParameter);
    PutWord(record, 12, static_cast<std::uint32_t>(message.secondParameter));
    return record;
}

std::optional<InstanceRequest> DecodeInstanceRecord(std::span<const unsigned char> record) {
    // The size is tested first, so the mark comparison and the WordAt reads up to byte 15 stay
    // inside the record.
    if (record.size() != kInstanceRecordSize ||
        !std::equal(kRecordMark.begin(), kRecordMark.end(), record.begin(),
                    [](char mark, unsigned char byte) {
                        return static_cast<unsigned char>(mark) == byte;
                    })) {
        return std::nullopt;
    }
    const InstanceMessage message{WordAt(record, 4), WordAt(record, 8),
                                  static_cast<std::int32_t>(WordAt(record, 12))};
    if (message.id == kMessageRestoreFromTray) return InstanceRequest::RestoreFromTray;
    if (message.id == kMessageClose) return InstanceRequest::Close;
    if (message.id == kMessageSkinLibraryChanged) return InstanceRequest::SkinLibraryChanged;
    // This id alone is not enough: both parameters must match too, whereas the three requests
    // above ignore theirs.
    if (message.id == kMessageSystemCommand && message.firstParameter == kSystemCommandRestore &&
        message.secondParameter == kMoveToCornerParameter) {
        return InstanceRequest::MoveToCornerAndRestore;
    }
    return std::nullopt;
}

}  // namespace nubra
