// Exporting lines of the tape or of the log through the save dialog, as CSV or as a printable
// HTML page; the tape window and the log viewer share it.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "tape/export_lines.h"

class QWidget;

namespace nubra {

enum class ExportFormat { Csv, Html };

// The file's bytes: the CSV, or the HTML page headed by title.
std::string ExportFileBytes(const std::vector<ExportLine>& lines, ExportFormat format, const QString& title);

// The save dialog for the format, then the file replaced whole. Nothing happens for no lines or
// a cancelled dialog; a file that cannot be written is reported.
void SaveExport(QWidget* parent, const std::vector<ExportLine>& lines, ExportFormat format, const QString& title);

}  // namespace nubra
