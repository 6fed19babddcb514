// Building the entry: digits, the double zero, the point, and deleting the last character.
#include <string>

#include "engine/calculator_engine.h"
#include "decimal/decimal.h"
#include "tape/operation_codes.h"

namespace nubra {
namespace {

bool HasPoint(std::string_view text) { return text.find('.') != std::string_view::npos; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The entry without its last character, as the → key shortens it.
std::string Shortened(std::string_view text) {
    const std::size_t n = text.size();
    const bool negative = n > 0 && text[0] == '-';
    if (n <= 1) return "0";
    if (n == 2) {
        if (text[1] == '.') return "0";  // "5." gives 0
        if (negative) return "-0";       // "-5" gives -0
        return std::string(text.substr(0, 1));
    }
    if (n == 3) {
        if (negative && text[2] == '.') return "-0";  // "-5." gives -0
        return std::string(text.substr(0, 2));
    }
    // A trailing point goes with the digit before it: "123." gives 12.
    return std::string(text.substr(0, text.back() == '.' ? n - 2 : n - 1));
}

}  // namespace

void CalculatorEngine::EnterCharacter(char ch) {
    if (m_reg.errorState > 0) return;
    if (!m_reg.entryMade || m_reg.lastSpecial > 0) m_reg.display = "0";
    const std::string_view display = m_reg.display;
    if (ch == '.' && HasPoint(display)) return;

    const std::size_t capacity = static_cast<std::size_t>(m_config.digits) +
                                 (display.starts_with('-') ? 1 : 0) + (HasPoint(display) ? 1 : 0);
    if (display.size() < capacity) {
        std::string entry(display);
        if (display == "0" || display == "-0") {
            if (ch == '.') {
                entry += '.';
            } else {
                entry.back() = ch;  // "0" becomes "7", "-0" becomes "-7"
            }
        } else {
            entry += ch;
        }
        SwitchGroupOff(mark::kGroupSpecial);
        DrawNumber(entry);
        m_reg.entryMade = true;
        return;
    }
    // Full: one integer digit too many is an error; digits after a point are simply not taken.
    if (!HasPoint(display) && IsDigit(ch)) {
        m_reg.errorState = error::kTooManyDigits;
        m_reg.entryMade = false;
        SetMark(mark::kError, true);
    }
}

// CE (and →) in an overflow or an entry overflow: the value shown becomes the entry.
void CalculatorEngine::ContinueAfterError() {
    const int state = m_reg.errorState;
    if (state != error::kOverflow && state != error::kTooManyDigits) return;
    SetMark(mark::kError, false);
    SwitchGroupOff(mark::kGroupSpecial);
    if (state == error::kOverflow) SetMark(mark::kEquals, true);
    DrawNumber(m_reg.display);
    m_reg.errorState = error::kNone;
    m_reg.entryMade = true;
}

// A key that works on the shown number (an operator, =, M+ and M-, √, a tax key) takes a typed
// "-0" as zero: the sign of a zero is only shown while it is being typed, never in a result,
// an operand line or a tax base. The key draws its own result afterwards.
void CalculatorEngine::TakeShownNumber() { m_reg.display = WithoutZeroSign(m_reg.display); }

void CalculatorEngine::DeleteLastCharacter() {
    if (m_reg.errorState > 0) {
        if (m_reg.errorState != error::kTooManyDigits) CheckNewCalculation(m_check);
        ContinueAfterError();
        return;
    }
    SwitchGroupOff(mark::kGroupSpecial);
    DrawNumber(Shortened(m_reg.display));
}

}  // namespace nubra
