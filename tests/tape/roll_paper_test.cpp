// The paper-roll layout of printed and saved text: 30-byte right-aligned lines, never a
// split double-byte character, four columns of 69 lines on a page.
#include "tape/roll_paper.h"

#include <gtest/gtest.h>

#include "tests/support/case_text.h"

namespace nubra {
namespace {

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

struct LinesCase {
    const char* name;
    std::string text;
    LineTrim trim;
    std::vector<std::string> lines;
};

void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class RollPaperLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(RollPaperLinesTest, GivesTheColumnLines) {
    EXPECT_EQ(RollPaperLines(GetParam().text, GetParam().trim), GetParam().lines);
}

const std::string k31 = "A123456789012345678901234567890";
// "検" is two bytes; 14 of them and two ASCII bytes make 30.
const std::string kKanji15 = "検検検検検検検検検検検検検検検";

INSTANTIATE_TEST_SUITE_P(
    Table, RollPaperLinesTest,
    ::testing::Values(
        LinesCase{"empty", "", LineTrim::Leading, {}},
        LinesCase{"no_line_break_is_one_line", "12,345 ＋", LineTrim::Leading, {Blanks(21) + "12,345 ＋"}},
        LinesCase{"thirty_one_bytes_lose_the_first", k31, LineTrim::Leading, {k31.substr(1)}},
        LinesCase{"five_bytes_get_25_blanks", "12345", LineTrim::Leading, {Blanks(25) + "12345"}},
        LinesCase{"trailing_crlf_gives_a_blank_last_line", "1\r\n2\r\n", LineTrim::Leading,
                  {Blanks(29) + "1", Blanks(29) + "2", Blanks(30)}},
        LinesCase{"lone_cr_and_lf_stay_in_the_line", "1\r2\n3", LineTrim::Leading, {Blanks(25) + "1\r2\n3"}},
        LinesCase{"leading_white_space_goes", "  \t7 ＋", LineTrim::Leading, {Blanks(26) + "7 ＋"}},
        LinesCase{"log_trim_keeps_trailing_blanks", "7  ", LineTrim::Leading, {Blanks(27) + "7  "}},
        LinesCase{"popup_trim_drops_trailing_blanks", " 7  ", LineTrim::TrailingThenLeading, {Blanks(29) + "7"}},
        LinesCase{"percent_sign_unchanged", "10%", LineTrim::Leading, {Blanks(27) + "10%"}},
        // 30 bytes of kanji keep all 15 characters; one more ASCII byte in front is dropped.
        LinesCase{"kanji_fill_exactly", kKanji15, LineTrim::Leading, {kKanji15}},
        // 31 bytes whose first character is double-byte: cutting one byte would split it, so
        // the whole character goes and a blank takes its place.
        LinesCase{"kanji_never_split", "検" + k31.substr(2), LineTrim::Leading, {" " + k31.substr(2)}},
        LinesCase{"line_cut_to_99_bytes_first", std::string(120, '9'), LineTrim::Leading, {std::string(30, '9')}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RollPaperFileTest, EveryLineEndsWithCrLf) {
    EXPECT_EQ(RollPaperFile({Blanks(29) + "1", Blanks(30)}), Blanks(29) + "1\r\n" + Blanks(30) + "\r\n");
    EXPECT_EQ(RollPaperFile({}), "");
}

TEST(RollPaperPlacesTest, SixtyNineLinesAColumnFourColumnsAPage) {
    const std::vector<RollPaperPlace> places = RollPaperPlaces(600);
    struct Expected {
        std::size_t line;  // from 1
        int page, x, y;
    };
    for (const Expected& e : {Expected{1, 1, 4, 6}, Expected{2, 1, 4, 10}, Expected{69, 1, 4, 278},
                              Expected{70, 1, 53, 6}, Expected{139, 1, 102, 6}, Expected{208, 1, 151, 6},
                              Expected{276, 1, 151, 278}, Expected{277, 2, 4, 6}, Expected{553, 3, 4, 6}}) {
        const RollPaperPlace& place = places.at(e.line - 1);
        EXPECT_EQ(place.page, e.page) << e.line;
        EXPECT_EQ(place.x, e.x) << e.line;
        EXPECT_EQ(place.y, e.y) << e.line;
    }
}

}  // namespace
}  // namespace nubra
