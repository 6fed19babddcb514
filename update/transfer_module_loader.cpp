/*
 * Opens the update module with dlopen, looks up its entry function and asks it for the expected
 * interface. The outcome is either a module pointer or a text saying which step failed.
 * ProgramTransferModule builds the path from the program's folder and keeps the outcome.
 */
#include "update/transfer_module_loader.h"

#include <dlfcn.h>

#include <cstdio>

#include "platform/data_paths.h"

namespace nubra {

LoadedTransferModule LoadTransferModule(const std::string& path) {
    LoadedTransferModule loaded;
    if (path.empty() || path.front() != '/') {
        loaded.failure = "the update module's path is not absolute: '" + path + "'";
        return loaded;
    }
    // RTLD_NOW resolves the functions at once, so a missing one fails here and not in
    // mid-transfer.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        loaded.failure = "cannot load the update module: " + std::string(reason ? reason : path);
        return loaded;
    }
    const auto entry =
        reinterpret_cast<TransferModuleEntry>(dlsym(handle, kTransferModuleEntryName));
    if (!entry) {
        loaded.failure = path + " is not the update module: it has no " + kTransferModuleEntryName;
        dlclose(handle);
        return loaded;
    }
    // On success the handle is not closed, because the returned object lives inside the library.
    loaded.module = entry(kTransferModuleInterface);
    if (!loaded.module) {
        loaded.failure = path + " belongs to another version of the program";
        dlclose(handle);
    }
    return loaded;
}

const LoadedTransferModule& ProgramTransferModule() {
    // A failure is kept too, so later calls do not try again.
    static const LoadedTransferModule loaded = [] {
        const std::string programFolder = RunningProgramFolder();
        LoadedTransferModule result =
            programFolder.empty()
                ? LoadedTransferModule{nullptr, "the program's own folder is unknown"}
                : LoadTransferModule(PrivateModulesFolder(programFolder) +
                                     std::string(kTransferModuleFileName));
        if (!result.module)
            std::fprintf(stderr, "nubra: the update check cannot run: %s\n",
                         result.failure.c_str());
        return result;
    }();
    return loaded;
}

}  // namespace nubra
