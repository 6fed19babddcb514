#include "dialogs/key_table.h"

#include <deque>
#include <set>

#include <gtest/gtest.h>

#include "dialogs/key_names.h"
#include "engine/key_lookup.h"
#include "tests/support/temp_folder.h"

namespace nubra {
namespace {

using test::ReadTestFile;
using test::TempFolder;
using test::WriteTestFile;

class ScriptedQuestions : public QuestionSink {
public:
    bool AskYesNo(std::string_view text) override {
        asked.emplace_back(text);
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<bool> answers;
    std::vector<std::string> asked;
};

class KeyTableTest : public ::testing::Test {
protected:
    void Store(std::string_view text) {
        WriteTestFile(path, text);
        settings.Open(path);
    }
    std::string FileText() const { return ReadTestFile(path); }

    TempFolder tmp;
    const std::string path = tmp.Path("Nubra.ini");
    SettingsFile settings{path};
    ScriptedQuestions questions;
    KeyTable table;
};

TEST(KeyDefaults, EveryDefaultIsAssignableAndUsedOnce) {
    std::set<int> seen;
    for (int index = 1; index <= kFunctionCount; ++index) {
        const int key = DefaultKeyOf(index);
        if (key == 0) continue;
        EXPECT_EQ(AssignabilityOf(key), KeyAssignability::Assignable) << index;
        EXPECT_TRUE(seen.insert(key).second) << index;
    }
    EXPECT_EQ(DefaultKeyOf(kUnassignedFunction), 0);
}

TEST_F(KeyTableTest, ANewSetTakesTheDefaultsWithoutAQuestionAndWritesThem) {
    EXPECT_TRUE(table.LoadKeySet(settings, questions));
    EXPECT_TRUE(questions.asked.empty());
    for (int index = 1; index <= kFunctionCount; ++index) EXPECT_EQ(table.KeyOf(index), DefaultKeyOf(index)) << index;
    EXPECT_EQ(table.IndexOfKey(19), 1);    // Paus: %
    EXPECT_EQ(table.IndexOfKey(0), -1);
    EXPECT_EQ(table.IndexOfKey(65), -1);
    EXPECT_EQ(OperationCodeOfKey(table, 82), 9);  // R: square root, as the keyboard input finds it

    const std::string written = FileText();
    EXPECT_EQ(written.substr(0, 25), "[KeySet]\r\nPer=19\r\nCE=38\r\n");
    EXPECT_EQ(written.find("CA2="), std::string::npos);
    const SettingsFile reread(path);
    EXPECT_EQ(reread.ReadRawInt("KeySet", "TaxChange"), 220);

    KeyTable again;
    EXPECT_FALSE(again.LoadKeySet(settings, questions));  // nothing missing any more
    EXPECT_EQ(again.KeyOf(39), 220);
}

TEST_F(KeyTableTest, StoredEntriesWinZeroMeansNoKeyAndGarbageMeansMissing) {
    Store("[KeySet]\r\nPer=65\r\nCE=0\r\nMC=abc\r\nCA2=50\r\n");
    table.LoadKeySet(settings, questions);
    EXPECT_EQ(table.KeyOf(1), 65);
    EXPECT_EQ(table.KeyOf(2), 0);
    EXPECT_EQ(table.KeyOf(3), 120);  // F9
    EXPECT_EQ(table.KeyOf(kUnassignedFunction), 0);
    EXPECT_EQ(SettingsFile(path).ReadRawInt("KeySet", "MC"), 120);
}

TEST_F(KeyTableTest, ADefaultAlreadyTakenAsksWhichFunctionKeepsIt) {
    const std::string question =
        "『CE』の初期値が、すでに『％』で設定されています。\r\n\r\n『％』の設定をクリアしますか？\r\n";
    Store("[KeySet2]\r\nPer=38\r\n");  // % holds ↑, CE's default; CE is missing
    table.SetActiveKeySet(2);

    questions.answers = {true};
    table.LoadKeySet(settings, questions);
    EXPECT_EQ(questions.asked, std::vector<std::string>{question});
    EXPECT_EQ(table.KeyOf(1), 0);
    EXPECT_EQ(table.KeyOf(2), 38);
    EXPECT_EQ(SettingsFile(path).ReadRawInt("KeySet2", "Per"), 0);
    EXPECT_EQ(SettingsFile(path).ReadRawInt("KeySet2", "CE"), 38);

    Store("[KeySet2]\r\nPer=38\r\n");
    questions.answers = {false};
    table.LoadKeySet(settings, questions);
    EXPECT_EQ(table.KeyOf(1), 38);
    EXPECT_EQ(table.KeyOf(2), 0);
    EXPECT_EQ(SettingsFile(path).ReadRawInt("KeySet2", "CE"), 0);
}

TEST_F(KeyTableTest, EachSetHasItsOwnSection) {
    Store("[KeySet]\r\nPer=65\r\n[KeySet3]\r\nPer=66\r\n");
    table.SetActiveKeySet(3);
    table.LoadKeySet(settings, questions);
    EXPECT_EQ(table.KeyOf(1), 66);
    table.SetActiveKeySet(7);
    EXPECT_EQ(table.ActiveKeySet(), 1);
    table.LoadKeySet(settings, questions);
    EXPECT_EQ(table.KeyOf(1), 65);
}

TEST_F(KeyTableTest, EveryFixedKeyIsRefused) {
    table.LoadKeySet(settings, questions);
    const std::string before = FileText();
    const int fixedKeys[] = {112, 113, 114, 115, 116, 117, 119,                          // F1..F6, F8
                             96, 97, 98, 99, 100, 101, 102, 103, 104, 105,               // number pad
                             106, 107, 109, 110, 111, 67, 13, 8, 27, 16, 17, 91, 18, 29, // C Enter BS Esc …
                             229, 242, 93, 145, 144, 243, 244, 9, 240};
    for (int key : fixedKeys) {
        const AssignOutcome outcome = table.AssignKey(15, key, settings, questions).outcome;
        EXPECT_TRUE(outcome == AssignOutcome::RefusedReserved || outcome == AssignOutcome::RefusedNoName) << key;
        EXPECT_EQ(table.KeyOf(15), 36) << key;
    }
    EXPECT_EQ(FileText(), before);
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_EQ(table.AssignKey(kUnassignedFunction, 65, settings, questions).outcome, AssignOutcome::RefusedFunction);
    for (int key : {118, 120, 121, 122, 123}) EXPECT_EQ(AssignabilityOf(key), KeyAssignability::Assignable) << key;
}

TEST_F(KeyTableTest, AssigningStoresMovesClearsOrKeeps) {
    table.LoadKeySet(settings, questions);
    EXPECT_EQ(table.AssignKey(3, 120, settings, questions).outcome, AssignOutcome::Unchanged);

    questions.answers = {false};
    EXPECT_EQ(table.AssignKey(4, 120, settings, questions).outcome, AssignOutcome::Declined);
    EXPECT_EQ(table.KeyOf(3), 120);
    EXPECT_EQ(table.KeyOf(4), 121);

    questions.answers = {true};
    const AssignResult moved = table.AssignKey(4, 120, settings, questions);
    EXPECT_EQ(moved.outcome, AssignOutcome::Moved);
    EXPECT_EQ(moved.clearedIndex, 3);
    EXPECT_EQ(questions.asked.back(),
              "F9キーは、『MC』ボタンの設定と重複しています。\r\n\r\n『MC』ボタンの設定をクリアしますか？\r\n");
    EXPECT_EQ(table.KeyOf(3), 0);
    EXPECT_EQ(table.KeyOf(4), 120);
    const SettingsFile saved(path);
    EXPECT_EQ(saved.ReadRawInt("KeySet", "MC"), 0);
    EXPECT_EQ(saved.ReadRawInt("KeySet", "MR"), 120);

    EXPECT_EQ(table.AssignKey(5, 65, settings, questions).outcome, AssignOutcome::Stored);
    EXPECT_EQ(table.AssignKey(5, 32, settings, questions).outcome, AssignOutcome::Cleared);
    EXPECT_EQ(table.KeyOf(5), 0);
    EXPECT_EQ(SettingsFile(path).ReadRawInt("KeySet", "MP"), 0);
}

TEST_F(KeyTableTest, LoadingDefaultsTouchesOnlyTheActiveSet) {
    Store("[KeySet]\r\nPer=65\r\n[KeySet2]\r\nPer=66\r\n[KeySet3]\r\nPer=67\r\n");
    table.SetActiveKeySet(2);
    table.LoadKeySet(settings, questions);
    table.LoadDefaults(settings);
    EXPECT_EQ(table.KeyOf(1), 19);
    const SettingsFile saved(path);
    EXPECT_EQ(saved.ReadRawInt("KeySet", "Per"), 65);
    EXPECT_EQ(saved.ReadRawInt("KeySet2", "Per"), 19);
    EXPECT_EQ(saved.ReadRawInt("KeySet3", "Per"), 67);
}

TEST(KeyNames, ShownNamesDropTheFixedMark) {
    EXPECT_EQ(KeyNameOf(112), ":F1");
    EXPECT_EQ(ShownKeyNameOf(112), "F1");
    EXPECT_EQ(ShownKeyNameOf(67), "C ");
    EXPECT_EQ(ShownKeyNameOf(68), "D");
    EXPECT_EQ(ShownKeyNameOf(220), " \\ ");
    EXPECT_EQ(KeyNameOf(96), "");
}

}  // namespace
}  // namespace nubra
