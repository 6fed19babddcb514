/*
 * Works a calculation out again line by line, sorting each tape line into one of three paths: set
 * aside into the slots or dropped, copied unchanged once the calculation has ended, or replayed. A
 * tape line holds a number and the operator keyed after it, so a number is combined with the
 * operator of the line before. For "5 +", "3 ×", "2 =" the accumulator goes 5, 8, 16 and the stop
 * position is 3. Overflow and division by zero end the calculation but keep its lines, while a
 * refusal breaks off the whole replay.
 */
#include "recalc/replay.h"

#include "decimal/decimal.h"
#include "engine/operate.h"
#include "tape/total_lines.h"

namespace nubra {
namespace {

std::string WithoutCommas(std::string_view text) {
    std::string plain;
    for (const char c : text) {
        if (c != ',') plain += c;
    }
    return plain;
}

// A division by zero anywhere inside Operate (a "-0" divisor, a CASIO percent form) is taken
// here, so it neither goes unnoticed nor stays set for the next key of the calculator.
bool TakeDivideByZeroFlag() {
    const bool set = CurrentDecimalLimits().divideByZero;
    CurrentDecimalLimits().divideByZero = false;
    return set;
}

// Serves for a single Run, which moves the result out at its end. It holds references to the tape,
// bounds and configuration, so these must outlive it.
class Replayer {
public:
    Replayer(const Tape& tape, const CalculationBounds& bounds, const CalculatorConfig& config)
        : m_tape(tape), m_bounds(bounds), m_config(config) {}

    ReplayResult Run() {
        // Drops a flag left over from earlier work, which the first Calculate would otherwise take
        // for its own.
        TakeDivideByZeroFlag();
        for (int i = m_bounds.first; i <= m_bounds.last && i < m_tape.Count(); ++i) {
            if (i < 0) continue;
            ReadLine(m_tape.Line(i));
            if (m_r.refusal != ReplayRefusal::kNone) break;
        }
        return std::move(m_r);
    }

private:
    bool Sharp() const { return m_config.makerStyle != kMakerCasio; }

    void ReadLine(const TapeLine& line) {
        // Cleared for each line, so the label survives only when the last line read was replayed
        // with a number.
        m_r.inputLabel.clear();
        // This comes before the stop check, so that settings and clears behind the end of the
        // calculation still reach their slots instead of being copied.
        if (SetAside(line)) return;
        if (m_r.stopPosition > 0) {
            m_r.output.push_back(line);
            m_r.linesAfterStop = true;
            return;
        }
        ReplayLine(line);
        if (m_r.refusal == ReplayRefusal::kNone) m_r.output.push_back(line);
    }

    // Lines that are not worked out again: notes, settings, clears, totals, date lines.
    // Returns true when the line was taken care of here.
    bool SetAside(const TapeLine& line) {
        // The kind is tested before the code, because first-run lines carry their original codes
        // and a kept total would otherwise be handled as a total of this run.
        if (line.kind == kKindRecalcInfo) return true;
        if (line.kind == kKindFirstRun) {
            m_r.slots.TakeKeptLine(line);
            return true;
        }
        switch (line.code) {
            case kCodeContinuation:
                // The marker takes a place in the output, so it counts in the stop position: with
                // it in front, an = on the second replayed line stops at 3.
                m_r.output.emplace_back("", kCodeContinuation, kKindSetting);
                m_r.continued = true;
                return true;
            case kCodeSetting:
                m_r.slots.TakeSetting(line.Text());
                return true;
            case opcode::kClear:
            case opcode::kClearAll:
                m_r.hadClear = true;
                m_r.slots.NoteClear(line.code, !Sharp());
                return true;
            case kCodeGrandTotalClear:
            case opcode::kMemoryClear:
                m_r.slots.NoteClear(line.code, !Sharp());
                return true;
            default:
                break;
        }
        // These lines are dropped; a finished calculation gets a fresh result and date line
        // afterwards.
        if (line.kind == kKindSetting || line.code == kCodeSubtotal || line.code == kCodeDateTime) {
            return true;
        }
        return SetAsideTotal(line);
    }

    bool SetAsideTotal(const TapeLine& line) {
        const bool total = IsCodeIn(
            line.code, {kCodeTotal, kCodeTotalToGrandTotal, opcode::kMemoryPlus, opcode::kMemoryMinus});
        const bool errorTotal = IsCodeIn(line.code, {kCodeErrorMarkTotal, error::kOverflow});
        if (!total && !errorTotal) return false;
        // After an earlier recalculation the total on the tape is no longer the first run's; that
        // one returns among the kept lines.
        if (!m_bounds.wasRecalculated) {
            m_r.slots.TakeTotal(line);
            if (errorTotal) m_r.errorTotal = true;
        }
        return true;
    }

