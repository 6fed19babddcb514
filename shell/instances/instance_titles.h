// The titles by which instances find each other, and the local socket each instance listens
// on. Titles are Shift-JIS like every text of the system.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nubra {

// The main instance's main window and application title.
inline constexpr std::string_view kMainWindowTitle = "Nubra";
// A child instance's application title.
inline constexpr std::string_view kChildApplicationTitle = "NC";
// " *子起動* PID1234": appended to the caption of every window of a child instance.
std::string ChildCaptionSuffix(std::uint32_t childPid);
// "Nubra *子起動* PID1234": a child instance's main window.
std::string ChildWindowTitle(std::uint32_t childPid);
// The title the main instance looks for when it finds a child's file "PID1234.ini" in the
// child folder: "Nubra *子起動* " + "PID1234".
std::string ChildWindowTitleOfFileStem(std::string_view stem);

// The local socket of the instance whose main window has this title, inside the runtime
// folder. Bytes other than ASCII letters, digits, "-", "_" and "." are written as %XX, so
// every title gives one plain file name and no title can name a path elsewhere.
std::string InstanceSocketPath(const std::string& runtimeFolder, std::string_view title);

}  // namespace nubra
