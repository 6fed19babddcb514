// The temporary file that hands a piece of the tape or of the log to the popup viewer: its
// name, its place in the instance folder, and the test of a name the viewer may delete.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data_paths.h"

namespace nubra {

// "zp0_" + seconds since 1970 + the window's left and top edges as "%04d" + ".txt". The same
// second and place give the same name: the later text replaces the earlier one.
std::string PopupFileName(std::int64_t seconds, int left, int top);

// Whether a bare file name has the form PopupFileName gives.
bool IsPopupFileName(std::string_view name);

// Whether a path is a hand-off file of the calculator: a popup file name directly in an
// instance folder (".../NubraFiles/_sys/PID/"). Only such a file is removed after reading;
// any other file a user opens with the viewer stays.
bool IsHandOffPath(std::string_view path);

// Writes the text as it is (Shift-JIS, nothing added) into the instance folder, made when
// missing, replacing a file of the same name whole. The path written, or nullopt on failure.
std::optional<std::string> WritePopupFile(const DataPaths& paths, std::string_view sjisText, std::int64_t seconds,
                                          int left, int top);

}  // namespace nubra
