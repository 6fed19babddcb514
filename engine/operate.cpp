#include "engine/operate.h"

#include <cstring>

#include "decimal/decimal.h"
#include "decimal/number_format.h"
#include "tape/operation_codes.h"

namespace nubra {
namespace {

enum class Arithmetic { Add, Subtract, Multiply, Divide, None };

Arithmetic ArithmeticOf(int op) {
    switch (op) {
        case opcode::kPlus:
        case opcode::kCharPlus:
            return Arithmetic::Add;
        case opcode::kMinus:
        case opcode::kCharMinus:
            return Arithmetic::Subtract;
        case opcode::kTimes:
        case opcode::kCharTimes:
            return Arithmetic::Multiply;
        case opcode::kDivide:
        case opcode::kCharDivide:
            return Arithmetic::Divide;
        default:
            return Arithmetic::None;
    }
}

void PlainOperation(char* out, std::size_t capacity, std::string_view x, std::string_view y,
                    Arithmetic arithmetic, int digits) {
    switch (arithmetic) {
        case Arithmetic::Add:
            DecimalAdd(out, capacity, x, y, digits);
            break;
        case Arithmetic::Subtract:
            DecimalSub(out, capacity, x, y, digits);
            break;
        case Arithmetic::Multiply:
            DecimalMul(out, capacity, x, y);
            break;
        case Arithmetic::Divide:
            DecimalDiv(out, capacity, x, y);
            break;
        case Arithmetic::None:
            if (capacity > 1) std::memcpy(out, "0", 2);
            break;
    }
}

// One fitted inner step of a percent form.
class PercentSteps {
public:
    explicit PercentSteps(const CalculatorConfig& config) : m_config(config) {}

    std::string_view Step(std::string_view x, int op, std::string_view y) {
        char* target = m_useFirst ? m_first : m_second;
        m_useFirst = !m_useFirst;
        Operate(target, kDecimalTextCapacity, x, true, opcode::kModeInner, y, op, m_config);
        return target;
    }

private:
    const CalculatorConfig& m_config;
    // Two buffers alternate, so a step may read the result of the step before it.
    char m_first[kDecimalTextCapacity] = {};
    char m_second[kDecimalTextCapacity] = {};
    bool m_useFirst = true;
};

void DivisionByZero(char* out, std::size_t capacity) {
    if (capacity > 1) std::memcpy(out, "0", 2);
    CurrentDecimalLimits().divideByZero = true;
}

void CopyResult(char* out, std::size_t capacity, std::string_view result) {
    if (capacity == 0) return;
    const std::size_t n = result.size() < capacity ? result.size() : capacity - 1;
    std::memmove(out, result.data(), n);
    out[n] = '\0';
}

// x is the accumulator side, y the percentage entered.
void PercentForm(char* out, std::size_t capacity, std::string_view x, std::string_view y,
                 Arithmetic arithmetic, const CalculatorConfig& config) {
    const bool casio = config.makerStyle == kMakerCasio;
    PercentSteps steps(config);
    std::string_view result;
    switch (arithmetic) {
        case Arithmetic::Add:
            if (!casio) {  // add-on: x (1 + y%)
                result = steps.Step(
                    x, opcode::kTimes,
                    steps.Step("1", opcode::kPlus, steps.Step(y, opcode::kTimes, "0.01")));
            } else if (y == "100") {
                return DivisionByZero(out, capacity);
            } else {  // mark-up on the selling price: x / (1 - y%)
                result = steps.Step(
                    x, opcode::kDivide,
                    steps.Step("1", opcode::kMinus, steps.Step(y, opcode::kTimes, "0.01")));
            }
            break;
        case Arithmetic::Subtract:
            if (!casio) {  // discount: x (1 - y%)
                result = steps.Step(
                    x, opcode::kTimes,
                    steps.Step("1", opcode::kMinus, steps.Step(y, opcode::kTimes, "0.01")));
            } else if (y == "0") {
                return DivisionByZero(out, capacity);
            } else {  // rate of change of x relative to y: -(100 - x / y%)
                const std::string_view ratio =
                    steps.Step(x, opcode::kDivide, steps.Step(y, opcode::kTimes, "0.01"));
                result = steps.Step(steps.Step("100", opcode::kMinus, ratio), opcode::kTimes, "-1");
            }
            break;
        case Arithmetic::Multiply:
            result = steps.Step(x, opcode::kTimes, steps.Step(y, opcode::kTimes, "0.01"));
            break;
        case Arithmetic::Divide:  // x as a percentage of y
            result = steps.Step(x, opcode::kDivide, steps.Step(y, opcode::kTimes, "0.01"));
            break;
        case Arithmetic::None:
            result = steps.Step(x, opcode::kTimes, "0");
            break;
    }
    CopyResult(out, capacity, result);
}

}  // namespace

void Operate(char* out, std::size_t capacity, std::string_view x, bool fit, int mode,
             std::string_view y, int op, const CalculatorConfig& config) {
    if (mode == opcode::kPercent) {
        PercentForm(out, capacity, x, y, ArithmeticOf(op), config);
    } else {
        PlainOperation(out, capacity, x, y, ArithmeticOf(op), config.digits);
    }
    if (fit) FitToDigits(out, capacity, config.digits);
}

}  // namespace nubra
