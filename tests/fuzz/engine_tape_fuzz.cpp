// libFuzzer target: bytes as a working session at the calculator. Each step is a setting
// change through the engine's setters, a key (any code, known or not), a clear of the tape
// window or a tape edit committed as the tape window commits it. After every step the tape
// must be well formed, the registers must hold numbers, the decimal limits back at their defaults with no division-by-zero
// flag left behind, and an edit that was refused or taken back must leave every line of the
// tape exactly as it was.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "engine/calculator_engine.h"
#include "decimal/decimal.h"
#include "tape/operation_codes.h"
#include "platform/number_text.h"
#include "tape/line_codes.h"
#include "recalc/edit_commit.h"
#include "recalc/recalc_messages.h"
#include "recalc/recalculation.h"
#include "tape/total_lines.h"

namespace {

using namespace nubra;

// Steps of one input; keeps a single run short enough for many runs a second.
constexpr int kMaxSteps = 256;

void Require(bool holds, const char* what, int line = -1) {
    if (holds) return;
    std::fprintf(stderr, "broken invariant: %s (tape line %d)\n", what, line);
    std::abort();
}

// The same for one line of the tape, which is shown with the report.
void Require(bool holds, const char* what, const Tape& tape, int i) {
    if (holds) return;
    const TapeLine& line = tape.Line(i);
    std::fprintf(stderr, "line %d: text \"%s\" code %d kind %d\n", i, line.text, line.code,
                 line.kind);
    Require(false, what, i);
}

constexpr int kKnownKinds[] = {kKindUnmarked, kKindPlain,   kKindSeparator,   kKindDateTime,
                               kKindMatched,  kKindSetting, kKindRecalcInfo, kKindFirstRun};

// Every code a tape line can carry: the keys that write lines and the codes of the tape.
constexpr int kKnownCodes[] = {
    kCodeUnmarkedText,  kCodeSeparator,  kCodeDateTime,          opcode::kPercent,
    opcode::kMemoryClear,   opcode::kMemoryRecall, opcode::kMemoryPlus,      opcode::kMemoryMinus,
    opcode::kClear,         opcode::kRoot,       opcode::kTaxIncluded,       opcode::kTaxExcluded,
    opcode::kClearAll,      opcode::kPlus,       opcode::kMinus,             opcode::kTimes,
    opcode::kDivide,        mark::kTaxAmountIncluded, mark::kTaxAmountExcluded, mark::kGrandTotalRecall,
    kCodeGrandTotalClear, kCodeErrorMarkTotal, opcode::kEquals,       kCodeTotal,
    kCodeTotalToGrandTotal, kCodeTaxBase, kCodeRootOperand,       error::kDivideByZero,
    error::kOverflow, error::kMemoryOverflow, error::kGrandTotalOverflow,   error::kNegativeRoot,
    kCodeSignPlus,      kCodeSignMinus,  kCodeContinuation,       kCodeSubtotal,
    kCodeSetting};

// Codes whose lines hold the number a key worked with or produced (or no number, for an
// operator pressed without one). Error lines are not among them: they show the overflow form.
constexpr int kNumberCodes[] = {
    opcode::kPercent,      opcode::kMemoryRecall, opcode::kMemoryPlus,  opcode::kMemoryMinus,
    opcode::kRoot,         opcode::kTaxIncluded,  opcode::kTaxExcluded, opcode::kPlus,
    opcode::kMinus,        opcode::kTimes,        opcode::kDivide,      mark::kTaxAmountIncluded,
    mark::kTaxAmountExcluded, mark::kGrandTotalRecall, kCodeGrandTotalClear, opcode::kEquals,
    kCodeTotal,        kCodeTotalToGrandTotal, kCodeTaxBase, kCodeRootOperand,
    kCodeSignPlus,     kCodeSignMinus,    kCodeSubtotal};

template <std::size_t N>
bool IsIn(int value, const int (&values)[N]) {
    for (const int v : values) {
        if (v == value) return true;
    }
    return false;
}

void RequireWellFormed(const Tape& tape) {
    Require(tape.Count() >= 0 && tape.Count() <= tape.Room(), "count within room");
    Require(tape.Room() > 0 && tape.Room() % kTapeBlockLines == 0, "room grows in blocks");
    Require(tape.LastIndex() == (tape.Count() > 0 ? tape.Count() - 1 : 0), "last index");
    for (const int outside : {-1, tape.Count()}) {
        const TapeLine& line = tape.Line(outside);
        Require(!tape.Contains(outside) && line.code == 0 && line.kind == 0 && line.text[0] == '\0',
                "an index outside the tape reads as an empty line", outside);
    }
    if (tape.Count() > 0) {
        Require(tape.Line(0).code == kCodeSeparator, "the tape begins with a separator", 0);
    }
    for (int i = 0; i < tape.Count(); ++i) {
        const TapeLine& line = tape.Line(i);
        Require(std::memchr(line.text, '\0', kTapeTextCapacity) != nullptr, "text terminated", tape, i);
        Require(IsIn(line.kind, kKnownKinds), "known kind", tape, i);
        Require(IsIn(line.code, kKnownCodes), "known code", tape, i);
        Require((line.code == kCodeSeparator) == (line.kind == kKindSeparator),
                "separator code and kind go together", tape, i);
        if (line.code == kCodeSeparator) Require(line.Text().empty(), "separator is empty", tape, i);
        Require((line.code == kCodeDateTime) == (line.kind == kKindDateTime),
                "date code and kind go together", tape, i);
        if (line.kind == kKindRecalcInfo) {
            Require(line.code == kCodeUnmarkedText, "recalculation notes carry no key", tape, i);
        }
        if (line.code == kCodeSetting || line.code == kCodeContinuation) {
            Require(line.kind == kKindSetting || line.kind == kKindFirstRun,
                    "setting lines are never compared", tape, i);
        }
        // Kept first-run lines copy whatever the first run ended with (an error total too).
        if (line.kind != kKindFirstRun && IsIn(line.code, kNumberCodes)) {
            Require(line.Text().empty() || IsNumberText(line.Text()), "number text", tape, i);
        }
    }
}

bool IsOperatorOrNone(int code) { return code == 0 || IsOperator(code); }

// What the registers hold between two keys, whatever the keys and settings were.
void RequireSoundRegisters(const CalculatorEngine& engine) {
    const EngineRegisters& r = engine.Registers();
    Require(IsOperatorOrNone(r.pendingOperator), "pending operator");
    Require(IsOperatorOrNone(r.constantOperator), "constant operator");
    Require(IsNumberText(r.accumulator.View()), "accumulator is a number");
    Require(IsNumberText(r.memory.View()), "memory is a number");
    Require(IsNumberText(r.grandTotal.View()), "grand total is a number");
    Require(r.memoryPresent == r.MarkLit(mark::kMemory), "the M mark mirrors the memory");
    Require(IsNumberText(engine.ActiveRate()), "the tax rate is a number");
}

void RequireDefaultLimits() {
    const DecimalLimits& limits = CurrentDecimalLimits();
    Require(limits.integerHalfWidth == kDefaultIntegerHalfWidth, "integer limit restored");
    Require(limits.fractionDigitLimit == kDefaultFractionDigitLimit, "fraction limit restored");
    Require(!limits.divideByZero, "division-by-zero flag taken");
}

// Every byte of every line: the whole text cell, the code and the kind.
std::string Dump(const Tape& tape) {
    std::string dump;
    for (int i = 0; i < tape.Count(); ++i) {
        const TapeLine& line = tape.Line(i);
        dump.append(line.text, kTapeTextCapacity);
        dump.append(reinterpret_cast<const char*>(&line.code), sizeof line.code);
        dump.append(reinterpret_cast<const char*>(&line.kind), sizeof line.kind);
    }
    return dump;
}

std::tm FixedTime() {
    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 7;
    t.tm_min = 8;
    t.tm_sec = 9;
    return t;
}

// Mostly a number the way a person types one into the edit box (blanks, a sign, zeros, a
// point, more digits than fit), sometimes any bytes at all.
std::string EditText(FuzzedDataProvider& in) {
    if (in.ConsumeBool()) return in.ConsumeRandomLengthString(48);
    std::string text;
    if (in.ConsumeBool()) text += ' ';
    const int sign = in.ConsumeIntegralInRange(0, 2);
    if (sign > 0) text += sign == 1 ? '-' : '+';
    const int digits = in.ConsumeIntegralInRange(0, 20);
    const int point = in.ConsumeIntegralInRange(-1, digits);
    for (int i = 0; i < digits; ++i) {
        if (i == point) text += '.';
        text += static_cast<char>('0' + in.ConsumeIntegralInRange(0, 9));
    }
    if (point == digits) text += '.';
    if (in.ConsumeBool()) text += ' ';
    return text;
}

constexpr int kEditCodes[] = {opcode::kPlus, opcode::kMinus, opcode::kTimes, opcode::kDivide, opcode::kEquals,
                              opcode::kPercent};

void Edit(CalculatorEngine& engine, FuzzedDataProvider& in) {
    const Tape& tape = engine.GetTape();
    TapeEdit edit;
    edit.action = static_cast<EditAction>(in.ConsumeIntegralInRange(0, 2));
    edit.index = in.ConsumeBool() ? in.ConsumeIntegralInRange(-1, tape.Count() + 1)
                                  : in.ConsumeIntegral<int>();
    edit.text = EditText(in);
    edit.code = kEditCodes[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kEditCodes) - 1)];

    const std::string before = Dump(tape);
    const bool offered = IsEditOffered(tape, engine.GetCheck(), edit);
    const EditOutcome outcome = CommitEdit(engine, edit, FixedTime());
    if (!offered) Require(outcome.refused && outcome.message.empty(), "an edit not offered is refused");
    if (outcome.refused) {
        Require(outcome.message.empty() || outcome.message == kMessageInvalidNumber,
                "a refusal says why or nothing");
        Require(Dump(tape) == before, "a refused edit leaves the tape as it was");
        return;
    }
    Require(outcome.result >= kRecalcDone && outcome.result <= kRecalcOverflow, "known result");
    const bool withMessage = outcome.result >= kRecalcSharpPercentOnly;
    Require(outcome.message.empty() != withMessage, "a message exactly with results 2 to 4");
    if (outcome.result == kRecalcOverflow) {
        Require(Dump(tape) == before, "an edit that overflows is taken back");
    }
}

