// Loading the update module: the real one beside the test program (the build's
// lib/nubra/modules/, as beside an installed program), and the files that must be refused
// without a crash.
#include "update/transfer_module_loader.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/data_paths.h"
#include "tests/support/temp_folder.h"

namespace nubra {
namespace {

using test::TempFolder;
using test::WriteTestFile;

std::string BuiltModulePath() {
    return PrivateModulesFolder(RunningProgramFolder()) + std::string(kTransferModuleFileName);
}

// A shared library that is surely there and surely not the module: the C library itself.
std::string CLibraryPath() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&std::strlen), &info) || !info.dli_fname) return {};
    return info.dli_fname;
}

TEST(TransferModuleLoader, TheProgramFindsTheModuleBesideIt) {
    const LoadedTransferModule& shared = ProgramTransferModule();
    ASSERT_NE(shared.module, nullptr) << shared.failure;
    EXPECT_EQ(shared.failure, "");
    // Loaded once: every caller gets the same module.
    EXPECT_EQ(ProgramTransferModule().module, shared.module);
    EXPECT_EQ(LoadTransferModule(BuiltModulePath()).module, shared.module);
}

TEST(TransferModuleLoader, OnlyTheModuleItselfIsTaken) {
    TempFolder tmp;
    WriteTestFile(tmp.Path("libnubra_update_transfer.so"), "not a library at all");
    ASSERT_NE(CLibraryPath(), "");
    struct Case {
        const char* name;
        std::string path;
        const char* said;  // in the failure
    };
    const Case cases[] = {
        {"relative path", std::string(kTransferModuleFileName), "not absolute"},
        {"empty path", "", "not absolute"},
        {"missing file", tmp.Path("none.so"), "none.so"},
        {"not a library", tmp.Path("libnubra_update_transfer.so"), "cannot load the update module"},
        {"another library", CLibraryPath(), "no nubra_update_transfer_module"},
    };
    for (const Case& c : cases) {
        const LoadedTransferModule loaded = LoadTransferModule(c.path);
        EXPECT_EQ(loaded.module, nullptr) << c.name;
        EXPECT_NE(loaded.failure.find(c.said), std::string::npos)
            << c.name << ": " << loaded.failure;
    }
}

TEST(TransferModuleLoader, TheModuleAnswersOnlyItsOwnInterface) {
    void* handle = dlopen(BuiltModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    const auto entry =
        reinterpret_cast<TransferModuleEntry>(dlsym(handle, kTransferModuleEntryName));
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry(kTransferModuleInterface), nullptr);
    EXPECT_EQ(entry(kTransferModuleInterface + 1), nullptr);
    EXPECT_EQ(entry(0), nullptr);
    // Nothing but the entry point is exported: the module's own copies stay out of the program's
    // way.
    EXPECT_EQ(
        dlsym(handle, "_ZN5nubra18ParseVersionRecordESt17basic_string_viewIcSt11char_traitsIcEE"),
        nullptr);
}

}  // namespace
}  // namespace nubra
