// A skin's option.ini: whether its pressed keys are laid over the background (ButtonCompound).
// Read here without Qt, so the file logic of applying a skin stays in the core.
#pragma once

#include <string>

namespace nubra {

// ButtonCompound of folder's option.ini (folder ends in '/'); false when the file is missing,
// is a link, or lacks the key.
bool ButtonCompoundOf(const std::string& folder);

// Writes ButtonCompound into folder's option.ini, created when missing; other lines of an
// existing file are kept. The file is replaced atomically. Returns whether it was written.
bool StoreButtonCompound(const std::string& folder, bool buttonCompound);

}  // namespace nubra
