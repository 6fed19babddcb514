/*
 * Checks the conversion between typed percentages and stored fractional rates, then the applying
 * of two typed rates to a calculator engine, its tape and a settings file. The conversion tests
 * call the two functions directly. The apply tests share a fixture that builds a started engine
 * and a settings file in a temporary folder, pass two texts to ApplyTaxRates, and compare the
 * returned outcome with what reached the engine's configuration, the tape and the file. Texts that
 * are refused or equal to the current rates must leave the tape empty.
 */
#include "dialogs/tax_rates.h"

#include <gtest/gtest.h>

#include "engine/calculator_engine.h"
#include "settings/settings_file.h"
#include "tape/operation_codes.h"
#include "tests/support/temp_folder.h"

namespace nubra {
namespace {

using test::ReadTestFile;
using test::TempFolder;

struct ConversionCase {
    const char* typed;
    const char* rate;  // null: refused
};

TEST(TaxRateConversion, PercentToFractionIsExactAndRefusesWhatIsNoNumber) {
    // Results are compared as text, so "10" has to give exactly "0.1" and not "0.10". Signs and a
    // bare point are accepted: "-0" loses its sign and "." counts as zero.
    const ConversionCase cases[] = {
        {"8", "0.08"},       {"10", "0.1"},      {"8.5", "0.085"},   {"0.001", "0.00001"}, {"100", "1"},
        {"8.125", "0.08125"}, {"-5", "-0.05"},    {".", "0"},         {"+8", "0.08"},       {"8.", "0.08"},
        {"0", "0"},          {"-0", "0"},        {"1234567890", "12345678.9"},
        {"", nullptr},       {"abc", nullptr},   {"8%", nullptr},    {"1.2.3", nullptr},   {"-", nullptr},
        {"８", nullptr},     {"12345678901", nullptr},  // one more than the field holds
        {"9.99999999", nullptr},  // 0.0999999999: more digits than a 10-digit display holds
    };
    for (const ConversionCase& c : cases) {
        const std::optional<std::string> rate = RateOfPercent(c.typed, 10);
        if (c.rate) {
            ASSERT_TRUE(rate.has_value()) << c.typed;
            EXPECT_EQ(*rate, c.rate) << c.typed;
        } else {
            // The value_or call keeps the failure message valid when the optional is empty.
            EXPECT_FALSE(rate.has_value()) << c.typed << " gave " << rate.value_or("");
        }
    }
}

TEST(TaxRateConversion, FractionShowsAsPercent) {
    EXPECT_EQ(PercentOfRate("0.08"), "8");
    EXPECT_EQ(PercentOfRate("0.1"), "10");
    EXPECT_EQ(PercentOfRate("0.08125"), "8.125");
    EXPECT_EQ(PercentOfRate("-0.05"), "-5");
    EXPECT_EQ(PercentOfRate("0"), "0");
}

class TaxRateApplyTest : public ::testing::Test {
protected:
    // The tests expect a tape count of 0 until a rate changes, so the automatic date is switched
    // off before startup is finished.
    TaxRateApplyTest() {
        engine.SetAutoDate(false);
        engine.SetDigits(12);
        engine.FinishStartup();
    }
    // An empty tape has no last line to read, so it gives an empty string.
    std::string LastLine() const {
        const Tape& tape = engine.GetTape();
        return tape.Count() ? std::string(tape.Line(tape.LastIndex()).Text()) : std::string();
    }
    int SettingLines() const {
        int count = 0;
        for (int i = 0; i < engine.GetTape().Count(); ++i)
            if (std::string_view(engine.GetTape().Line(i).Text()).starts_with("税:")) ++count;
        return count;
    }

