// The request record, the titles instances find each other by, and their socket names.
#include "shell/instances/instance_message.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data_paths.h"
#include "shell/instances/instance_titles.h"

namespace nubra {
namespace {

TEST(InstanceRecord, EveryRequestReadsBackAsItself) {
    for (const InstanceRequest request :
         {InstanceRequest::RestoreFromTray, InstanceRequest::MoveToCornerAndRestore,
          InstanceRequest::Close, InstanceRequest::SkinLibraryChanged}) {
        EXPECT_EQ(DecodeInstanceRecord(EncodeInstanceRecord(MessageFor(request))), request);
    }
}

// Instances of different builds must understand each other: the byte form is fixed.
TEST(InstanceRecord, MoveToCornerHasItsFixedBytes) {
    const InstanceRecord expected = {'N',  'U',  'B',  'R',  0x12, 0x01, 0x00, 0x00,
                                     0x20, 0xF1, 0x00, 0x00, 0x7B, 0x00, 0x00, 0x00};
    EXPECT_EQ(EncodeInstanceRecord(MessageFor(InstanceRequest::MoveToCornerAndRestore)), expected);
}

TEST(InstanceRecord, RecordsNoInstanceActsOnAreIgnored) {
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    const InstanceRecord close = EncodeInstanceRecord(MessageFor(InstanceRequest::Close));
    auto closeWith = [&](std::size_t at, unsigned char value) {
        std::vector<unsigned char> bytes(close.begin(), close.end());
        bytes[at] = value;
        return bytes;
    };
    const auto systemCommand = [](std::uint32_t command, std::int32_t parameter) {
        const InstanceRecord record =
            EncodeInstanceRecord({kMessageSystemCommand, command, parameter});
        return std::vector<unsigned char>(record.begin(), record.end());
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"one byte short", std::vector<unsigned char>(close.begin(), close.end() - 1)},
        {"one byte long",
         [&] {
             std::vector<unsigned char> bytes(close.begin(), close.end());
             bytes.push_back(0);
             return bytes;
         }()},
        {"another program's mark", closeWith(0, 'X')},
        {"unknown id", closeWith(4, 0x11)},
        {"restore without 123", systemCommand(kSystemCommandRestore, 0)},
        {"minimize with 123", systemCommand(0xF020, kMoveToCornerParameter)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(DecodeInstanceRecord(c.bytes).has_value()) << c.name;
    }
}

TEST(InstanceTitles, ChildTitleIsShiftJisWithItsProcessId) {
    EXPECT_EQ(ChildWindowTitle(1234), "Nubra *\x8E\x71\x8B\x4E\x93\xAE* PID1234");
    EXPECT_EQ(ChildCaptionSuffix(1234), " *\x8E\x71\x8B\x4E\x93\xAE* PID1234");
    EXPECT_LE(ChildWindowTitle(UINT32_MAX).size(), 49u);
}

// The main instance finds a child only through the name of the child's settings copy.
TEST(InstanceTitles, ChildFileNameLeadsToTheChildsTitle) {
    for (const std::uint32_t pid : {1u, 4242u, UINT32_MAX}) {
        EXPECT_EQ(ChildWindowTitleOfFileStem(ChildFileStem(pid)), ChildWindowTitle(pid));
    }
}

TEST(InstanceSocketPath, EveryTitleGivesOneFileInTheRuntimeFolder) {
    const std::string folder = "/run/user/1000/";
    const std::vector<std::string> titles = {
        "Nubra", ChildWindowTitle(77), "../../etc/passwd", "a/b", "a b", "a%20b", "a_b", "", "."};
    std::vector<std::string> paths;
    for (const std::string& title : titles) {
        const std::string path = InstanceSocketPath(folder, title);
        ASSERT_TRUE(path.starts_with(folder)) << title;
        const std::string name = path.substr(folder.size());
        EXPECT_EQ(name.find('/'), std::string::npos) << title;
        EXPECT_NE(name, "..") << title;
        EXPECT_NE(name, ".") << title;
        for (const std::string& earlier : paths) EXPECT_NE(path, earlier) << title;
        paths.push_back(path);
    }
}

}  // namespace
}  // namespace nubra
