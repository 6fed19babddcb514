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

}  // namespace
}  // namespace nubra::test
