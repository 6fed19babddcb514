#include "tape/log_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "decimal/selectors.h"

namespace nubra {
namespace {

namespace fs = std::filesystem;

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::temp_directory_path() /
                   ("nubra_log_test_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path LogPath() const { return m_folder / "KenzanLog.txt"; }

    std::string Bytes() const {
        std::ifstream in(LogPath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static Tape TwoPlusThree() {
        Tape tape;
        tape.Append("", kCodeSeparator, kKindSeparator);
        tape.Append("2", opcode::kPlus, kKindPlain);
        tape.Append("3", opcode::kEquals, kKindPlain);
        tape.Append("5", kCodeTotalToGrandTotal, kKindPlain);
        return tape;
    }

    // The four lines above as the log holds them: Shift-JIS, CR LF after each.
    static constexpr std::string_view kTwoPlusThreeBytes =
        " \r\n"
        "2\x20\x81\x7B\x81\x40\x20\x81\x40\r\n"
        "3\x20\x81\x81\x81\x40\x20\x81\x40\r\n"
        "5\x20\x81\x96+\x20\x20\x81\x40\r\n";

private:
    fs::path m_folder;
};

TEST_F(LogFileTest, AppendsEveryLineRenderedWithCrLf) {
    OperationLog log(LogPath());
    ASSERT_TRUE(log.WriteLogFile(TwoPlusThree(), kMakerSharp, false));
    EXPECT_EQ(Bytes(), kTwoPlusThreeBytes);
    EXPECT_EQ(log.RunCount(), 1);

    ASSERT_TRUE(log.WriteLogFile(TwoPlusThree(), kMakerSharp, false));
    EXPECT_EQ(Bytes(), std::string(kTwoPlusThreeBytes) + std::string(kTwoPlusThreeBytes));
    EXPECT_EQ(log.RunCount(), 2);
}

TEST_F(LogFileTest, ExitAfterARunEndsWithTheTrailer) {
    OperationLog log(LogPath());
    ASSERT_TRUE(log.WriteLogFile(TwoPlusThree(), kMakerSharp, true));
    EXPECT_EQ(Bytes(), std::string(kTwoPlusThreeBytes) + " \r\nOn");
}

TEST_F(LogFileTest, EmptyTapeWritesNothingAndIsNoRun) {
    OperationLog log(LogPath());
    ASSERT_TRUE(log.WriteLogFile(Tape(), kMakerSharp, false));
    ASSERT_TRUE(log.WriteLogFile(Tape(), kMakerSharp, true));
    EXPECT_TRUE(fs::exists(LogPath())) << "the file is created empty when missing";
    EXPECT_EQ(Bytes(), "");
    EXPECT_EQ(log.RunCount(), 0);
}

TEST_F(LogFileTest, ExitWithAnEmptyTapeAfterAnEarlierRunWritesOnlyTheTrailer) {
    OperationLog log(LogPath());
    ASSERT_TRUE(log.WriteLogFile(TwoPlusThree(), kMakerSharp, false));
    ASSERT_TRUE(log.WriteLogFile(Tape(), kMakerSharp, true));
    EXPECT_EQ(Bytes(), std::string(kTwoPlusThreeBytes) + " \r\nOn");
}

TEST_F(LogFileTest, AppendsToWhatTheFileHeld) {
    {
        std::ofstream earlier(LogPath(), std::ios::binary);
        earlier << "earlier\r\n";
    }
    OperationLog log(LogPath());
    ASSERT_TRUE(log.WriteLogFile(TwoPlusThree(), kMakerSharp, false));
    EXPECT_EQ(Bytes(), "earlier\r\n" + std::string(kTwoPlusThreeBytes));
}

TEST_F(LogFileTest, ClearLineFollowsTheMakerStyle) {
    Tape tape;
    tape.Append("", kCodeSeparator, kKindSeparator);
    tape.Append("", opcode::kClear, kKindPlain);
    OperationLog log(LogPath());
    ASSERT_TRUE(log.WriteLogFile(tape, kMakerCasio, false));
    EXPECT_EQ(Bytes(), " \r\n\x20\x82\x60\x82\x62\x20\x81\x40\r\n");
}

TEST_F(LogFileTest, UnopenableFileWritesNothingAndCountsNoRun) {
    OperationLog log(LogPath().parent_path() / "missing" / "KenzanLog.txt");
    EXPECT_FALSE(log.WriteLogFile(TwoPlusThree(), kMakerSharp, true));
    EXPECT_EQ(log.RunCount(), 0);
    EXPECT_FALSE(fs::exists(log.File()));
}

}  // namespace
}  // namespace nubra
