// The one small record that one instance sends to another over its local socket. Its ids
// and parameters are the values of the window messages the instances exchange (WM_USER + 1;
// WM_SYSCOMMAND with SC_RESTORE and 123; WM_CLOSE), so a record means what that message means;
// WM_USER + 2 is this program's own: skins were installed into the library.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace nubra {

enum class InstanceRequest {
    RestoreFromTray,         // a starting instance: the main instance shows itself if it is hidden
    MoveToCornerAndRestore,  // a child's MoveToCenter: the main window to (10, 10), restored
    Close,                   // the main instance at its exit: a child closes its main window
    SkinLibraryChanged,      // a process installed skin packages: an open skin chooser lists them
};

inline constexpr std::uint32_t kMessageRestoreFromTray = 1025;  // WM_USER + 1
inline constexpr std::uint32_t kMessageSkinLibraryChanged = 1026;  // WM_USER + 2
inline constexpr std::uint32_t kMessageSystemCommand = 0x0112;  // WM_SYSCOMMAND
inline constexpr std::uint32_t kMessageClose = 0x0010;          // WM_CLOSE
inline constexpr std::uint32_t kSystemCommandRestore = 0xF120;  // SC_RESTORE
inline constexpr std::int32_t kMoveToCornerParameter = 123;
inline constexpr int kMoveToCornerLeft = 10;
inline constexpr int kMoveToCornerTop = 10;

// "NUBR", then id, first and second parameter, each 32 bits little-endian.
inline constexpr std::size_t kInstanceRecordSize = 16;
using InstanceRecord = std::array<unsigned char, kInstanceRecordSize>;

struct InstanceMessage {
    std::uint32_t id = 0;
    std::uint32_t firstParameter = 0;
    std::int32_t secondParameter = 0;
};

InstanceMessage MessageFor(InstanceRequest request);
InstanceRecord EncodeInstanceRecord(const InstanceMessage& message);
// Empty for a record of another size or another program, or a message no instance acts on.
std::optional<InstanceRequest> DecodeInstanceRecord(std::span<const unsigned char> record);

}  // namespace nubra
