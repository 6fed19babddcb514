// Construction, the key dispatch and the end of start-up.
#include <ctime>

#include "engine/calculator_engine.h"
#include "tape/operation_codes.h"

namespace nubra {
namespace {

// Stands in when nobody draws: every call of the base listener does nothing.
EngineListener& SilentListener() {
    static EngineListener silent;
    return silent;
}

std::tm LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

bool IsWindowKey(int code) {
    return code == opcode::kTapeWindow ||
           (code >= opcode::kKeyAssignWindow && code <= opcode::kFormulaWindow);
}

bool IsDigitKey(int code) { return code >= opcode::kDigit1 && code <= opcode::kDigit0; }

char DigitOf(int code) {
    return code == opcode::kDigit0 ? '0' : static_cast<char>('1' + (code - opcode::kDigit1));
}

}  // namespace

CalculatorEngine::CalculatorEngine(EngineListener* listener)
    : m_clock(LocalTimeNow),
      m_listener(listener != nullptr ? listener : &SilentListener()),
      m_lineHost(*this),
      m_lineWriter(m_tape, m_check, m_lineHost) {}

void CalculatorEngine::SetListener(EngineListener* listener) {
    m_listener = listener != nullptr ? listener : &SilentListener();
}

void CalculatorEngine::SetClock(std::function<std::tm()> clock) {
    m_clock = clock ? std::move(clock) : std::function<std::tm()>(LocalTimeNow);
}

void CalculatorEngine::FinishStartup() { m_initialised = true; }

void CalculatorEngine::Dispatch(int code) {
    const bool known = IsWindowKey(code) || IsDigitKey(code) || code == opcode::kDoubleZero ||
                       (code >= opcode::kPercent && code <= opcode::kPoint) ||
                       code == opcode::kClearAllSecond || code == opcode::kTaxRateSwitch ||
                       code == opcode::kEquals;
    if (!known) return;
    const unsigned tapeRevision = m_tape.Revision();
    m_listener->KeyFacePressed(code);
    if (IsWindowKey(code)) {
        m_listener->WindowKeyPressed(code);
        return;
    }
    if (IsDigitKey(code)) {
        EnterCharacter(DigitOf(code));
    } else {
        switch (code) {
            case opcode::kDoubleZero:
                EnterCharacter('0');
                EnterCharacter('0');
                break;
            case opcode::kPoint:
                EnterCharacter('.');
                break;
            case opcode::kPercent:
            case opcode::kPlus:
            case opcode::kMinus:
            case opcode::kTimes:
            case opcode::kDivide:
            case opcode::kEquals:
                OperatorKey(code);
                break;
            case opcode::kClearEntry:
                ClearKey(opcode::kClearEntry);
                break;
            case opcode::kClear:
            case opcode::kClearSecond:
                ClearKey(opcode::kClear);
                break;
            case opcode::kClearAll:
            case opcode::kClearAllSecond:
                ClearKey(opcode::kClearAll);
                break;
            case opcode::kMemoryClear:
                MemoryClear();
                break;
            case opcode::kMemoryRecall:
                MemoryRecall();
                break;
            case opcode::kMemoryPlus:
            case opcode::kMemoryMinus:
                MemoryPlusMinus(code);
                break;
            case opcode::kRoot:
                SquareRoot();
                break;
            case opcode::kTaxIncluded:
            case opcode::kTaxExcluded:
                TaxKey(code);
                break;
            case opcode::kDeleteLast:
                DeleteLastCharacter();
                break;
            case opcode::kSignChange:
                ChangeSign();
                break;
            case opcode::kGrandTotal:
                GrandTotalKey();
                break;
            case opcode::kTaxRateSwitch:
                SwitchTaxRate();
                break;
            default:
                break;
        }
    }
    // Whatever lines the key wrote, an open tape window shows them once the key is done.
    if (m_tape.Revision() != tapeRevision) RefreshTape();
    m_listener->EnlargedDisplayRefreshRequested();
    ReturnFocus();
}

}  // namespace nubra