    void ReplayLine(const TapeLine& line) {
        const int code = line.code;
        // A sign change works on the accumulator alone and leaves the waiting operator in place: 5
        // becomes -5, a second minus changes nothing, and zero never gets a sign.
        if (IsSignChangeCode(code)) {
            ChangeSign(code);
            return;
        }
        const std::string entry = WithoutCommas(line.Text());
        m_r.inputLabel = entry;
        if (m_previousOperator == 0) {
            FirstOperation(code, entry);
        } else if (entry.empty()) {
            OperationWithoutNumber(code);
        } else {
            OperationWithNumber(code, entry);
        }
        if (m_r.refusal != ReplayRefusal::kNone) return;
        m_previousOperator = code;
        // = and % do not count here, so the last real operator stays available for handing the
        // calculation back to the engine.
        if (IsOperator(code)) m_r.lastOperator = code;
        Settle(code);
    }

    void ChangeSign(int code) {
        std::string& a = m_r.accumulator;
        const bool negative = a.starts_with('-');
        if (code == kCodeSignMinus && !negative && !IsZeroText(a)) a.insert(0, "-");
        if (code == kCodeSignPlus && negative) a.erase(0, 1);
    }

    // In SHARP style a % on the first line gives 0 when it has a number and is refused when it has
    // none. Otherwise the number itself becomes the value, with nothing to combine it with yet.
    void FirstOperation(int code, const std::string& entry) {
        if (Sharp() && code == opcode::kPercent) {
            if (entry.empty()) {
                m_r.refusal = ReplayRefusal::kSharpPercentOnly;
                return;
            }
            m_r.accumulator = "0";
            m_result = "0";
            return;
        }
        // An empty first line (an operator pressed on a cleared display) starts from zero.
        m_r.accumulator = entry.empty() ? "0" : entry;
        m_result = m_r.accumulator;
    }

    void OperationWithoutNumber(int code) {
        const std::string a = m_r.accumulator;
        if (IsOperator(code)) {
            m_result = a;  // an operator change
            return;
        }
        // Here the line is = or % without a number, so the accumulator stands in for the operand.
        // With 5 and =, × gives 25 in both styles; ÷ gives 0.2 in SHARP style (1 ÷ 5) and 1 in
        // CASIO style (5 ÷ 5). After -, SHARP gives -5 and CASIO keeps 5.
        switch (m_previousOperator) {
            case opcode::kPlus:
            case opcode::kMinus:
                if (Sharp() && code == opcode::kPercent) {
                    m_r.refusal = ReplayRefusal::kSharpAddOnPercent;
                } else if (Sharp()) {
                    Calculate(a, opcode::kTimes, m_previousOperator == opcode::kPlus ? "1" : "-1", 0);
                } else {
                    m_result = a;
                }
                break;
            case opcode::kTimes:
                Calculate(a, opcode::kTimes, a, code);
                break;
            case opcode::kDivide:
                Calculate(Sharp() ? "1" : a, opcode::kDivide, a, code);
                break;
            default:
                break;
        }
    }

    void OperationWithNumber(int code, const std::string& entry) {
        // Only the exact text "0" is caught here; a division by zero with any other text is
        // noticed through the flag Calculate reads after Operate.
        if (m_previousOperator == opcode::kDivide && entry == "0") {
            m_result = "0";
            m_r.zeroDivide = true;
            return;
        }
        Calculate(m_r.accumulator, m_previousOperator, entry, code);
    }

    // R = x op y through the engine's Operate, in the percent form for a % line; never cut
    // for display.
    void Calculate(std::string_view x, int op, std::string_view y, int code) {
        char out[kDecimalTextCapacity];
        const int mode = code == opcode::kPercent ? opcode::kPercent : 0;
        Operate(out, sizeof out, x, false, mode, y, op, m_config);
        m_result = out;
        if (TakeDivideByZeroFlag()) m_r.zeroDivide = true;
    }

    // An error text starting with E counts as too large. Otherwise magnitudes are compared, so the
    // sign plays no part: with 8 digits 99999999 still fits and -100000000 does not.
    bool BeyondDigits(const std::string& value) const {
        if (value.starts_with('E') || value.starts_with("-E")) return true;
        const std::string nines(static_cast<std::size_t>(m_config.digits), '9');
        return CompareMagnitude(value, nines) == '>';
    }

    void Settle(int code) {
        // An overflowing result is not taken over, so the accumulator keeps the last value that
        // fitted.
        if (BeyondDigits(m_result)) {
            m_r.overflow = true;
        } else {
            m_r.accumulator = m_result;
        }
        if (m_r.Failed() || code == opcode::kEquals || code == opcode::kPercent) {
            // The line being replayed is pushed only after this, hence the + 1. The position is
            // set once, since ReadLine merely copies the lines that follow.
            m_r.stopPosition = static_cast<int>(m_r.output.size()) + 1;
        }
    }

    const Tape& m_tape;
    const CalculationBounds& m_bounds;
    const CalculatorConfig& m_config;
    ReplayResult m_r;
    std::string m_result = "0";  // R
    // 0 means that no operation has been replayed yet and sends the line to FirstOperation.
    int m_previousOperator = 0;  // P
};

}  // namespace

ReplayResult ReplayCalculation(const Tape& tape, const CalculationBounds& bounds,
                               const CalculatorConfig& config) {
    return Replayer(tape, bounds, config).Run();
}

}  // namespace nubra
