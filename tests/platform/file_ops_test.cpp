#include "platform/file_ops.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace nubra {
namespace {

namespace fs = std::filesystem;
using test::ReadTestFile;
using test::TempFolder;
using test::WriteTestFile;

// A data root with a tree inside it, and a neighbour outside it that must never be touched:
// tmp/Nubra/ (the root), tmp/Nubra2/ (shares the root's name as a text prefix), tmp/outside/.
class GuardedFolders : public ::testing::Test {
protected:
    void SetUp() override {
        WriteTestFile(root + "NubraFiles/_sys/Nubra.ini", "[View]\r\n");
        WriteTestFile(root + "NubraFiles/Skin/T8/a/pic.bmp", "bmp");
        WriteTestFile(outside + "victim.txt", "keep me");
        WriteTestFile(outside + "deep/victim2.txt", "keep me too");
        WriteTestFile(neighbour + "NubraFiles/file.txt", "neighbour");
    }

    bool OutsideIntact() const {
        return ReadTestFile(outside + "victim.txt") == "keep me" &&
               ReadTestFile(outside + "deep/victim2.txt") == "keep me too" &&
               ReadTestFile(neighbour + "NubraFiles/file.txt") == "neighbour";
    }

    TempFolder tmp;
    const std::string root = tmp.Path("Nubra/");
    const std::string outside = tmp.Path("outside/");
    const std::string neighbour = tmp.Path("Nubra2/");
};

TEST_F(GuardedFolders, DeleteDataFileDeletesOnlyInsideTheRoot) {
    EXPECT_TRUE(DeleteDataFile(root, root + "NubraFiles/_sys/Nubra.ini"));
    EXPECT_FALSE(fs::exists(root + "NubraFiles/_sys/Nubra.ini"));
    EXPECT_FALSE(DeleteDataFile(root, root + "NubraFiles/_sys/Nubra.ini"));  // already gone

    const std::string refused[] = {
        outside + "victim.txt",
        root + "../outside/victim.txt",
        root + "NubraFiles/_sys/../../../outside/victim.txt",
        neighbour + "NubraFiles/file.txt",  // a text-prefix match is not containment
        root + "NubraFiles/Skin",           // a folder
        "",
    };
    for (const std::string& path : refused) EXPECT_FALSE(DeleteDataFile(root, path)) << path;
    EXPECT_TRUE(OutsideIntact());
}

TEST_F(GuardedFolders, DeleteDataFileNeverReachesThroughALink) {
    fs::create_directory_symlink(outside, root + "NubraFiles/escape");
    fs::create_symlink(outside + "victim.txt", root + "NubraFiles/link.txt");

    EXPECT_FALSE(DeleteDataFile(root, root + "NubraFiles/escape/victim.txt"));
    // A link that lies inside the root is removed as a link; its target stays.
    EXPECT_TRUE(DeleteDataFile(root, root + "NubraFiles/link.txt"));
    EXPECT_FALSE(fs::is_symlink(root + "NubraFiles/link.txt"));
    EXPECT_TRUE(OutsideIntact());
}

TEST_F(GuardedFolders, DeleteTreeRemovesTheTreeAndKeepsTheTopWhenAsked) {
    EXPECT_TRUE(DeleteTree(root, root + "NubraFiles/Skin/", true));
    EXPECT_TRUE(fs::is_directory(root + "NubraFiles/Skin"));
    EXPECT_TRUE(fs::is_empty(root + "NubraFiles/Skin"));

    EXPECT_TRUE(DeleteTree(root, root + "NubraFiles", false));
    EXPECT_FALSE(fs::exists(root + "NubraFiles"));
    EXPECT_TRUE(fs::is_directory(root));
}

TEST_F(GuardedFolders, DeleteTreeRefusesEverythingOutsideTheRoot) {
    fs::create_directory_symlink(outside, root + "NubraFiles/escape");
    const std::string refused[] = {
        outside,
        root + "..",
        root + "../outside",
        root + "NubraFiles/../../outside/",
        neighbour + "NubraFiles",
        root + "NubraFiles/escape/deep",  // through a link that leaves the root
        root + "NubraFiles/escape",       // the link itself is not a folder to delete
        root,                             // the root itself only with keepTop
    };
    for (const std::string& path : refused) EXPECT_FALSE(DeleteTree(root, path, false)) << path;
    EXPECT_TRUE(OutsideIntact());
    EXPECT_TRUE(fs::exists(root + "NubraFiles/_sys/Nubra.ini"));
}

TEST_F(GuardedFolders, DeleteTreeRemovesLinksInsideTheTreeWithoutFollowingThem) {
    fs::create_directory_symlink(outside, root + "NubraFiles/Skin/T8/to-outside");
    fs::create_symlink(outside + "victim.txt", root + "NubraFiles/Skin/file-link");
    fs::create_symlink(root + "missing", root + "NubraFiles/Skin/dangling");

    EXPECT_TRUE(DeleteTree(root, root + "NubraFiles", false));
    EXPECT_FALSE(fs::exists(fs::symlink_status(root + "NubraFiles")));
    EXPECT_TRUE(OutsideIntact());
}

TEST_F(GuardedFolders, DeleteTreeUncheckedStillNeverFollowsLinks) {
    fs::create_directory_symlink(outside, neighbour + "NubraFiles/to-outside");
    EXPECT_TRUE(DeleteTreeUnchecked(neighbour + "NubraFiles"));
    EXPECT_FALSE(fs::exists(neighbour + "NubraFiles"));
    EXPECT_TRUE(ReadTestFile(outside + "victim.txt") == "keep me");
    EXPECT_FALSE(DeleteTreeUnchecked(neighbour + "NubraFiles"));  // nothing left to delete

    fs::create_directory_symlink(outside, tmp.Path("top-link"));
    EXPECT_FALSE(DeleteTreeUnchecked(tmp.Path("top-link")));
    EXPECT_TRUE(ReadTestFile(outside + "victim.txt") == "keep me");
}

TEST_F(GuardedFolders, EmptyFolderCreatesWhenAskedAndEmpties) {
    const std::string pid = root + "NubraFiles/_sys/PID/";
    EXPECT_FALSE(EmptyFolder(root, pid, false));
    EXPECT_FALSE(fs::exists(pid));
    EXPECT_TRUE(EmptyFolder(root, pid, true));
    WriteTestFile(pid + "PID12.ini", "x");
    WriteTestFile(pid + "PID12UserCustumSkin/a.bmp", "x");
    EXPECT_TRUE(EmptyFolder(root, pid, false));
    EXPECT_TRUE(fs::is_directory(pid));
    EXPECT_TRUE(fs::is_empty(pid));
    EXPECT_FALSE(EmptyFolder(root, outside, true));
    EXPECT_TRUE(OutsideIntact());
}

TEST(EnsureFileAndFolder, CreateOnlyWhenAskedAndNeverParents) {
    TempFolder tmp;
    EXPECT_FALSE(EnsureFile(tmp.Path("a.ini"), false));
    EXPECT_FALSE(fs::exists(tmp.Path("a.ini")));
    EXPECT_TRUE(EnsureFile(tmp.Path("a.ini"), true));
    EXPECT_EQ(FileSizeOf(tmp.Path("a.ini")), 0);

    WriteTestFile(tmp.Path("b.ini"), "kept");
    EXPECT_TRUE(EnsureFile(tmp.Path("b.ini"), true));
    EXPECT_EQ(ReadTestFile(tmp.Path("b.ini")), "kept");

    EXPECT_FALSE(EnsureFolder(tmp.Path("x/y/"), true));
    EXPECT_TRUE(EnsureFolder(tmp.Path("x/"), true));
    EXPECT_TRUE(EnsureFolder(tmp.Path("x/y/"), true));
    EXPECT_TRUE(EnsureFolder(tmp.Path("x"), false));
}

TEST(CopyTree, CopiesFilesAndVisibleFoldersAndReplacesExistingFiles) {
    TempFolder tmp;
    const std::string from = tmp.Path("from/");
    const std::string to = tmp.Path("to/");
    WriteTestFile(from + "a.bmp", "new a");
    WriteTestFile(from + ".hidden", "dot file");
    WriteTestFile(from + "sub/b.bmp", "b");
    WriteTestFile(from + ".git/config", "skipped");
    fs::create_symlink(from + "a.bmp", from + "link.bmp");
    WriteTestFile(to + "a.bmp", "old a");

    EXPECT_TRUE(CopyTree(from, to));
    EXPECT_EQ(ReadTestFile(to + "a.bmp"), "new a");
    EXPECT_EQ(ReadTestFile(to + ".hidden"), "dot file");
    EXPECT_EQ(ReadTestFile(to + "sub/b.bmp"), "b");
    EXPECT_FALSE(fs::exists(to + ".git"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(to + "link.bmp")));

    EXPECT_FALSE(CopyTree(from, tmp.Path("missing/")));  // the destination must exist
}

TEST(FileReading, SizesContentAndListings) {
    TempFolder tmp;
    WriteTestFile(tmp.Path("b.txt"), std::string("a\0b", 3));
    WriteTestFile(tmp.Path("a.txt"), "");
    WriteTestFile(tmp.Path("sub/c.txt"), "c");
    fs::create_symlink(tmp.Path("b.txt"), tmp.Path("link.txt"));

    EXPECT_EQ(FileSizeOf(tmp.Path("b.txt")), 3);
    EXPECT_EQ(FileSizeOf(tmp.Path("missing")), -1);
    EXPECT_EQ(FileSizeOf(tmp.Path("sub")), -1);
    EXPECT_EQ(ReadWholeFile(tmp.Path("b.txt")), std::string("a\0b", 3));
    EXPECT_EQ(ReadWholeFile(tmp.Path("missing")), std::nullopt);
    EXPECT_EQ(ReadWholeFile(tmp.Path("sub")), std::nullopt);
    EXPECT_EQ(ListFileNames(tmp.Path()), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_TRUE(ListFileNames(tmp.Path("missing")).empty());
}

TEST(AtomicReplacement, ReplacesTheWholeFile) {
    TempFolder tmp;
    const std::string path = tmp.Path("Nubra.ini");
    WriteTestFile(path, "old content that is longer");
    EXPECT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(ReadTestFile(path), "new");
    EXPECT_EQ(ListFileNames(tmp.Path()), std::vector<std::string>{"Nubra.ini"});  // no temporary left
    EXPECT_FALSE(WriteFileAtomically(tmp.Path("missing/Nubra.ini"), "x"));
}

TEST(AtomicReplacement, CopiesFilesWholeAndTheRestOfAnOpenFile) {
    TempFolder tmp;
    std::string big(300000, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + i / 251);
    WriteTestFile(tmp.Path("big.bmp"), big);
    WriteTestFile(tmp.Path("copy.bmp"), "an older, longer file in the way of the copy");
    WriteTestFile(tmp.Path("empty.ini"), "");

    EXPECT_TRUE(CopyFileReplacing(tmp.Path("big.bmp"), tmp.Path("copy.bmp")));
    EXPECT_EQ(ReadTestFile(tmp.Path("copy.bmp")), big);
    EXPECT_TRUE(CopyFileReplacing(tmp.Path("empty.ini"), tmp.Path("empty2.ini")));
    EXPECT_EQ(ReadTestFile(tmp.Path("empty2.ini")), "");
    EXPECT_FALSE(CopyFileReplacing(tmp.Path("missing.bmp"), tmp.Path("x.bmp")));
    EXPECT_FALSE(CopyFileReplacing(tmp.Path(), tmp.Path("folder.bmp")));  // a folder is no file
    EXPECT_FALSE(fs::exists(tmp.Path("x.bmp")));
    EXPECT_FALSE(fs::exists(tmp.Path("folder.bmp")));

    // From an offset: only the rest. From a pipe, which the kernel cannot copy from: through a
    // buffer.
    const int file = ::open(tmp.Path("big.bmp").c_str(), O_RDONLY);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::lseek(file, 1000, SEEK_SET), 1000);
    {
        AtomicFileWriter writer(tmp.Path("rest.bmp"));
        EXPECT_TRUE(writer.CopyTemporaryFrom(file) && writer.Commit());
    }
    ::close(file);
    EXPECT_EQ(ReadTestFile(tmp.Path("rest.bmp")), big.substr(1000));
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ASSERT_EQ(::write(pipeEnds[1], "piped", 5), 5);
    ::close(pipeEnds[1]);
    {
        AtomicFileWriter writer(tmp.Path("piped.ini"));
        EXPECT_TRUE(writer.CopyTemporaryFrom(pipeEnds[0]) && writer.Commit());
    }
    ::close(pipeEnds[0]);
    EXPECT_EQ(ReadTestFile(tmp.Path("piped.ini")), "piped");
    EXPECT_EQ(ListFileNames(tmp.Path()),
              (std::vector<std::string>{"big.bmp", "copy.bmp", "empty.ini", "empty2.ini",
                                        "piped.ini", "rest.bmp"}));
}

TEST(AtomicReplacement, AnUncommittedWriteLeavesThePreviousFile) {
    TempFolder tmp;
    const std::string path = tmp.Path("Nubra.ini");
    WriteTestFile(path, "previous");
    {
        AtomicFileWriter writer(path);
        ASSERT_TRUE(writer.WriteTemporary("half of the next"));
        EXPECT_EQ(ReadTestFile(path), "previous");
    }
    EXPECT_EQ(ReadTestFile(path), "previous");
    EXPECT_EQ(ListFileNames(tmp.Path()), std::vector<std::string>{"Nubra.ini"});
}

TEST(AtomicReplacement, AProcessDyingBetweenWriteAndRenameLeavesThePreviousFile) {
    TempFolder tmp;
    const std::string path = tmp.Path("Nubra.ini");
    WriteTestFile(path, "previous");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicFileWriter writer(path);
        writer.WriteTemporary("next");
        ::_exit(0);  // dies before the rename, without any clean-up
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(ReadTestFile(path), "previous");
    EXPECT_EQ(ListFileNames(tmp.Path()).size(), 2u);  // the orphaned temporary is all that changed

    // The next start removes the orphan; the settings file and a live writer's temporary stay.
    const std::string live = path + ".tmp-" + std::to_string(::getpid()) + "-7";
    WriteTestFile(live, "being written");
    WriteTestFile(tmp.Path("notes.tmp-x-1"), "not ours");
    EXPECT_EQ(RemoveStrayTemporaryFiles(tmp.Path()), 1);
    EXPECT_EQ(ListFileNames(tmp.Path()),
              (std::vector<std::string>{"Nubra.ini", "Nubra.ini.tmp-" + std::to_string(::getpid()) + "-7",
                                        "notes.tmp-x-1"}));
    EXPECT_EQ(ReadTestFile(path), "previous");
}

}  // namespace
}  // namespace nubra
