// What nubraCleanup deletes: the data folder NubraFiles of every user account, found by
// putting each account's name in place of the running user's name in the running user's own
// data root.
#pragma once

#include <string>
#include <vector>

namespace nubra {

struct CleanupInputs {
    std::vector<std::string> accountNames;  // in the order the system lists them
    std::string currentUserName;
    std::string dataRoot;  // the running user's data root with its trailing '/'; empty: none
};

// The accounts, the running user and the data root of this computer and this process.
CleanupInputs CleanupInputsFromSystem();

// The data-root rule for the running user, without the calculator's fallback to its own
// folder: with no data home and no home folder there is nothing to clean.
std::string CleanupDataRoot();

// One path per account, in account order, each listed once. Only the first occurrence of the
// running user's name is replaced; when it does not occur, every account gets the running
// user's own path. A result that does not end in ".../Nubra/NubraFiles" (the replacement hit
// those names themselves), and account names that could step to another folder ("", ".",
// "..", anything with '/'), give no path.
std::vector<std::string> CleanupTargets(const CleanupInputs& inputs);

// Deletes every target that is a real folder (a link named NubraFiles is left alone), never
// following a link inside it. What cannot be deleted is skipped.
void RunCleanup(const CleanupInputs& inputs);

}  // namespace nubra
