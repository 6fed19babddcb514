#include "dialogs/key_assignment.h"

#include <set>

#include <gtest/gtest.h>

#include "dialogs/key_names.h"
#include "platform/virtual_keys.h"
#include "tests/support/temp_folder.h"

namespace nubra {
namespace {

using test::ReadTestFile;
using test::TempFolder;
using test::WriteTestFile;

constexpr int kMC = 3;
constexpr int kMR = 4;
constexpr int kF9 = vk::kF1 + 8;

class AlwaysYes : public QuestionSink {
public:
    bool AskYesNo(std::string_view) override { return true; }
};

TEST(KeyAssignmentTexts, MessagesOfEachOutcome) {
    EXPECT_EQ(AssignmentMessage({AssignOutcome::Moved, kMC}, kMR, kF9),
              "『MC』 をクリアしました。\r\n『MR』 を F9 に変更しました。");
    EXPECT_EQ(AssignmentMessage({AssignOutcome::Stored}, kMR, vk::kLetterA), "『MR』 を A に変更しました。");
    EXPECT_EQ(AssignmentMessage({AssignOutcome::Cleared}, kMR, vk::kSpace), "『MR』 をクリアしました。");
    EXPECT_EQ(AssignmentMessage({AssignOutcome::Declined}, kMR, kF9), "");
    EXPECT_EQ(RefusalMessage(AssignOutcome::RefusedReserved, vk::kF1), "登録不可キーです：\r\n\r\nF1\r\n");
    EXPECT_EQ(RefusalMessage(AssignOutcome::RefusedNoName, 0x60), "登録不可キーです：\r\n\r\n[テンキー]\r\n");
    EXPECT_EQ(RefusalMessage(AssignOutcome::Stored, kF9), "");
}

TEST(KeyAssignmentTexts, TheLabelOrderCoversEveryShownFunctionOnceAndWraps) {
    const std::span<const int> order = KeyLabelOrder();
    const std::set<int> distinct(order.begin(), order.end());
    EXPECT_EQ(distinct.size(), order.size());
    for (int index = 1; index <= kFunctionCount; ++index) {
        // Every function with a label has a place, except CA2, which is never assigned.
        const bool shown = !KeyLabelOf(index).empty() && index != kUnassignedFunction;
        EXPECT_EQ(distinct.count(index), shown ? 1u : 0u) << index;
    }
    EXPECT_EQ(order.front(), 15);  // GT
    EXPECT_EQ(NextKeyLabel(order.back(), true), order.front());
    EXPECT_EQ(NextKeyLabel(order.front(), false), order.back());
    EXPECT_EQ(NextKeyLabel(15, true), 10);  // GT, then 検算
}

TEST(KeyAssignmentTexts, TheUnassignableListIndentsEachKeyAndKeepsTheEmptyLine) {
    const std::string list = UnassignableKeyList();
    EXPECT_TRUE(list.starts_with(" [F1]～[F8]\r\n [テンキー]\r\n")) << list;
    EXPECT_NE(list.find("[BackSpace]\r\n\r\n [Esc]"), std::string::npos);
    EXPECT_TRUE(list.ends_with(" [Tab]\r\n"));
}

TEST(KeySetType, AStoredNumberOutsideTheSetsIsWrittenBackAsOne) {
    struct Case {
        const char* stored;
        int expected;
        bool writtenBack;
    } cases[] = {{"2", 2, false}, {"3", 3, false}, {"0", 1, true}, {"4", 1, true}, {"-1", 1, true}, {"x", 1, true},
                 {nullptr, 1, false}};
    for (const Case& c : cases) {
        TempFolder tmp;
        const std::string path = tmp.Path("Nubra.ini");
        const std::string before = c.stored ? std::string("[KeySet]\r\nKeySetType=") + c.stored + "\r\n" : std::string();
        WriteTestFile(path, before);
        SettingsFile settings(path);
        EXPECT_EQ(CheckedKeySetType(settings), c.expected) << (c.stored ? c.stored : "missing");
        const std::string after = ReadTestFile(path);
        EXPECT_EQ(after != before, c.writtenBack) << (c.stored ? c.stored : "missing");
        if (c.writtenBack) EXPECT_NE(after.find("KeySetType=1"), std::string::npos);
    }
}

TEST(KeySetType, SwitchingLoadsTheSetAndStoresItsNumber) {
    TempFolder tmp;
    const std::string path = tmp.Path("Nubra.ini");
    WriteTestFile(path, "[KeySet3]\r\nMR=65\r\n");
    SettingsFile settings(path);
    AlwaysYes yes;
    KeyTable keys;
    SwitchKeySet(keys, 3, settings, yes);
    EXPECT_EQ(keys.ActiveKeySet(), 3);
    EXPECT_EQ(keys.KeyOf(kMR), vk::kLetterA);
    EXPECT_EQ(keys.KeyOf(kMC), DefaultKeyOf(kMC));
    EXPECT_EQ(SettingsFile(path).Read(settings::kKeySetType), 3);
}

}  // namespace
}  // namespace nubra
