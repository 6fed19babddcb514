// nubra-cli formula: UTF-8 in and out, the options, the exit codes and the JSON form.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/formula_command.h"
#include "decimal/decimal.h"

namespace nubra::cli {
namespace {

// Arguments and output are UTF-8; narrow literals here would be Shift-JIS.
std::string U8(std::u8string_view text) { return std::string(text.begin(), text.end()); }

// Runs the formula command in-process with string streams in place of the console, and compares
// the exit code, the output and the error text with exact expectations. RunFormula turns an
// argument list into a CommandRun, which the tests then inspect. Exit code 0 goes with an answer,
// 1 with a formula that failed and 2 with arguments that cannot be used.
struct CommandRun {
    int exitCode;
    std::string out;
    std::string err;
};

CommandRun RunFormula(std::vector<std::string> args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunFormulaCommand(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(FormulaCommand, PrintsTheAnswer) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // Separate arguments form one formula, so 1, + and 2 give 3. After "--" a formula may start
    // with a minus, and that sign binds before the power: -2^2 is 4. Surplus fraction digits are
    // cut, not rounded, so 12.3456 at three digits is 12.345.
    const Case cases[] = {
        {{"1+2*3"}, "7\n"},
        {{"1", "+", "2"}, "3\n"},
        {{"--", "-2^2"}, "4\n"},
        {{U8(u8"√２×π÷π")}, "1.4142135623730950488016887242\n"},
        {{U8(u8"１２＋３４")}, "46\n"},
        {{"--frac", "5", "1/3"}, "0.33333\n"},
        {{"--frac=3", "--int=2", "12.3456"}, "12.345\n"},
        {{"--group", "3", "1234567"}, "   1 234 567 \n"},
        {{U8(u8"\"総額\" 1000 ＊ 1.1")}, "1100\n"},
    };
    for (const Case& c : cases) {
        const CommandRun run = RunFormula(c.args);
        EXPECT_EQ(run.exitCode, 0) << c.args.back();
        EXPECT_EQ(run.out, c.out) << c.args.back();
        EXPECT_EQ(run.err, "");
    }
}

TEST(FormulaCommand, PrintsTheMessagePaneOnAnError) {
    const CommandRun run = RunFormula({"2*/3"});
    // A failed formula is a result, so its message goes to out; err is for usage errors.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, U8(u8"[E706][構文] 連続した演算子が有ります。\n>>3文字目>> 2*<?>/3\n"));
    // Five integer digits end at 99999, so the sum 100000 fails. This error has no position, which
    // leaves the second line empty.
    EXPECT_EQ(RunFormula({"--int", "5", "99999+1"}).out, U8(u8"[E981][桁数] 計算結果の整数部が範囲を超えました。\n\n"));
    EXPECT_EQ(CurrentDecimalLimits().fractionDigitLimit, kDefaultFractionDigitLimit);
}

TEST(FormulaCommand, Json) {
    const CommandRun ok = RunFormula({"--json", "--frac", "3", U8(u8"√２")});
    EXPECT_EQ(ok.exitCode, 0);
    EXPECT_EQ(ok.out,
              "{\"ok\": true, \"canonical\": \"sq(2)\", \"answer\": \"1.414\", \"grouped\": \"1.414\", \"code\": 0, "
              "\"message\": \"\", \"shown\": \"\"}\n");
    const CommandRun failed = RunFormula({"--json", "sine(1)"});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.out,
              U8(u8"{\"ok\": false, \"canonical\": \"\", \"answer\": \"error\", \"grouped\": \"error\", \"code\": 702, "
                 "\"message\": \"[E702][構文] 関数名では有りません。\", \"shown\": \">>5文字目>> sine<?>(1)\"}\n"));
}

TEST(FormulaCommand, UsageErrors) {
    // Both digit counts and group sizes have bounds: 0 integer digits, 101 fraction digits and
    // groups of 1 are refused, as are a missing value and an unknown option.
    const std::vector<std::string> bad[] = {
        {},
        {"--int", "0", "1"},
        {"--frac", "101", "1"},
        {"--group", "1", "1"},
        {"--int", "x", "1"},
        {"--frac"},
        {"--digits", "3", "1"},
    };
    for (const auto& args : bad) {
        const CommandRun run = RunFormula(args);
        // front() on an empty vector is undefined, hence the test for the case without arguments.
        EXPECT_EQ(run.exitCode, 2) << (args.empty() ? "" : args.front());
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("nubra-cli formula: ", 0), 0u) << run.err;
    }
}

}  // namespace
}  // namespace nubra::cli
