// The cleanup program: which folders it picks for each account, and what it deletes on a
// fake set of homes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cleanup/cleanup_targets.h"
#include "platform/user_accounts.h"
#include "tests/instances/temp_folder.h"

namespace nubra {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

TEST(CleanupTargets, RunningUsersNameIsReplacedByEachAccountsName) {
    struct Case {
        const char* name;
        CleanupInputs inputs;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"each account's own tree",
         {{"alice", "bob"}, "alice", "/home/alice/.local/share/Nubra/"},
         {"/home/alice/.local/share/Nubra/NubraFiles", "/home/bob/.local/share/Nubra/NubraFiles"}},
        {"redirected profile: every account gets the running user's tree, once",
         {{"alice", "bob"}, "alice", "/srv/profiles/a1/Nubra/"},
         {"/srv/profiles/a1/Nubra/NubraFiles"}},
        {"only the first occurrence is replaced",
         {{"al", "bob"}, "al", "/home/alfred/al/Nubra/"},
         {"/home/alfred/al/Nubra/NubraFiles", "/home/bobfred/al/Nubra/NubraFiles"}},
        {"the match is case-sensitive",
         {{"alice", "bob"}, "Alice", "/home/alice/Nubra/"},
         {"/home/alice/Nubra/NubraFiles"}},
        {"a replacement that breaks the folder names gives nothing",
         {{"bra", "x"}, "bra", "/data/Nubra/"},
         {"/data/Nubra/NubraFiles"}},
        {"names that could step elsewhere are skipped",
         {{"..", ".", "", "a/b", "bob"}, "alice", "/home/alice/Nubra/"},
         {"/home/bob/Nubra/NubraFiles"}},
        {"no running user's name: the path stays",
         {{"bob"}, "", "/home/alice/Nubra/"},
         {"/home/alice/Nubra/NubraFiles"}},
        {"no data root: nothing", {{"alice"}, "alice", ""}, {}},
        {"no accounts: nothing", {{}, "alice", "/home/alice/Nubra/"}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(CleanupTargets(c.inputs), c.expected) << c.name;
}

// Homes of alice (running), bob (with a link out of his tree), carol (no tree) and dave (his
// NubraFiles is itself a link), and a folder outside every home that must survive.
class CleanupHomesTest : public ::testing::Test {
protected:
    CleanupHomesTest() {
        for (const char* user : {"alice", "bob"}) {
            WriteFile(DataFolderOf(user) / "_sys/Nubra.ini", "[View]\r\n");
            WriteFile(DataFolderOf(user) / "Skin/T8/a/Back.bmp", "BM");
            WriteFile(NubraFolderOf(user) / "beside.txt", "not ours to delete");
        }
        fs::create_directories(m_homes.Path() / "carol/.local/share");
        WriteFile(m_outside.Path() / "precious/file.txt", "outside");
        fs::create_directory_symlink(m_outside.Path() / "precious",
                                     DataFolderOf("bob") / "_sys/link");
        fs::create_symlink(m_outside.Path() / "precious/file.txt",
                           DataFolderOf("bob") / "file-link");
        fs::create_directories(NubraFolderOf("dave"));
        fs::create_directory_symlink(m_outside.Path() / "precious", DataFolderOf("dave"));
    }

    fs::path NubraFolderOf(const std::string& user) const {
        return m_homes.Path() / user / ".local/share/Nubra";
    }
    fs::path DataFolderOf(const std::string& user) const {
        return NubraFolderOf(user) / "NubraFiles";
    }
    void ExpectOnlyTheDataFoldersWent() const {
        for (const char* user : {"alice", "bob"}) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(DataFolderOf(user)))) << user;
            EXPECT_EQ(ReadFile(NubraFolderOf(user) / "beside.txt"), "not ours to delete") << user;
        }
        EXPECT_TRUE(fs::is_directory(m_homes.Path() / "carol/.local/share"));
        EXPECT_TRUE(fs::is_symlink(DataFolderOf("dave")));
        EXPECT_EQ(ReadFile(m_outside.Path() / "precious/file.txt"), "outside");
    }

    TempFolder m_homes;
    TempFolder m_outside;
};

TEST_F(CleanupHomesTest, DeletesEveryAccountsDataFolderAndNothingElse) {
    const CleanupInputs inputs{
        {"alice", "bob", "carol", "dave", ".."}, "alice", NubraFolderOf("alice").string() + "/"};
    ASSERT_EQ(m_homes.Path().string().find("alice"), std::string::npos);
    RunCleanup(inputs);
    ExpectOnlyTheDataFoldersWent();
}

// The program itself, with the real account list: the running user's data home is put in a
// fake home, and the fake home of another real account holds a tree as well.
TEST(CleanupProgram, DeletesTheTreesOfTheRunningUserAndAnotherAccount) {
    const std::string current = CurrentUserName();
    std::string other;
    for (const UserAccount& account : ListUserAccounts()) {
        if (account.name != current && account.name.find('/') == std::string::npos) {
            other = account.name;
            break;
        }
    }
    TempFolder homes;
    if (current.empty() || other.empty() ||
        homes.Path().string().find(current) != std::string::npos) {
        GTEST_SKIP() << "needs a second account and a temp path free of the user's name";
    }
    const fs::path ownData = homes.Path() / current / "share/Nubra";
    const fs::path otherData = homes.Path() / other / "share/Nubra";
    WriteFile(ownData / "NubraFiles/_sys/Nubra.ini", "x");
    WriteFile(otherData / "NubraFiles/_sys/Nubra.ini", "x");
    WriteFile(ownData / "keep.txt", "x");

    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        setenv("XDG_DATA_HOME", (homes.Path() / current / "share").c_str(), 1);
        execl(NUBRA_CLEANUP_PROGRAM, "nubraCleanup", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(fs::exists(ownData / "NubraFiles"));
    EXPECT_FALSE(fs::exists(otherData / "NubraFiles"));
    EXPECT_TRUE(fs::exists(ownData / "keep.txt"));
}

}  // namespace
}  // namespace nubra
