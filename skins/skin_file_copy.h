// Copies of skin files into the data tree. A skin file counts only when it is a plain file
// where it is named: a symbolic link is never read through, so a skin cannot pull in a file
// from elsewhere. Targets must lie inside the data root, judged on canonical paths, so a
// linked folder in the tree cannot lead a copy out of it.
#pragma once

#include <string>

namespace nubra {

// A regular file, not a symbolic link (to anything).
bool IsPlainFile(const std::string& path);
// A folder, not a symbolic link to one; a trailing '/' is allowed.
bool IsRealFolder(const std::string& path);
// Any entry at all, a dangling link included.
bool EntryExists(const std::string& path);

// Copies a plain source file onto target inside dataRoot, replacing it atomically (a link at
// target is replaced, never written through). False when the source is not a plain file, the
// target lies outside the data root, or the copy failed.
bool CopySkinFile(const std::string& source, const std::string& target, const std::string& dataRoot);

}  // namespace nubra
