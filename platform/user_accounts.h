// The user accounts of this computer and the running user, for the cleanup program.
#pragma once

#include <string>
#include <vector>

namespace nubra {

struct UserAccount {
    std::string name;
    std::string home;  // absolute path, without a trailing '/'
};

// Every account of the system's user database, in the order it lists them, that has an
// absolute home folder which exists. Accounts without one (service accounts whose home is
// "/nonexistent" and the like) cannot hold a data folder.
std::vector<UserAccount> ListUserAccounts();

// The name of the account the process runs as (its effective user); empty when the user
// database has no entry for it.
std::string CurrentUserName();

}  // namespace nubra
