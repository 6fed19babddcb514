// The log viewer's text (the file, then the tape not yet in it) and the deletion of the older
// half of the log on whole lines.
#include "tape/log_view_text.h"

#include <gtest/gtest.h>

#include "decimal/selectors.h"
#include "platform/file_ops.h"
#include "tape/line_codes.h"
#include "tests/support/temp_folder.h"

namespace nubra {
namespace {

TEST(LogViewerTextTest, TheFileThenTheTapeWithoutItsFirstSeparator) {
    Tape tape;
    tape.Append("", kCodeSeparator, kKindSeparator);
    tape.Append("2", opcode::kPlus, kKindPlain);
    EXPECT_EQ(LogViewerText("old 1\r\nold 2", tape, kMakerSharp), "old 1\r\nold 2\r\n2 ＋　 　\r\n");
    EXPECT_EQ(LogViewerText("", tape, kMakerSharp), "2 ＋　 　\r\n");
    EXPECT_EQ(LogViewerText("", Tape(), kMakerSharp), "");
    // A long file is shown unchanged, without line breaks added inside it.
    const std::string longLine(6000, '7');
    EXPECT_EQ(LogViewerText(longLine, Tape(), kMakerSharp), longLine + "\r\n");
}

struct HalfCase {
    const char* name;
    std::string file;
    std::string kept;
};

void PrintTo(const HalfCase& c, std::ostream* os) { *os << c.name; }

class NewerHalfTest : public ::testing::TestWithParam<HalfCase> {};

TEST_P(NewerHalfTest, KeepsTheNewerLinesWhole) { EXPECT_EQ(NewerHalfOfLog(GetParam().file), GetParam().kept); }

INSTANTIATE_TEST_SUITE_P(
    Table, NewerHalfTest,
    ::testing::Values(HalfCase{"empty", "", ""}, HalfCase{"one_line_unchanged", "1\r\n", "1\r\n"},
                      HalfCase{"one_line_without_break", "1", "1"},
                      HalfCase{"five_lines_keep_three", "1\r\n2\r\n3\r\n4\r\n5\r\n", "3\r\n4\r\n5\r\n"},
                      HalfCase{"last_line_without_break_counts", "1\r\n2\r\n3", "2\r\n3"},
                      HalfCase{"long_lines_never_cut", std::string(300, 'a') + "\r\n" + std::string(300, 'b') + "\r\n",
                               std::string(300, 'b') + "\r\n"},
                      HalfCase{"percent_sign_kept", "10%\r\n20%\r\n30%\r\n", "20%\r\n30%\r\n"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(HalveLogFileTest, ReplacesTheFileByItsNewerHalf) {
    test::TempFolder dir;
    const std::string path = dir.Path("KenzanLog.txt");
    ASSERT_TRUE(WriteFileAtomically(path, "1\r\n2\r\n3\r\n4\r\n"));
    ASSERT_TRUE(HalveLogFile(path));
    EXPECT_EQ(ReadWholeFile(path), "3\r\n4\r\n");
    const std::string missing = dir.Path("none.txt");
    ASSERT_TRUE(HalveLogFile(missing));
    EXPECT_EQ(ReadWholeFile(missing), "");
    EXPECT_EQ(ListFileNames(dir.Path()).size(), 2u) << "no temporary file left behind";
}

}  // namespace
}  // namespace nubra
