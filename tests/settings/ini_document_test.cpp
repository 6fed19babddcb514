/*
 * Checks that an INI text can be parsed, edited by section and key, and written back with nothing
 * else disturbed. The tests go from Parse through SetValue or RemoveKey to Serialize and compare
 * the complete text, so a stray change to a comment, blank line or unknown key shows up. Where
 * stored values matter, the output is parsed again and read with Value. Each test builds its own
 * documents and shares just the constant sample text.
 */
#include "settings/ini_document.h"

#include <gtest/gtest.h>

namespace nubra {
namespace {

// Holds what a careless rewrite would lose: a comment ahead of the first section, blanks around an
// equals sign and at a line's end, and blank lines after the sections.
constexpr std::string_view kStored =
    "; written by hand\r\n"
    "[View]\r\n"
    "KeyPanelOn=0\r\n"
    "Unknown = kept as it is \r\n"
    "\r\n"
    "[Value]\r\n"
    "PanelDigit=12\r\n"
    "Memory=123.5\r\n"
    "\r\n";

TEST(IniDocument, UntouchedTextRoundTripsByteForByte) {
    EXPECT_EQ(IniDocument::Parse(kStored).Serialize(), kStored);
    EXPECT_EQ(IniDocument::Parse("").Serialize(), "");
    // Lines end in CR LF when written, whatever they ended in when read.
    EXPECT_EQ(IniDocument::Parse("[A]\nk=1\rj=2").Serialize(), "[A]\r\nk=1\r\nj=2\r\n");
}

TEST(IniDocument, ReadsIgnoringCaseAndBlanksFirstKeyWins) {
    // The lower-case section and the mixed-case key must still match, the blanks around 9 are
    // trimmed, and the later PanelDigit=10 loses to the first.
    const IniDocument ini = IniDocument::Parse("[value]\r\n  panelDIGIT =  9 \r\nPanelDigit=10\r\n;Memory=5\r\n");
    EXPECT_EQ(ini.Value("Value", "PanelDigit"), "9");
    EXPECT_EQ(ini.Value("Value", "Memory"), std::nullopt);  // a comment is no key
    EXPECT_EQ(ini.Value("View", "PanelDigit"), std::nullopt);
    EXPECT_TRUE(ini.HasSection("VALUE"));
}

TEST(IniDocument, SettingAValueChangesOnlyItsLine) {
    IniDocument ini = IniDocument::Parse(kStored);
    ini.SetValue("Value", "PanelDigit", "14");
    std::string expected(kStored);
    // Old and new text are both 13 characters long, so the rest of the expected text stays in
    // place.
    expected.replace(expected.find("PanelDigit=12"), 13, "PanelDigit=14");
    EXPECT_EQ(ini.Serialize(), expected);
}

TEST(IniDocument, NewKeysGoToTheEndOfTheirSectionAndNewSectionsToTheEnd) {
    IniDocument ini = IniDocument::Parse(kStored);
    ini.SetValue("View", "FrontSideOn", "1");
    ini.SetValue("Tax", "Zeiritu", "0.08");
    // FrontSideOn goes in ahead of the blank line that closes [View]. The sample already ends in a
    // blank line, so [Tax] gets no second one.
    EXPECT_EQ(ini.Serialize(),
              "; written by hand\r\n[View]\r\nKeyPanelOn=0\r\nUnknown = kept as it is \r\nFrontSideOn=1\r\n\r\n"
              "[Value]\r\nPanelDigit=12\r\nMemory=123.5\r\n\r\n"
              "[Tax]\r\nZeiritu=0.08\r\n");

    // From nothing, the first section starts without a blank line, and one is put in before the
    // second.
    IniDocument empty;
    empty.SetValue("View", "KeyPanelOn", "0");
    empty.SetValue("Value", "Memory", "0");
    EXPECT_EQ(empty.Serialize(), "[View]\r\nKeyPanelOn=0\r\n\r\n[Value]\r\nMemory=0\r\n");
}

TEST(IniDocument, RemovingAKeyRemovesItsLineOnly) {
    IniDocument ini = IniDocument::Parse(kStored);
    EXPECT_TRUE(ini.RemoveKey("value", "memory"));
    // The key went with the call above, whose lower-case names meant the same entry. A missing key
    // and a missing section both return false.
    EXPECT_FALSE(ini.RemoveKey("Value", "Memory"));
    EXPECT_FALSE(ini.RemoveKey("Nowhere", "Memory"));
    std::string expected(kStored);
    // 12 characters of text plus CR LF make 14, so no empty line is left behind.
    expected.erase(expected.find("Memory=123.5\r\n"), 14);
    EXPECT_EQ(ini.Serialize(), expected);
}

TEST(IniDocument, AValueCannotSmuggleInALineOrSection) {
    IniDocument ini;
    ini.SetValue("Skin", "SET_", "title\r\n[Value]\r\nPanelDigit=8");
    const IniDocument reread = IniDocument::Parse(ini.Serialize());
    EXPECT_FALSE(reread.HasSection("Value"));
    // CR and LF each turn into one blank, hence the two blanks, and the would-be header stays
    // inside the value.
    EXPECT_EQ(reread.Value("Skin", "SET_"), "title  [Value]  PanelDigit=8");
}

TEST(IniDocument, ShiftJisValuesKeepTheirBytes) {
    // "ソ" ends in 0x5C and "ー" in 0x5B: trail bytes that look like ASCII.
    const std::string value = "\x83\x5C\x81\x5B]";
    IniDocument ini;
    ini.SetValue("Skin", "PNL_", value);
    // The value also ends in a real closing bracket. Writing and rereading must treat none of
    // these bytes as an escape or as the end of a section.
    EXPECT_EQ(IniDocument::Parse(ini.Serialize()).Value("Skin", "PNL_"), value);
}

}  // namespace
}  // namespace nubra
