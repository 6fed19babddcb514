// nubra-cli keys end to end: the real binary, its JSON fields, text form and exit codes.
#include <gtest/gtest.h>

#include <QJsonArray>

#include "tests/cli/cli_runner.h"

namespace nubra::test {
namespace {

QStringList Args(std::initializer_list<const char*> words) {
    QStringList list{"keys", "--json"};
    for (const char* w : words) list << QString::fromUtf8(w);
    return list;
}

std::vector<int> Ints(const QJsonValue& value) {
    std::vector<int> out;
    for (const QJsonValue& v : value.toArray()) out.push_back(v.toInt());
    return out;
}

TEST(KeysCliTest, TaxIncludedKeyReportsEveryField) {
    const CliRun run = RunCli(Args({"1000", "taxin"}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject j = run.Json();
    EXPECT_EQ(j["display"].toString(), "1080");
    EXPECT_EQ(j["error"].toInt(), 0);
    EXPECT_EQ(Ints(j["marks"]), std::vector<int>{11});
    EXPECT_EQ(j["memory"].toString(), "0");
    const QJsonArray tape = j["tape"].toArray();
    ASSERT_EQ(tape.size(), 4);
    EXPECT_EQ(tape[0].toObject()["code"].toInt(), -101);
    EXPECT_EQ(tape[0].toObject()["kind"].toInt(), 9);
    EXPECT_EQ(tape[1].toObject()["code"].toInt(), 230);
    EXPECT_EQ(tape[2].toObject()["text"].toString(), "80");
    EXPECT_EQ(tape[2].toObject()["code"].toInt(), 48);
    EXPECT_EQ(tape[3].toObject()["render"].toString(), QString::fromUtf8("= 1,080  　　 ‥"));
    for (const char* field : {"grand_total", "accumulator", "pending", "constant_operator", "constant_operand",
                              "input_label"}) {
        EXPECT_TRUE(j.contains(field)) << field;
    }
    EXPECT_FALSE(j.contains("steps")) << "only with --trace";
}

TEST(KeysCliTest, KeySequencesEndToEnd) {
    struct Case {
        std::initializer_list<const char*> words;
        const char* display;
        int error;
    };
    const Case cases[] = {
        {{"2", "+", "3", "="}, "5", 0},
        {{"--maker", "casio", "3", "+", "+", "4", "=", "5", "="}, "8", 0},
        {{"--round", "5/4", "--decimal", "2", "2", "/", "3", "="}, "0.67", 0},
        {{"1", "/", "0", "="}, "0", 801},
        {{"16", "sqrt"}, "4", 0},
        {{"--tax-rate", "2", "1000", "税込"}, "1100", 0},
        {{"#999", "7"}, "7", 0},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(Args(c.words));
        const QJsonObject j = run.Json();
        EXPECT_EQ(j["display"].toString().toStdString(), c.display) << run.out.toStdString();
        EXPECT_EQ(j["error"].toInt(), c.error) << run.out.toStdString();
        EXPECT_EQ(run.exitCode, c.error == 0 ? 0 : 1) << "an error state at the end exits 1";
    }
}

TEST(KeysCliTest, LabelsCarryThousandsSeparators) {
    const QJsonObject j = RunCli(Args({"1234", "+", "1000", "="})).Json();
    EXPECT_EQ(j["answer_label"].toString(), "2,234");
    EXPECT_EQ(j["input_label"].toString(), "1,000");
    EXPECT_EQ(j["accumulator"].toString(), "2234");
}

TEST(KeysCliTest, TraceReportsEachToken) {
    const CliRun run = RunCli(Args({"--trace", "12", "m+", "mr"}));
    const QJsonArray steps = run.Json()["steps"].toArray();
    ASSERT_EQ(steps.size(), 3);
    EXPECT_EQ(steps[0].toObject()["key"].toString(), "12");
    EXPECT_EQ(steps[1].toObject()["memory"].toString(), "12");
    EXPECT_EQ(Ints(steps[2].toObject()["marks"]).back(), 52) << "the M mark is lit";
}

TEST(KeysCliTest, TextOutput) {
    const CliRun run = RunCli({"keys", "2", "+", "3", "="});
    ASSERT_EQ(run.exitCode, 0);
    const QString text = QString::fromUtf8(run.out);
    EXPECT_TRUE(text.startsWith("display: 5\nerror: 0\nmarks: 15 99\n0\t \n1\t2 ＋　 　\n")) << run.out.toStdString();
}

TEST(KeysCliTest, UsageErrorsNameTheArgument) {
    struct Case {
        QStringList args;
        const char* named;
    };
    const Case cases[] = {
        {{"keys", "--digits", "16", "1"}, "--digits"},
        {{"keys", "--maker", "texas"}, "texas"},
        {{"keys", "--tax1", "8%"}, "8%"},
        {{"keys", "1", "plus"}, "plus"},
        {{"keys", "--colour", "red"}, "--colour"},
        {{"keys", "1.2.3"}, "1.2.3"},
        {{"keys", "--round"}, "--round"},
        {{"frobnicate"}, "frobnicate"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.named;
        EXPECT_TRUE(run.err.contains(c.named)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << c.named;
    }
}

// --edit: the tape window's commit and recalculation, reported instead of shown.
TEST(KeysCliEditTest, ChangeRecalculatesTheCalculation) {
    const CliRun run = RunCli(Args({"--edit", "change:2:250:=", "100", "+", "200", "="}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject j = run.Json();
    const QJsonArray edits = j["edits"].toArray();
    ASSERT_EQ(edits.size(), 1);
    EXPECT_EQ(edits[0].toObject()["result"].toInt(-1), 0);
    EXPECT_EQ(edits[0].toObject()["message"].toString(), "");
    const QJsonArray tape = j["tape"].toArray();
    ASSERT_EQ(tape.size(), 9);
    EXPECT_EQ(tape[2].toObject()["text"].toString(), "250");
    EXPECT_EQ(tape[2].toObject()["kind"].toInt(), 0);
    EXPECT_EQ(tape[3].toObject()["text"].toString(), "350");
    EXPECT_EQ(tape[3].toObject()["code"].toInt(), 222);
    EXPECT_EQ(tape[4].toObject()["text"].toString(), QString::fromUtf8("-------再計算------"));
    EXPECT_EQ(tape[4].toObject()["kind"].toInt(), 921);
    EXPECT_EQ(tape[8].toObject()["text"].toString(), "300");
    EXPECT_EQ(tape[8].toObject()["kind"].toInt(), 922);
}

TEST(KeysCliEditTest, EditsApplyInOrderAndContinueAnOpenCalculation) {
    const CliRun run = RunCli(Args({"--edit", "add:2:50:+", "--edit", "delete:1", "100", "+", "200", "+"}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject j = run.Json();
    EXPECT_EQ(j["edits"].toArray().size(), 2);
    EXPECT_EQ(j["accumulator"].toString(), "250") << "50 + 200 handed back to the engine";
    EXPECT_EQ(j["pending"].toInt(), 17);
    EXPECT_EQ(j["tape"].toArray().size(), 3);
}

TEST(KeysCliEditTest, RefusedAndUndoneEditsLeaveTheTape) {
    struct Case {
        std::initializer_list<const char*> keys;
        const char* edit;
        bool refused;
        int result;
        const char* message;
    };
    const Case cases[] = {
        {{"100", "+", "200", "="}, "change:2:abc:=", true, 0, "数値が正しくありません。"},
        {{"100", "+", "200", "="}, "change:2:123456789012345:=", true, 0, "数値が正しくありません。"},
        {{"100", "+", "200", "="}, "delete:0", true, 0, ""},
        {{"100", "+", "200", "="}, "add:4:5:+", true, 0, ""},
        {{"100", "+", "200", "="}, "change:3:5:+", true, 0, ""},
        {{"100", "+", "200", "+"}, "change:2:5:=", true, 0, ""},
        {{"8", "/", "2", "="}, "change:2:0:=", false, 4, "2行目でオーバーフローします。"},
    };
    for (const Case& c : cases) {
        QStringList plain{"keys", "--json"};
        for (const char* key : c.keys) plain << QString::fromUtf8(key);
        QStringList edited = plain;
        edited << "--edit" << QString::fromUtf8(c.edit);
        const CliRun run = RunCli(edited);
        ASSERT_EQ(run.exitCode, 0) << c.edit << run.err.toStdString();
        const QJsonObject edit = run.Json()["edits"].toArray()[0].toObject();
        EXPECT_EQ(edit["result"].isNull(), c.refused) << c.edit;
        if (!c.refused) {
            EXPECT_EQ(edit["result"].toInt(), c.result) << c.edit;
        }
        EXPECT_EQ(edit["message"].toString(), QString::fromUtf8(c.message)) << c.edit;
        EXPECT_EQ(run.Json()["tape"], RunCli(plain).Json()["tape"]) << c.edit;
    }
}

TEST(KeysCliEditTest, TextOutputReportsEachEdit) {
    const CliRun run = RunCli({"keys", "--edit", "change:2:0:=", "8", "/", "2", "="});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(QString::fromUtf8(run.out).startsWith(
        QString::fromUtf8("edit: change:2:0:=\tresult: 4\tmessage: 2行目でオーバーフローします。\ndisplay: 4\n")))
        << run.out.toStdString();
}

TEST(KeysCliEditTest, MalformedEditsAreUsageErrors) {
    for (const char* edit : {"change:x:1:+", "move:1", "change:1:5:^", "delete:1:2", "change:1", "add:-1:5:+",
                             "delete:"}) {
        const CliRun run = RunCli({"keys", "--edit", edit, "1"});
        EXPECT_EQ(run.exitCode, 2) << edit;
        EXPECT_TRUE(run.err.contains(edit)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << edit;
    }
}

}  // namespace
}  // namespace nubra::test
