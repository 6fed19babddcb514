// The instance lock, the folder it lives in, and the main/child decision made from it.
#include "shell/instances/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/data_paths.h"
#include "shell/instances/instance_role.h"
#include "shell/instances/instance_runtime_folder.h"
#include "tests/instances/recording_poster.h"
#include "tests/instances/temp_folder.h"

namespace nubra {
namespace {

namespace fs = std::filesystem;
using testing::RecordingPoster;
using testing::TempFolder;

// flock locks belong to an open file, so two locks in one process contend like two processes.
TEST(InstanceLock, SecondHolderWaitsForTheFirstToRelease) {
    TempFolder folder;
    InstanceLock first;
    InstanceLock second;
    EXPECT_EQ(first.Acquire(folder.Folder()), LockOutcome::Acquired);
    EXPECT_TRUE(fs::exists(folder.Path() / "Ostrel_NUBRA.lock"));
    EXPECT_EQ(second.Acquire(folder.Folder()), LockOutcome::HeldByAnother);
    EXPECT_FALSE(second.Held());
    first.Release();
    EXPECT_EQ(second.Acquire(folder.Folder()), LockOutcome::Acquired);
}

TEST(InstanceLock, EndOfTheHolderReleasesIt) {
    TempFolder folder;
    {
        InstanceLock holder;
        ASSERT_EQ(holder.Acquire(folder.Folder()), LockOutcome::Acquired);
    }
    InstanceLock next;
    EXPECT_EQ(next.Acquire(folder.Folder()), LockOutcome::Acquired);
}

TEST(InstanceLock, NoFolderOrAPlantedLinkMakesItUnavailable) {
    TempFolder folder;
    InstanceLock lock;
    EXPECT_EQ(lock.Acquire(""), LockOutcome::Unavailable);
    EXPECT_EQ(lock.Acquire(folder.Folder() + "missing/"), LockOutcome::Unavailable);

    fs::create_symlink(folder.Path() / "elsewhere", folder.Path() / "Ostrel_NUBRA.lock");
    EXPECT_EQ(lock.Acquire(folder.Folder()), LockOutcome::Unavailable);
    EXPECT_FALSE(fs::exists(folder.Path() / "elsewhere"));
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnvironment() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(InstanceRuntimeFolder, SessionFolderFirst) {
    TempFolder runtime;
    ScopedEnvironment session("XDG_RUNTIME_DIR", runtime.Path().c_str());
    EXPECT_EQ(InstanceRuntimeFolder(), runtime.Folder());
}

TEST(InstanceRuntimeFolder, WithoutSessionAPrivateTempFolderOfOurs) {
    TempFolder temp;
    ScopedEnvironment session("XDG_RUNTIME_DIR", nullptr);
    ScopedEnvironment tempVariable("TMPDIR", temp.Path().c_str());
    const fs::path own = temp.Path() / ("nubra-" + std::to_string(geteuid()));

    EXPECT_EQ(InstanceRuntimeFolder(), own.string() + "/");
    struct stat info {};
    ASSERT_EQ(stat(own.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(InstanceRuntimeFolder, TempFolderOthersCanEnterOrALinkIsRefused) {
    TempFolder temp;
    ScopedEnvironment session("XDG_RUNTIME_DIR", nullptr);
    ScopedEnvironment tempVariable("TMPDIR", temp.Path().c_str());
    const fs::path own = temp.Path() / ("nubra-" + std::to_string(geteuid()));

    fs::create_directory(own);
    fs::permissions(own, fs::perms::all);
    EXPECT_EQ(InstanceRuntimeFolder(), "");

    fs::remove(own);
    fs::create_directory(temp.Path() / "planted");
    fs::permissions(temp.Path() / "planted", fs::perms::owner_all);
    fs::create_directory_symlink(temp.Path() / "planted", own);
    EXPECT_EQ(InstanceRuntimeFolder(), "");
}

TEST(InstanceRole, FirstIsMainLaterOnesAreChildrenThatCallTheMainBack) {
    TempFolder runtime;
    DataPaths mainPaths("/data/", "/program/");
    DataPaths childPaths("/data/", "/program/");
    InstanceLock mainLock;
    InstanceLock childLock;
    RecordingPoster poster({"Nubra"});

    EXPECT_TRUE(DecideInstanceRole(mainPaths, mainLock, runtime.Folder(), poster));
    EXPECT_TRUE(mainPaths.IsMainInstance());
    EXPECT_TRUE(poster.Attempts().empty());

    EXPECT_FALSE(DecideInstanceRole(childPaths, childLock, runtime.Folder(), poster));
    EXPECT_FALSE(childPaths.IsMainInstance());
    EXPECT_EQ(childPaths.ChildPid(), 0u);  // known only at the child set-up
    ASSERT_EQ(poster.Attempts().size(), 1u);
    EXPECT_EQ(poster.Attempts()[0].first, "Nubra");
    EXPECT_EQ(poster.Attempts()[0].second, InstanceRequest::RestoreFromTray);
}

TEST(InstanceRole, WithoutALockTheProcessRunsAsMain) {
    DataPaths paths("/data/", "/program/");
    InstanceLock lock;
    RecordingPoster poster({"Nubra"});
    EXPECT_TRUE(DecideInstanceRole(paths, lock, "", poster));
    EXPECT_TRUE(paths.IsMainInstance());
    EXPECT_TRUE(poster.Attempts().empty());
}

}  // namespace
}  // namespace nubra
