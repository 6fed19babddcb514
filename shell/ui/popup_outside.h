// Handing a text to the popup viewer program: the temporary file in the instance folder, the
// viewer started on it, and the calling window back in front. Shared by the tape window and
// the log viewer.
#pragma once

#include <QString>
#include <string_view>

class QWidget;

namespace nubra {

class DataPaths;

// The popup viewer's program file beside the running program.
QString PopupViewerProgram();

// Writes the Shift-JIS text to a new temporary file named after the time and the window's
// place, starts the viewer on it and brings the window back to the front. A file that cannot
// be written or a viewer that cannot start is not reported; the window comes back all the same.
void PopupOutside(std::string_view sjisText, QWidget& window, const DataPaths& paths);

}  // namespace nubra
