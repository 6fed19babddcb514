// Printing and saving text as a paper roll, shared by the log viewer and the popup viewer:
// on A4 paper four 30-byte columns a page under a page number, in a file one column of
// Shift-JIS (or UTF-8) lines with CR LF.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

#include "tape/roll_paper.h"

class QPrinter;
class QWidget;

namespace nubra {

enum class TextOutput { Print = 1, Save = 2 };

// Paints the lines on the printer's pages (A4 portrait is set first). Returns the pages begun,
// 0 when the printer could not start.
int PaintRollPaper(QPrinter& printer, const std::vector<std::string>& lines);

// Replaces the file whole (written aside, then renamed over it). False when it could not be
// written; the old file is then left as it was.
bool ReplaceFileWhole(const QString& path, const QByteArray& bytes);

// The save dialog: the path chosen, empty when cancelled. chosenFilter, when given, gets the
// name filter the user picked.
QString AskSavePath(QWidget* parent, const QString& caption, const QString& suffix, const QStringList& filters,
                    QString* chosenFilter = nullptr);

// Replaces the file whole with the lines; utf8 converts them from Shift-JIS. False when it
// could not be written (nothing is left half-written).
bool SaveRollPaper(const QString& path, const std::vector<std::string>& lines, bool utf8);

// The save dialog or the print dialog of the window, then the above. Nothing happens for an
// empty text or a cancelled dialog; a file that cannot be written is reported.
void PrintOrSaveText(QWidget* parent, std::string_view text, TextOutput mode, LineTrim trim);

}  // namespace nubra
