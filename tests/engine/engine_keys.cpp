/*
 * Turns readable key text into operation codes, feeds them to a calculator engine and reads back
 * what the engine left. KeyCodes() splits the text at spaces and maps each token by name, as a raw
 * number after #, or character by character. Press() dispatches the codes in order to the engine
 * its harness holds, so successive calls continue the same calculation. LitMarks() and Lines()
 * then collect the lit marks and the tape as plain vectors that tests can compare.
 */
#include "tests/engine/engine_keys.h"

#include <cctype>
#include <map>
#include <stdexcept>

#include "tape/operation_codes.h"

namespace nubra::test {
namespace {

const std::map<std::string, int>& NamedKeys() {
    static const std::map<std::string, int> names = {
        {"00", opcode::kDoubleZero},
        {"+", opcode::kPlus},
        {"-", opcode::kMinus},
        {"*", opcode::kTimes},
        {"/", opcode::kDivide},
        {"=", opcode::kEquals},
        {"%", opcode::kPercent},
        {"sqrt", opcode::kRoot},
        {"pm", opcode::kSignChange},
        {"ce", opcode::kClearEntry},
        {"c", opcode::kClear},
        {"ca", opcode::kClearAll},
        {"bs", opcode::kDeleteLast},
        {"mc", opcode::kMemoryClear},
        {"mr", opcode::kMemoryRecall},
        {"m+", opcode::kMemoryPlus},
        {"m-", opcode::kMemoryMinus},
        {"gt", opcode::kGrandTotal},
        {"taxin", opcode::kTaxIncluded},
        {"taxout", opcode::kTaxExcluded},
        {"taxswitch", opcode::kTaxRateSwitch},
    };
    return names;
}

// Expects a digit or a point, which KeyCodes() checks first. The codes for 1 to 9 must be
// consecutive: '7' gives kDigit1 + 6. Zero has its own branch because '0' - '1' would give kDigit1
// - 1.
int CharacterCode(char c) {
    if (c == '.') return opcode::kPoint;
    if (c == '0') return opcode::kDigit0;
    return opcode::kDigit1 + (c - '1');
}

}  // namespace

std::vector<int> KeyCodes(std::string_view keys) {
    std::vector<int> codes;
    std::size_t pos = 0;
    while (pos < keys.size()) {
        // find() returns npos after the last space, so the cap makes the last token end at the end
        // of the text.
        const std::size_t end = std::min(keys.find(' ', pos), keys.size());
        const std::string token(keys.substr(pos, end - pos));
        pos = end + 1;
        if (token.empty()) continue;
        // Names are tried before single characters, which makes "00" one key while "000" becomes
        // three zero keys.
        if (const auto named = NamedKeys().find(token); named != NamedKeys().end()) {
            codes.push_back(named->second);
        } else if (token[0] == '#') {
            codes.push_back(std::stoi(token.substr(1)));
        } else {
            for (char c : token) {
                // The cast is needed because isdigit() is undefined for negative char values.
                if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') {
                    throw std::invalid_argument("unknown key token: " + token);
                }
                codes.push_back(CharacterCode(c));
            }
        }
    }
    return codes;
}

// tm counts years from 1900 and months from 0, so this is 2024/03/05 07:08:09.
std::tm FixedTime() {
    std::tm time{};
    time.tm_year = 2024 - 1900;
    time.tm_mon = 2;
    time.tm_mday = 5;
    time.tm_hour = 7;
    time.tm_min = 8;
    time.tm_sec = 9;
    return time;
}

EngineHarness::EngineHarness(int makerStyle, int roundMode, int decimalMode, int digits) {
    engine.SetAutoDate(false);
    engine.SetClock(FixedTime);
    engine.SetMakerStyle(makerStyle);
    engine.SetRoundMode(roundMode == kMakerDefault ? DefaultRoundMode(makerStyle) : roundMode);
    engine.SetDecimalMode(decimalMode == kMakerDefault ? DefaultDecimalMode(makerStyle)
                                                       : decimalMode);
    engine.SetDigits(digits);
    // Comes after the setters, so that startup finishes with the chosen settings in place.
    engine.FinishStartup();
}

void EngineHarness::Press(std::string_view keys) {
    // The whole text is converted before the first dispatch, so an unknown token throws without
    // any key having reached the engine.
    for (int code : KeyCodes(keys)) engine.Dispatch(code);
}

std::vector<int> EngineHarness::LitMarks() const {
    std::vector<int> lit;
    // Walks the codes upwards, so expected lists must be in ascending order.
    for (int code = 0; code < mark::kCount; ++code) {
        if (Lit(code)) lit.push_back(code);
    }
    return lit;
}

std::vector<std::string> EngineHarness::Lines() const {
    std::vector<std::string> lines;
    const Tape& tape = engine.GetTape();
    for (int i = 1; i < tape.Count(); ++i) {
        const TapeLine& line = tape.Line(i);
        lines.push_back(std::string(line.Text()) + "|" + std::to_string(line.code));
    }
    return lines;
}

}  // namespace nubra::test
