// What the log viewer shows and does to the log file: the file's text followed by the tape
// that is not in the file yet, and the deletion of the older half on whole lines.
#pragma once

#include <string>
#include <string_view>

#include "tape/tape.h"

namespace nubra {

// The file's text unchanged, CR LF after it when it is not empty, then every tape line after
// the first separator rendered and followed by CR LF. Shift-JIS.
std::string LogViewerText(std::string_view fileText, const Tape& tape, int makerStyle);

// The log file's text with its older half of lines gone: of n lines (a last line without a
// line break counts) the first n / 2 are dropped, the rest kept byte for byte. Fewer than two
// lines: unchanged.
std::string NewerHalfOfLog(std::string_view fileText);

// Replaces the file by its newer half (write to a temporary file, then rename, so an end in
// between leaves the old file whole). A missing file is created empty. False when the file
// could not be read or replaced.
bool HalveLogFile(const std::string& path);

}  // namespace nubra
