#include "platform/user_accounts.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

namespace nubra {
namespace {

TEST(UserAccounts, TheRunningUserIsListedWithAnExistingHome) {
    const std::string me = CurrentUserName();
    ASSERT_FALSE(me.empty());
    const auto accounts = ListUserAccounts();
    for (const UserAccount& account : accounts) {
        EXPECT_FALSE(account.name.empty());
        EXPECT_TRUE(std::filesystem::is_directory(account.home)) << account.home;
        EXPECT_TRUE(account.home == "/" || account.home.back() != '/') << account.home;
    }
    const bool listed = std::any_of(accounts.begin(), accounts.end(),
                                    [&](const UserAccount& a) { return a.name == me; });
    EXPECT_TRUE(listed) << me;
}

}  // namespace
}  // namespace nubra