    // Members are built in declaration order: the folder must exist before path is derived from
    // it, and path before settings opens it.
    TempFolder tmp;
    const std::string path = tmp.Path("Nubra.ini");
    SettingsFile settings{path};
    CalculatorEngine engine;
};

TEST_F(TaxRateApplyTest, OneChangedRateIsStoredWrittenOnTheTapeAndFlushed) {
    const TaxRateOutcome outcome = ApplyTaxRates(" 10 ", "10", engine, settings);
    EXPECT_EQ(outcome.invalidField, 0);
    EXPECT_EQ(outcome.percent1, "10");  // trimmed, written back into the field
    EXPECT_TRUE(outcome.changed1);
    EXPECT_FALSE(outcome.changed2);
    EXPECT_EQ(outcome.message, "税率1: 更新しました。\r\n税率2: 変更ありません。");
    // The engine starts with 0.08 and 0.1, so typing 10 and 10 changes the first rate only.
    EXPECT_EQ(engine.Config().taxRate1, "0.1");
    EXPECT_EQ(engine.Config().taxRate2, "0.1");
    EXPECT_EQ(LastLine(), "税:10% 2:10% >>");
    // A second SettingsFile on the same path shares no memory with the fixture's one, so the value
    // it reads must have come through the file.
    const SettingsFile stored(path);
    EXPECT_EQ(stored.Read(settings::kZeiritu), "0.1");
    EXPECT_NE(ReadTestFile(path).find("Zeiritu=0.1"), std::string::npos);
}

TEST_F(TaxRateApplyTest, TheSameValuesChangeNothing) {
    const TaxRateOutcome outcome = ApplyTaxRates("8", "10", engine, settings);
    EXPECT_EQ(outcome.message, "税率1: 変更ありません。\r\n税率2: 変更ありません。");
    EXPECT_EQ(engine.GetTape().Count(), 0);
    EXPECT_TRUE(ReadTestFile(path).empty());  // not flushed
}

// The second call changes both rates, yet the tape keeps one line for the pair: the line for 5% is
// replaced, not followed by another.
TEST_F(TaxRateApplyTest, ASeriesOfChangesLeavesOnlyTheLastSettingLine) {
    ApplyTaxRates("5", "10", engine, settings);
    ApplyTaxRates("6", "12", engine, settings);
    EXPECT_EQ(SettingLines(), 1);
    EXPECT_EQ(LastLine(), "税:6% 2:12% >>");
}

TEST_F(TaxRateApplyTest, AnInvalidTextNamesTheFirstBadFieldAndStoresNothing) {
    // In the first case both texts are bad and field 1 is reported. The cases share one engine,
    // which works because a refused pair leaves nothing behind for the next.
    struct Case {
        const char* first;
        const char* second;
        int field;
    } cases[] = {{"8%", "x", 1}, {"8", "", 2}, {"", "10", 1}, {"8", "1.0.0", 2}};
    for (const Case& c : cases) {
        const TaxRateOutcome outcome = ApplyTaxRates(c.first, c.second, engine, settings);
        EXPECT_EQ(outcome.invalidField, c.field) << c.first << "/" << c.second;
        EXPECT_EQ(outcome.message, "税率" + std::to_string(c.field) + "の数値が正しくありません。");
    }
    EXPECT_EQ(engine.Config().taxRate1, "0.08");
    EXPECT_EQ(engine.Config().taxRate2, "0.1");
    EXPECT_EQ(engine.GetTape().Count(), 0);
}

// 1000 at 8% shows 1080. Raising the second rate to 20 leaves that alone, while raising the first
// to 10 recalculates the view to 1100 without another key press.
TEST_F(TaxRateApplyTest, TheShownTaxViewFollowsTheActiveRate) {
    for (char c : std::string("1000")) engine.EnterCharacter(c);
    engine.Dispatch(opcode::kTaxIncluded);
    EXPECT_EQ(std::string(engine.Registers().display.View()), "1080");
    ApplyTaxRates("8", "20", engine, settings);  // not the active rate: the view stays
    EXPECT_EQ(std::string(engine.Registers().display.View()), "1080");
    ApplyTaxRates("10", "20", engine, settings);
    EXPECT_EQ(std::string(engine.Registers().display.View()), "1100");
}

}  // namespace
}  // namespace nubra
