// The formula window's rules without a window: the panes drawn from a kept outcome, the
// formula text file and the session's formulas.
#include <gtest/gtest.h>

#include "formula/formula_history.h"
#include "formula/formula_text_file.h"
#include "formula/formula_window_model.h"

namespace nubra {
namespace {

// Checks the state behind the formula window without opening one. An outcome handed to Present is
// kept by the model, which draws the panes from it for whatever grouping and width is asked,
// without calculating again; Restore does the same from stored pane texts. The text file functions
// turn three panes into one marked string and back. FormulaHistory steps through earlier formulas
// and gives back the unfinished text at the end.
FormulaOutcome Calculate(std::string_view raw, int integerDigits = 56, int fractionDigits = 28) {
    FormulaSettings settings;
    settings.digits = {integerDigits, fractionDigits};
    return CalculateFormula(raw, settings);
}

TEST(FormulaWindowModel, RegroupingRedrawsTheKeptAnswer) {
    FormulaWindowModel model;
    model.Present(Calculate("1234567"));
    // The arguments are the group size and the pane width; 0 turns off grouping or wrapping. With
    // (0, 4) the seven digits break into 1234 and 567.
    EXPECT_EQ(model.AnswerPane(3, 0), "   1 234 567 ");
    EXPECT_EQ(model.AnswerPane(0, 0), "1234567");
    EXPECT_EQ(model.AnswerPane(4, 0), "  123 4567 ");
    EXPECT_EQ(model.AnswerPane(0, 4), "1234\r\n567");
    // Drawing the pane does not change the kept answer, which stays free of spaces and line
    // breaks.
    EXPECT_EQ(model.Answer(), "1234567");
    EXPECT_EQ(model.CopyableAnswer(), "1234567");
    EXPECT_EQ(model.Status(), "計算式： OK");
}

TEST(FormulaWindowModel, WideAnswerRegroupsWithoutLosingDigits) {
    FormulaWindowModel model;
    // (10^100-1)/9 is a hundred ones and 1/3 adds a hundred threes, so the answer fills both digit
    // settings. With the point it has 201 characters.
    model.Present(Calculate("(10^100-1)/9+1/3", 100, 100));
    const std::string answer = model.Answer();
    ASSERT_EQ(answer.size(), 100u + 1 + 100);
    for (int grouping : {2, 3, 4, 5}) {
        std::string digits;
        for (char c : model.AnswerPane(grouping, 40)) {
            // Only spaces and line breaks may be added by the layout; what remains must equal the
            // answer, point included.
            if (c != ' ' && c != '\r' && c != '\n') digits += c;
        }
        EXPECT_EQ(digits, answer) << grouping;
    }
}

TEST(FormulaWindowModel, GroupsFitANarrowPaneWholeAndAligned) {
    FormulaWindowModel model;
    model.Present(Calculate("(10^100-1)/9+1/3", 100, 100));
    const std::string wide = model.AnswerPane(3, 40);
    EXPECT_EQ(wide.substr(0, wide.find('\r')), "   1 111 111 111 111 111 111 111");  // GroupAnswer's own lines
    const std::string narrow = model.AnswerPane(3, 20);
    std::vector<std::string> lines;
    // Splits the pane at its line breaks. For the last line find returns npos, which min clamps to
    // the size; start then passes the end and the loop stops.
    for (std::size_t start = 0; start <= narrow.size();) {
        const std::size_t end = std::min(narrow.find("\r\n", start), narrow.size());
        lines.push_back(narrow.substr(start, end - start));
        start = end + 2;
    }
    ASSERT_GT(lines.size(), 2u);
    // Four groups take 16 columns and the closing space a 17th. A fifth group with that space
    // would need 21, one more than the pane has, so whole groups move to the next line.
    EXPECT_EQ(lines[0], "   1 111 111 111 ");
    EXPECT_EQ(lines[1], " 111 111 111 111 ");
    for (const std::string& line : lines) EXPECT_LE(line.size(), 20u) << line;
    // The point keeps its column: the first fraction group follows it directly.
    EXPECT_NE(narrow.find("111.333"), std::string::npos);
    std::string digits;
    for (char c : narrow) {
        if (c != ' ' && c != '\r' && c != '\n') digits += c;
    }
    EXPECT_EQ(digits, model.Answer());
}

TEST(FormulaWindowModel, MessagePaneWrapsTheCanonicalFormulaOrTheError) {
    FormulaWindowModel model;
    model.Present(Calculate("√２+sin30"));
    EXPECT_EQ(model.MessagePane(0), "sq(2)+sin(30)");
    // The message wraps by character count alone, so the closing parenthesis ends up on a line of
    // its own.
    EXPECT_EQ(model.MessagePane(6), "sq(2)+\r\nsin(30\r\n)");

    model.Present(Calculate("2*/3"));
    EXPECT_EQ(model.Status(), "計算式： NG");
    EXPECT_EQ(model.Answer(), "error");
    EXPECT_EQ(model.AnswerPane(3, 10), "error");
    EXPECT_EQ(model.MessagePane(0), "[E706][構文] 連続した演算子が有ります。\r\n>>3文字目>> 2*<?>/3");
    // An error leaves nothing to copy, so the word "error" cannot be taken for a value.
    EXPECT_EQ(model.CopyableAnswer(), "");
}

TEST(FormulaWindowModel, RestoredPanesShowAsStoredAndClearEmptiesAll) {
    FormulaWindowModel model;
    model.Restore("sq(2)\r\n+1", "2.4142");
    // A restored message already has its line breaks and is not wrapped again, even at a width of
    // 3. The restored answer is still grouped afresh: by 2, the single integer digit is padded and
    // the decimals pair up from the point.
    EXPECT_EQ(model.MessagePane(3), "sq(2)\r\n+1");
    EXPECT_EQ(model.AnswerPane(2, 0), "  2.41 42 ");
    EXPECT_EQ(model.CopyableAnswer(), "2.4142");
    model.Restore("", "error");
    EXPECT_EQ(model.CopyableAnswer(), "");
    model.Clear();
    EXPECT_EQ(model.MessagePane(0), "");
    EXPECT_EQ(model.AnswerPane(3, 0), "");
    EXPECT_EQ(model.Status(), "");
}

TEST(FormulaTextFile, PanesSurviveTheFileByteForByte) {
    const FormulaPanes panes{"sq(2)\r\n+1", "√２\r\n+1 \"注\"", "2.4142135623"};
    const std::string content = FormulaTextFileContent(panes);
    // The pane texts stand unescaped between the markers, so line breaks, quotes and double-byte
    // characters are written as they are.
    EXPECT_EQ(content, "[MSG]sq(2)\r\n+1[CLC]√２\r\n+1 \"注\"[ANS]2.4142135623[END]");
    const FormulaPanes back = ReadFormulaTextFile(content);
    EXPECT_EQ(back.message, panes.message);
    EXPECT_EQ(back.input, panes.input);
    EXPECT_EQ(back.answer, panes.answer);
}

struct DamagedFile {
    const char* name;
    std::string content;
    std::string input;  // the other panes stay empty
};

TEST(FormulaTextFile, DamagedFilesOpenWithoutThePieces) {
    // Unless all the markers stand in order, the whole content becomes the input pane, so typed
    // text is not lost. Binary content leaves the three panes empty. That case gives its length,
    // 25, because the literal contains a zero byte at which a plain C string would end.
    const DamagedFile cases[] = {
        {"cut before the end marker", "[MSG]a[CLC]1+2[ANS]3", "[MSG]a[CLC]1+2[ANS]3"},
        {"no markers", "1+2\r\n", "1+2\r\n"},
        {"markers out of order", "[CLC]1[MSG]a[ANS]3[END]", "[CLC]1[MSG]a[ANS]3[END]"},
        {"empty", "", ""},
        {"binary", std::string("[MSG]\0\x01\xff[CLC]x[ANS]1[END]", 25), ""},
        // "ソ" ends in the byte of "[": no marker may start inside a double-byte character.
        {"marker behind a trail byte", "\x83[MSG]", "\x83[MSG]"},
    };
    for (const DamagedFile& c : cases) {
        const FormulaPanes panes = ReadFormulaTextFile(c.content);
        EXPECT_EQ(panes.input, c.input) << c.name;
        EXPECT_EQ(panes.message, "") << c.name;
        EXPECT_EQ(panes.answer, "") << c.name;
    }
}

TEST(FormulaTextFile, LongPiecesAreCutToTheirPanes) {
    const std::string longAnswer(700, '9');
    const std::string longInput(kStoredInputBytes + 10, '1');
    const FormulaPanes back = ReadFormulaTextFile(FormulaTextFileContent({"m", longInput, longAnswer}));
    EXPECT_EQ(back.answer.size(), kStoredAnswerBytes);
    EXPECT_EQ(back.input.size(), kStoredInputBytes);
    // Text without markers goes whole into the input pane and is cut to the same size.
    EXPECT_EQ(ReadFormulaTextFile(longInput).input.size(), kStoredInputBytes);
}

TEST(FormulaHistory, StepsBackAndForthAndReturnsToTheDraft) {
    FormulaHistory history;
    EXPECT_EQ(history.Older("x"), std::nullopt);
    history.Add("1+1");
    history.Add("  \r\n");  // blank: not kept
    history.Add("2*3");
    history.Add("2*3");  // a repeat of the newest: not kept
    EXPECT_EQ(history.Size(), 2u);
    // The first step back stores the text passed in as the draft; later steps pass the formula on
    // show, which does not replace it.
    EXPECT_EQ(history.Older("draft"), "2*3");
    EXPECT_EQ(history.Older("2*3"), "1+1");
    // Stepping past the oldest returns nothing and keeps the place, so the next Newer gives 2*3.
    EXPECT_EQ(history.Older("1+1"), std::nullopt);
    EXPECT_EQ(history.Newer(), "2*3");
    // Past the newest formula comes the draft, and after it nothing.
    EXPECT_EQ(history.Newer(), "draft");
    EXPECT_EQ(history.Newer(), std::nullopt);
    // A calculation starts the stepping again from the newest.
    EXPECT_EQ(history.Older("typed"), "2*3");
    history.Add("4/5");
    EXPECT_EQ(history.Older(""), "4/5");
}

TEST(FormulaHistory, KeepsTheNewestFormulas) {
    FormulaHistory history;
    for (int i = 0; i < 150; ++i) history.Add(std::to_string(i));
    EXPECT_EQ(history.Size(), FormulaHistory::kCapacity);
    // Stepping back until nothing is left puts the oldest kept formula here. Of 0 to 149 the first
    // fifty were dropped, so 50 is the oldest of the remaining hundred.
    std::optional<std::string> oldest;
    while (auto older = history.Older("")) oldest = older;
    EXPECT_EQ(oldest, "50");
}

}  // namespace
}  // namespace nubra
