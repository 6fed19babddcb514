// Finds and loads the update check's module (transfer_module.h) by its absolute path: nothing
// a user or an outsider sets can make the program load another file in its place.
#pragma once

#include <string>

#include "update/transfer_module.h"

namespace nubra {

struct LoadedTransferModule {
    const TransferModule* module = nullptr;
    std::string failure;  // why module is null: the file, and the loader's own words
};

// Loads the module at path (which must be absolute) and asks it for this interface. A module
// loaded stays for the whole run: a transfer may still be ending on its worker thread when the
// program does.
LoadedTransferModule LoadTransferModule(const std::string& path);

// The module beside the running program (PrivateModulesFolder), loaded on the first call and
// shared by every later one; a failure is written to the error output once.
const LoadedTransferModule& ProgramTransferModule();

}  // namespace nubra
