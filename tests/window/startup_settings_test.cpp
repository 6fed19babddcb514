// The program started from stored settings, one table of settings files: every key of the
// settings file with each of its valid values and one invalid value, and combinations that
// once crashed or interact (CASIO with every round and decimal mode, mini size with key
// navigation, a kept memory). Each start builds the real program state and calculator window
// from the file, shows it, types a key, reads the painted LCD and closes through the exit
// steps; what the program read must come back unchanged from the file it wrote.
#include <QGuiApplication>
#include <QScreen>
#include <fstream>
#include <map>
#include <sstream>
#include <variant>

#include "display/key_face_layout.h"
#include "decimal/calculator_config.h"
#include "tape/operation_codes.h"
#include "decimal/selectors.h"
#include "settings/settings_file.h"
#include "settings/settings_schema.h"
#include "window_fixture.h"

namespace nubra::testing {
namespace {

struct StoredValue {
    std::string section;
    std::string key;
    std::string value;
};

struct StartupCase {
    std::string name;
    std::vector<StoredValue> stored;
};

// The case's name, which is also its test name.
void PrintTo(const StartupCase& c, std::ostream* os) { *os << c.name; }

std::string NameOf(std::string text) {
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return text;
}

std::string ValueName(const std::string& value) {
    if (value.empty()) return "Empty";
    if (value.size() > 12) return "Long";
    return NameOf(value);
}

// The values a key is tried with: the valid ones its rule names (or typical ones), then one
// it must refuse (the last of the list).
std::vector<std::string> TriedValues(const IntSetting& setting) {
    std::vector<std::string> values;
    const IntRule& rule = setting.rule;
    if (!rule.allowed.empty()) {
        for (int value : rule.allowed) values.push_back(std::to_string(value));
        values.push_back("31337");
    } else if (rule.low != INT_MIN || rule.high != INT_MAX) {
        values = {std::to_string(rule.low), std::to_string(rule.high), std::to_string(rule.high + 1)};
    } else {
        values = {"0", "-5000", "2147483647", "12abc"};
        if (setting.defaultValue != 0) values.insert(values.begin(), std::to_string(setting.defaultValue));
    }
    return values;
}

std::vector<std::string> TriedValues(const BoolSetting&) { return {"0", "1", "yes"}; }

std::vector<std::string> TriedValues(const TextSetting& setting) {
    if (setting.rule.numberText) return {"0", "-123.45", "99999999999999", "1e5"};
    return {"", "41", std::string(300, 'x')};
}

std::vector<StartupCase> EveryKeyEveryValue() {
    std::vector<StartupCase> cases;
    for (const AnySetting& any : settings::kInstanceSettings) {
        std::visit(
            [&](const auto* setting) {
                for (const std::string& value : TriedValues(*setting)) {
                    cases.push_back({NameOf(std::string(setting->key)) + "_" + ValueName(value),
                                     {{std::string(setting->section), std::string(setting->key), value}}});
                }
            },
            any);
    }
    return cases;
}

std::vector<StartupCase> Combinations() {
    std::vector<StartupCase> cases;
    for (int round : settings::kRoundModes) {
        for (int decimal : settings::kDecimalModes) {
            cases.push_back({"Casio_Round" + std::to_string(round) + "_Decimal" + std::to_string(decimal),
                             {{"Value", "DentakuType", "2"},
                              {"Value", "RoundSelecter", std::to_string(round)},
                              {"Value", "DecimalSelecter", std::to_string(decimal)}}});
        }
    }
    cases.push_back({"MiniSizeWithKeyNavigation", {{"View", "KeyPanelOn", "1"}, {"Value", "KeyNaviOn", "1"}}});
    cases.push_back({"CasioMiniSizeWithKeyNavigation",
                     {{"Value", "DentakuType", "2"}, {"View", "KeyPanelOn", "1"}, {"Value", "KeyNaviOn", "1"}}});
    cases.push_back({"MemoryKeptWithAValue",
                     {{"Value", "MemoryRead", "1"}, {"Value", "MemoryOn", "1"}, {"Value", "Memory", "-123.45"}}});
    cases.push_back({"CasioMemoryKeptWithAValue",
                     {{"Value", "DentakuType", "2"}, {"Value", "MemoryRead", "1"}, {"Value", "MemoryOn", "1"},
                      {"Value", "Memory", "9876"}}});
    cases.push_back({"CasioLegacyPercentTypeAndSecondTaxRate",
                     {{"Value", "DentakuType", "2"}, {"Value", "PerType", "2"}, {"Value", "TaxRateSet", "2"}}});
    return cases;
}

std::vector<StartupCase> AllCases() {
    std::vector<StartupCase> cases = EveryKeyEveryValue();
    for (StartupCase& combination : Combinations()) cases.push_back(std::move(combination));
    return cases;
}

void WriteSettingsFile(const std::string& path, const std::vector<StoredValue>& stored) {
    std::map<std::string, std::vector<const StoredValue*>> sections;
    for (const StoredValue& value : stored) sections[value.section].push_back(&value);
    std::ofstream out(path, std::ios::binary);
    for (const auto& [section, values] : sections) {
        out << "[" << section << "]\r\n";
        for (const StoredValue* value : values) out << value->key << "=" << value->value << "\r\n";
    }
}

// A key's value as the program reads it, as text, whatever its type.
std::string ReadAsText(const SettingsFile& file, const AnySetting& any) {
    return std::visit(
        [&](const auto* setting) {
            std::ostringstream text;
            text << file.Read(*setting);
            return text.str();
        },
        any);
}

// Keys the exit steps write from the running program rather than from what was read: the
// window position, the open-window list, the memory as it is now, the legacy percent type
// (dropped), and the round and decimal selectors, which the engine keeps to its maker style.
bool WrittenFromTheRun(std::string_view key) {
    for (std::string_view written :
         {"StartUpTop", "StartUpLeft", "KasaneAwase", "Memory", "MemoryOn", "PerType", "RoundSelecter",
          "DecimalSelecter", "DentakuType"}) {
        if (key == written) return true;
    }
    return false;
}

class StartupFromStoredSettings : public WindowTest, public ::testing::WithParamInterface<StartupCase> {
protected:
    std::string SettingsPath() const { return m_paths->Get(PathKind::SettingsFile, true); }
};

TEST_P(StartupFromStoredSettings, ShowsTheCalculatorTakesAKeyAndWritesBackWhatItRead) {
    WriteSettingsFile(SettingsPath(), GetParam().stored);
    const SettingsFile before(SettingsPath());

    Open();
    ASSERT_TRUE(window->isVisible());
    QTest::keyClick(window.get(), Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(window->State().Engine().Registers().display, "7");
    EXPECT_EQ(ReadNumber(), "7");

    const int makerStyle = window->State().Engine().Config().makerStyle;
    state->RunExitSteps();
    window.reset();
    state.reset();

    const SettingsFile after(SettingsPath());
    for (const AnySetting& any : settings::kInstanceSettings) {
        const std::string key = std::visit([](const auto* setting) { return std::string(setting->key); }, any);
        if (WrittenFromTheRun(key)) continue;
        EXPECT_EQ(ReadAsText(after, any), ReadAsText(before, any)) << key;
    }
    EXPECT_EQ(after.Read(settings::kDentakuType), makerStyle);
    EXPECT_FALSE(after.Has(settings::kPerType));
}

INSTANTIATE_TEST_SUITE_P(EveryStoredSetting, StartupFromStoredSettings, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<StartupCase>& param) { return param.param.name; });

// A stored memory starts as the memory only when the calculator could have saved it; F10
// recalls it onto the LCD.
struct StoredMemoryCase {
    const char* name;
    const char* digits;
    const char* stored;
    const char* recalled;  // as the LCD shows it
};

void PrintTo(const StoredMemoryCase& c, std::ostream* os) { *os << c.name; }

class StoredMemory : public WindowTest, public ::testing::WithParamInterface<StoredMemoryCase> {};

TEST_P(StoredMemory, StartsAsTheMemoryOnlyWhenItFitsTheDigits) {
    WriteSettingsFile(m_paths->Get(PathKind::SettingsFile, true),
                      {{"Value", "MemoryOn", "1"}, {"Value", "MemoryRead", "1"},
                       {"Value", "PanelDigit", GetParam().digits}, {"Value", "Memory", GetParam().stored}});
    Open();
    QTest::keyClick(window.get(), Qt::Key_F10);
    EXPECT_EQ(ReadNumber(), GetParam().recalled);
    EXPECT_EQ(window->State().Engine().Registers().memoryPresent, std::string_view(GetParam().recalled) != "0");
}

const StoredMemoryCase kStoredMemories[] = {
    {"TooManyDigits", "14", "1234567890123456789", "0"},
    {"SignWithTooManyDigits", "14", "-9999999999999999999", "0"},
    {"FifteenDigitsAtFourteen", "14", "100000000000000", "0"},
    {"NineDigitsAtEight", "8", "123456789", "0"},
    {"Garbage", "14", "12,5", "0"},
    {"Valid", "14", "-98765432109876", "-98765432109876"},
    {"ValidAtEight", "8", "12345678", "12345678"},
};
INSTANTIATE_TEST_SUITE_P(Table, StoredMemory, ::testing::ValuesIn(kStoredMemories),
                         [](const ::testing::TestParamInfo<StoredMemoryCase>& param) { return param.param.name; });

// Where the calculator first appears on the offscreen platform's one screen.
class StartPosition : public WindowTest {
protected:
    QPoint Centred() const {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize size = window->size();
        return {area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2};
    }
    void Store(std::vector<StoredValue> values) { WriteSettingsFile(m_paths->Get(PathKind::SettingsFile, true), values); }
};

TEST_F(StartPosition, CentredWhenPositionsAreNotRemembered) {
    Store({{"StartUp", "StartUpEndOn", "0"}, {"StartUp", "StartUpLeft", "7"}, {"StartUp", "StartUpTop", "9"}});
    Open();
    EXPECT_EQ(window->pos(), Centred());
}

TEST_F(StartPosition, ACentredChild) {
    Store({{"StartUp", "StartUpLeft", "7"}, {"StartUp", "StartUpTop", "9"}});
    Open(false);
    EXPECT_EQ(window->pos(), Centred());
}

TEST_F(StartPosition, AVisibleRememberedPositionIsKeptALostOneBroughtBack) {
    Store({{"StartUp", "StartUpLeft", "40"}, {"StartUp", "StartUpTop", "30"}});
    Open();
    EXPECT_EQ(window->pos(), QPoint(40, 30));
    state->RunExitSteps();
    window.reset();
    state.reset();

    Store({{"StartUp", "StartUpLeft", "-5000"}, {"StartUp", "StartUpTop", "30"}});
    Open();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.intersects(window->frameGeometry())) << window->pos().x() << "," << window->pos().y();
    EXPECT_EQ(window->pos(), QPoint(area.left(), 30));
}

// The maker style read back is the one stored, and the window shows its keys and defaults.
class CasioStart : public WindowTest {
protected:
    void StoreCasio(const std::string& path) {
        WriteSettingsFile(path, {{"Value", "DentakuType", "2"}, {"Value", "PanelDigit", "12"}});
    }
};

TEST_F(CasioStart, ShowsTheCasioCalculatorAndKeepsItsSettingsThroughAnExit) {
    StoreCasio(m_paths->Get(PathKind::SettingsFile, true));
    // The standard skin draws both makers' C alike: mark the CASIO row's C cell to tell them apart.
    const std::string sheetFile = m_paths->Get(PathKind::DefaultSkinFolder) + std::string(skin::kButtonUpFile);
    QImage sheet(QString::fromStdString(sheetFile));
    const auto casioC = keypad::KeyFace(opcode::kClear, kMakerCasio);
    ASSERT_TRUE(casioC.has_value());
    const QRect cell(casioC->x, casioC->y, casioC->width, casioC->height);
    sheet = sheet.convertToFormat(QImage::Format_RGB32);
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) sheet.setPixel(x, y, qRgb(0, 128, 0));
    ASSERT_TRUE(sheet.save(QString::fromStdString(sheetFile), "BMP"));
    Open();
    const CalculatorConfig& config = window->State().Engine().Config();
    EXPECT_EQ(config.makerStyle, kMakerCasio);
    EXPECT_EQ(config.roundMode, DefaultRoundMode(kMakerCasio));
    EXPECT_EQ(config.decimalMode, DefaultDecimalMode(kMakerCasio));
    EXPECT_EQ(config.digits, 12);
    // The C key shows the face of the CASIO row.
    const QImage shown = Image("btC")->Picture();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2), qRgb(0, 128, 0));

    state->RunExitSteps();
    window.reset();
    state.reset();
    const SettingsFile after(m_paths->Get(PathKind::SettingsFile, true));
    EXPECT_EQ(after.Read(settings::kDentakuType), kMakerCasio);
    EXPECT_EQ(after.Read(settings::kRoundSelecter, 0), DefaultRoundMode(kMakerCasio));
    EXPECT_EQ(after.Read(settings::kDecimalSelecter, 0), DefaultDecimalMode(kMakerCasio));
    EXPECT_EQ(after.Read(settings::kPanelDigit), 12);
}

// A child starts on the main settings, copies them into its own PID<pid>.ini and runs on the
// copy; its files are gone after its exit and the main file is untouched.
TEST_F(CasioStart, AChildInstanceStartsAsCasioOnItsOwnCopy) {
    const std::string mainFile = m_paths->Get(PathKind::SettingsFile, true);
    StoreCasio(mainFile);
    Open(false);
    EXPECT_EQ(window->State().Engine().Config().makerStyle, kMakerCasio);
    const std::string childFile = m_paths->Get(PathKind::SettingsFile);
    ASSERT_NE(childFile, mainFile);
    EXPECT_EQ(SettingsFile(childFile).Read(settings::kDentakuType), kMakerCasio);
    QTest::keyClick(window.get(), Qt::Key_3, Qt::KeypadModifier);
    EXPECT_EQ(ReadNumber(), "3");

    state->RunExitSteps();
    window.reset();
    state.reset();
    EXPECT_FALSE(std::ifstream(childFile).good());
    EXPECT_EQ(SettingsFile(mainFile).Read(settings::kDentakuType), kMakerCasio);
    EXPECT_EQ(SettingsFile(mainFile).Read(settings::kPanelDigit), 12);
}

}  // namespace
}  // namespace nubra::testing
