#include "platform/user_accounts.h"

#include <pwd.h>
#include <unistd.h>

#include "platform/file_ops.h"

namespace nubra {

std::vector<UserAccount> ListUserAccounts() {
    std::vector<UserAccount> accounts;
    ::setpwent();
    while (const passwd* entry = ::getpwent()) {
        if (!entry->pw_name || !entry->pw_dir || entry->pw_dir[0] != '/') continue;
        std::string home(entry->pw_dir);
        while (home.size() > 1 && home.back() == '/') home.pop_back();
        if (FolderExists(home)) accounts.push_back({entry->pw_name, home});
    }
    ::endpwent();
    return accounts;
}

std::string CurrentUserName() {
    const passwd* entry = ::getpwuid(::geteuid());
    return entry && entry->pw_name ? std::string(entry->pw_name) : std::string();
}

}  // namespace nubra
