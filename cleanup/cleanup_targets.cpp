#include "cleanup/cleanup_targets.h"

#include <algorithm>
#include <string_view>

#include "platform/data_paths.h"
#include "platform/file_ops.h"
#include "platform/user_accounts.h"

namespace nubra {
namespace {

bool IsPlainAccountName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

std::string WithNameReplaced(const std::string& path, std::string_view current,
                             std::string_view account) {
    const std::size_t at = current.empty() ? std::string::npos : path.find(current);
    if (at == std::string::npos) return path;
    std::string replaced = path;
    replaced.replace(at, current.size(), account);
    return replaced;
}

bool EndsInDataFolder(std::string_view path) {
    const std::string tail =
        "/" + std::string(kProductFolderName) + "/" + std::string(kDataFolderName);
    return path.ends_with(tail);
}

}  // namespace

std::string CleanupDataRoot() {
    const DataPaths paths = DataPaths::FromEnvironment();
    return paths.Root() == paths.ProgramFolder() ? std::string() : paths.Root();
}

CleanupInputs CleanupInputsFromSystem() {
    CleanupInputs inputs;
    for (const UserAccount& account : ListUserAccounts())
        inputs.accountNames.push_back(account.name);
    inputs.currentUserName = CurrentUserName();
    inputs.dataRoot = CleanupDataRoot();
    return inputs;
}

std::vector<std::string> CleanupTargets(const CleanupInputs& inputs) {
    std::vector<std::string> targets;
    if (inputs.dataRoot.empty() || inputs.dataRoot.front() != '/') return targets;
    for (const std::string& account : inputs.accountNames) {
        if (!IsPlainAccountName(account)) continue;
        const std::string target =
            WithNameReplaced(inputs.dataRoot, inputs.currentUserName, account) +
            std::string(kDataFolderName);
        if (!EndsInDataFolder(target)) continue;
        if (std::find(targets.begin(), targets.end(), target) == targets.end()) {
            targets.push_back(target);
        }
    }
    return targets;
}

void RunCleanup(const CleanupInputs& inputs) {
    for (const std::string& target : CleanupTargets(inputs)) DeleteTreeUnchecked(target);
}

}  // namespace nubra