// Any int, now and then; otherwise a value near the ones the menus use.
int SettingValue(FuzzedDataProvider& in, int low, int high) {
    return in.ConsumeBool() ? in.ConsumeIntegralInRange(low, high) : in.ConsumeIntegral<int>();
}

void Step(CalculatorEngine& engine, FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 18)) {
        case 0: engine.SetDigits(SettingValue(in, 6, 16)); break;
        case 1: engine.SetRoundMode(SettingValue(in, 0, 999)); break;
        case 2: engine.SetDecimalMode(SettingValue(in, 0, 999)); break;
        case 3: engine.SetMakerStyle(SettingValue(in, 0, 3)); break;
        case 4: engine.SetAnswerCheck(in.ConsumeBool()); break;
        case 5: engine.SetGrandTotalOn(in.ConsumeBool()); break;
        case 6: {
            const std::string rate1 = in.ConsumeRandomLengthString(40);
            engine.SetTaxRates(rate1, in.ConsumeRandomLengthString(40));
            break;
        }
        case 7: engine.SetActiveTaxRate(SettingValue(in, 0, 3)); break;
        case 8: engine.SetKeepMemory(in.ConsumeBool()); break;
        case 9: engine.RestoreMemory(in.ConsumeRandomLengthString(40)); break;
        case 10: engine.SetCheckOn(in.ConsumeBool()); break;
        case 11: engine.SetAutoDate(in.ConsumeBool()); break;
        case 12: engine.FinishStartup(); break;
        case 13: engine.Dispatch(in.ConsumeIntegral<int>()); break;
        case 14: engine.ClearTape(); break;
        case 15: Edit(engine, in); break;
        default: {
            // A run of keys of the keypad (code 40 stands for =).
            const int keys = in.ConsumeIntegralInRange(1, 8);
            for (int k = 0; k < keys && in.remaining_bytes() > 0; ++k) {
                const int code = in.ConsumeIntegralInRange(1, 40);
                engine.Dispatch(code == 40 ? opcode::kEquals : code);
                RequireWellFormed(engine.GetTape());
                RequireSoundRegisters(engine);
                RequireDefaultLimits();
            }
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    CalculatorEngine engine;
    engine.SetClock(FixedTime);
    for (int step = 0; step < kMaxSteps && in.remaining_bytes() > 0; ++step) {
        Step(engine, in);
        RequireWellFormed(engine.GetTape());
        RequireSoundRegisters(engine);
        RequireDefaultLimits();
    }
    return 0;
}
