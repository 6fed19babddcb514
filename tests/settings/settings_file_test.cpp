/*
 * Checks how typed settings are read from and written to an INI file: integers, texts and
 * booleans, each with a default and its own idea of a valid value. Most cases go through a helper
 * that stores one line in a fresh file and reads one setting back. The rest cover the declared
 * table as a whole and the path from Write through Flush to a second object. Writes stay in memory
 * until Flush, so the order of those calls matters.
 */
#include "settings/settings_file.h"

#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace nubra {
namespace {

using test::ReadTestFile;
using test::TempFolder;
using test::WriteTestFile;

// Builds a file of one section and one line and returns the settings loaded from it. The temporary
// folder object ends with this function, so later reads have to be answered from what the
// constructor took in.
SettingsFile WithLine(std::string_view section, std::string_view line) {
    TempFolder tmp;
    WriteTestFile(tmp.Path("Nubra.ini"), "[" + std::string(section) + "]\r\n" + std::string(line) + "\r\n");
    return SettingsFile(tmp.Path("Nubra.ini"));
}

// One stored text and the number Read must return for it.
struct IntCase {
    const IntSetting* setting;
    const char* stored;  // nullptr: the key is missing
    int expected;
};

TEST(SettingsFile, IntegersFallBackToTheirDefaultsOrFallbacks) {
    // A missing key and a refused value can give different results. kKenzanFontSize is 12 when
    // missing but 14 for "15"; kIntegerDigits is 56 when missing but 57 for "0" or "101". Trailing
    // letters, an empty text and a number too large for a 32-bit int are refused as well, while a
    // leading plus is accepted.
    const IntCase cases[] = {
        {&settings::kPanelDigit, "16", 14},      {&settings::kPanelDigit, "8", 8},
        {&settings::kPanelDigit, "7", 14},       {&settings::kPanelDigit, "12abc", 14},
        {&settings::kPanelDigit, "", 14},        {&settings::kPanelDigit, nullptr, 14},
        {&settings::kPanelDigit, "+10", 10},     {&settings::kPanelDigit, "99999999999", 14},
        {&settings::kDentakuType, "7", 1},       {&settings::kDentakuType, "2", 2},
        {&settings::kTaxRateSet, "3", 1},        {&settings::kKeySetType, "4", 1},
        {&settings::kKeySetType, "3", 3},        {&settings::kRoundSelecter, "5", 2},
        {&settings::kDecimalSelecter, "22", 22}, {&settings::kDecimalSelecter, "6", 999},
        {&settings::kKenzanFontSize, "15", 14},  {&settings::kKenzanFontSize, nullptr, 12},
        {&settings::kLogFontSize, "15", 12},     {&settings::kGrouping, "1", 3},
        {&settings::kGrouping, "0", 0},          {&settings::kIntegerDigits, "0", 57},
        {&settings::kIntegerDigits, "101", 57},  {&settings::kIntegerDigits, "1", 1},
        {&settings::kIntegerDigits, nullptr, 56}, {&settings::kAnswerColour, "6", 1},
        {&settings::kStartUpTop, "-40", -40},
    };
    for (const IntCase& c : cases) {
        // For a missing key the section still exists with another key in it, so the lookup fails
        // on the key and not on the section.
        const std::string line = c.stored ? std::string(c.setting->key) + "=" + c.stored : "Other=1";
        EXPECT_EQ(WithLine(c.setting->section, line).Read(*c.setting), c.expected)
            << c.setting->key << "=" << (c.stored ? c.stored : "(missing)");
    }
}

TEST(SettingsFile, TheCallerNamesTheDefaultThatDependsOnTheMakerStyle) {
    // The number given by the caller stands in both for a missing key and for a refused 1. A valid
    // stored 3 wins over it.
    EXPECT_EQ(WithLine("Value", "Other=1").Read(settings::kRoundSelecter, 999), 999);
    EXPECT_EQ(WithLine("Value", "RoundSelecter=1").Read(settings::kRoundSelecter, 999), 999);
    EXPECT_EQ(WithLine("Value", "RoundSelecter=3").Read(settings::kRoundSelecter, 999), 3);
}

struct TextCase {
    const TextSetting* setting;
    std::string stored;
    std::string expected;
};

TEST(SettingsFile, TextsAreCutAndNumberTextsChecked) {
    // Number texts come back as written, so "+.5" and "5." are not normalised. "12abc" gives "0"
    // and not its leading 12. Overlong texts are cut: kZeiritu2 to 19 characters, kKasaneAwase
    // from 40 to 29. kSkinSet takes words, as it has no number check.
    const TextCase cases[] = {
        {&settings::kZeiritu, "8%", "0.08"},
        {&settings::kZeiritu, "", "0.08"},
        {&settings::kZeiritu, "+.5", "+.5"},
        {&settings::kZeiritu, "5.", "5."},
        {&settings::kZeiritu2, "0.1.2", "0.1"},
        {&settings::kZeiritu2, "0.12345678901234567890", "0.12345678901234567"},
        {&settings::kMemory, "12abc", "0"},
        {&settings::kMemory, "\x01\xFF\x80", "0"},
        {&settings::kMemory, "-123.45", "-123.45"},
        {&settings::kKasaneAwase, std::string(40, '1'), std::string(29, '1')},
        {&settings::kSkinSet, "any text", "any text"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(WithLine(c.setting->section, std::string(c.setting->key) + "=" + c.stored).Read(*c.setting),
                  c.expected)
            << c.setting->key << "=" << c.stored;
    }
}

TEST(SettingsFile, BooleansAreAnyNonZeroInteger) {
    EXPECT_TRUE(WithLine("Value", "MemoryOn=2").Read(settings::kMemoryOn));
    EXPECT_TRUE(WithLine("Value", "MemoryOn=-1").Read(settings::kMemoryOn));
    EXPECT_FALSE(WithLine("Value", "MemoryRead=0").Read(settings::kMemoryRead));
    EXPECT_TRUE(WithLine("Value", "MemoryRead=yes").Read(settings::kMemoryRead));  // unparsable: default
    // The same word gives false here because the default of this setting is false, so "yes" is not
    // understood as true.
    EXPECT_FALSE(WithLine("Value", "MemoryOn=yes").Read(settings::kMemoryOn));
}

TEST(SettingsFile, EveryDeclaredKeyIsUniqueAndReadsItsDefaultFromAnEmptyFile) {
    // With no file behind it, each read below takes the missing-key path.
    const SettingsFile empty;
    std::set<std::pair<std::string_view, std::string_view>> seen;
    // The table is what gets checked, so a new setting is covered once it is listed there. The
    // entries are variants of pointers to different setting types, and the generic lambda picks
    // the matching Read for each.
    for (const AnySetting& any : settings::kInstanceSettings) {
        std::visit(
            [&](const auto* setting) {
                // insert reports false when the pair of section and key is already in the set. The
                // same key name in two sections is allowed.
                EXPECT_TRUE(seen.insert({setting->section, setting->key}).second) << setting->key;
                EXPECT_EQ(empty.Read(*setting), setting->defaultValue) << setting->key;
            },
            any);
    }
}

TEST(SettingsFile, FlushWritesTheWholeFileAndMissingFilesStartEmpty) {
    TempFolder tmp;
    SettingsFile settings(tmp.Path("Nubra.ini"));  // missing
    EXPECT_EQ(settings.Read(settings::kPanelDigit), 14);
    settings.Write(settings::kPanelDigit, 10);
    settings.Write(settings::kMemoryOn, true);
    settings.Write(settings::kZeiritu, "0.05");
    EXPECT_EQ(ReadTestFile(tmp.Path("Nubra.ini")), "");  // memory only until the flush
    ASSERT_TRUE(settings.Flush());
    // Sections appear in the order of their first write, with one blank line between them, and
    // true is stored as 1.
    EXPECT_EQ(ReadTestFile(tmp.Path("Nubra.ini")),
              "[Value]\r\nPanelDigit=10\r\nMemoryOn=1\r\n\r\n[Tax]\r\nZeiritu=0.05\r\n");

    // A second object has to load from disk, which shows that the values did not just survive in
    // the first one's memory.
    const SettingsFile reread(tmp.Path("Nubra.ini"));
    EXPECT_EQ(reread.Read(settings::kPanelDigit), 10);
    EXPECT_EQ(reread.Read(settings::kZeiritu), "0.05");
}

}  // namespace
}  // namespace nubra
