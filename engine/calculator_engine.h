// The calculator engine: the state machine behind the keypad. Every key, from the mouse, the
// keyboard or the headless front end, ends in Dispatch(code); the engine updates its registers
// and marks, writes the key's lines to the tape and tells its listener what to draw.
//
// The class spans several files, one per group of keys: engine_dispatch.cpp (dispatch and
// start-up), engine_display.cpp (number, marks, labels), engine_entry.cpp (digits, →),
// engine_operator.cpp and engine_operator_result.cpp (+ - x / = % and constants),
// engine_corrections.cpp (√, +/-, CE/C/CA), engine_memory.cpp (memory and GT),
// engine_tax.cpp (tax keys, answer check), engine_settings.cpp (setters) and
// engine_lines.cpp (the tape).
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "decimal/calculator_config.h"
#include "decimal/decimal.h"
#include "engine/engine_line_host.h"
#include "engine/engine_listener.h"
#include "engine/engine_registers.h"
#include "tape/check.h"
#include "tape/line_writer.h"
#include "tape/tape.h"

namespace nubra {

class CalculatorEngine {
public:
    // The listener may be null (nothing is drawn); it must outlive the engine or be replaced.
    explicit CalculatorEngine(EngineListener* listener = nullptr);
    CalculatorEngine(const CalculatorEngine&) = delete;
    CalculatorEngine& operator=(const CalculatorEngine&) = delete;

    void SetListener(EngineListener* listener);

    // ---- Keys ----------------------------------------------------------------------------
    // Runs the action of an operation code; any code without one does nothing.
    void Dispatch(int code);
    // '0'..'9' or '.': one character of the entry.
    void EnterCharacter(char ch);
    // 1 (%), 5 (M+), 6 (M-), 17..20 or 99 (=).
    void OperatorKey(int key);
    // 11 (税込), 12 (税抜), or 999: the shown tax view again, after the rate changed.
    void TaxKey(int code);
    void SwitchTaxRate();
    // Records and draws one display mark (0..99); other codes are ignored.
    void SetMark(int code, bool on);

    // ---- Settings (the menus, the switch panel, the settings file) -----------------------
    // Before FinishStartup the setters write no setting lines. Set the maker style first: it
    // decides which round and decimal codes are allowed.
    void SetDigits(int digits);
    void SetRoundMode(int code);
    void SetDecimalMode(int code);
    void SetMakerStyle(int style);
    void SetAnswerCheck(bool on);
    void SetGrandTotalOn(bool on);
    // A rate that is not a number text, or has more digits than the display holds, falls back
    // to its default ("0.08", "0.1"). Set the digits first.
    void SetTaxRates(std::string_view rate1, std::string_view rate2);
    // 1 or 2 (anything else is 1); mark 47 shows the second rate.
    void SetActiveTaxRate(int rate);
    // The tax-rate window's change (rates already checked): both rates, the setting line
    // (settingLine + " >>", replacing a trailing one) and, when the active rate changed, the
    // shown tax view again at the new rate.
    void ChangeTaxRates(std::string_view rate1, std::string_view rate2, std::string_view settingLine);
    void SetKeepMemory(bool keep);
    // The memory as saved at the last exit; the M mark lights when it is not zero. A text that
    // is not a number text, or a number with more digits than the display holds (set the
    // digits first), leaves it at zero.
    void RestoreMemory(std::string_view text);
    // The tape's verification check (KenzanCheck) and the date line after totals (KenzanAutoDate).
    void SetCheckOn(bool on);
    // The tape window's switch of the check: the setting line "検算機能:ON >>" goes on the tape.
    void SwitchCheck(bool on);
    void SetAutoDate(bool on);
    // The standard skin's marks (true) or a legacy skin's, which keeps 47, 55 and K apart.
    void SetNewMarkLayout(bool newLayout);
    // The legacy setting PerType 2 chose CASIO percent: the engine starts in CASIO style.
    void ApplyLegacyPercentType(int perType, MessageSink& messages);
    // From here on setting changes are the user's and leave setting lines on the tape.
    void FinishStartup();

    // ---- The tape recalculation ---------------------------------------------------------
    // Continues a recalculated calculation that is still being entered: the accumulator, the
    // pending operator (0 or 17..20) and the entry (empty: none) are shown. The input label
    // shows inputLabel when given (the last operand replayed), else the shown number.
    void TakeOverCalculation(std::string_view accumulator, int pendingOperator,
                             std::string_view entry, std::string_view inputLabel = {});
    // An operation is pending, or the last key was a tax, grand-total or sign key.
    bool CalculationInProgress() const;
    // The tape window's clear, after the tape went to the log.
    void ClearTape();

    // ---- Reading -------------------------------------------------------------------------
    const EngineRegisters& Registers() const { return m_reg; }
    const CalculatorConfig& Config() const { return m_config; }
    bool Initialised() const { return m_initialised; }
    bool CheckOn() const { return m_check.enabled; }
    bool AutoDateOn() const { return m_autoDate; }
    bool NewMarkLayout() const { return m_newMarkLayout; }
    // The labels beside the display, with thousands separators.
    std::string_view AnswerLabel() const { return m_answerLabel; }
    std::string_view InputLabel() const { return m_inputLabel; }
    // The active tax rate text.
    std::string_view ActiveRate() const;

    const Tape& GetTape() const { return m_tape; }
    Tape& GetTape() { return m_tape; }
    CheckState& GetCheck() { return m_check; }
    LineWriter& GetLineWriter() { return m_lineWriter; }

    // The clock of the date lines (local time by default); tests fix it.
    void SetClock(std::function<std::tm()> clock);

private:
    friend class EngineLineHost;

    // The working state of one operator key (steps of OperatorKey).
    struct OperatorStep {
        char out[kDecimalTextCapacity] = "0";
        RegisterText operandShown;  // the entered operand the key combined, empty when none
        RegisterText firstOperand;  // constant calculation: the line before the operand line
        bool hasFirstOperand = false;
        bool skipInputLabel = false;
        bool constantUsed = false;
        bool finished = false;  // the CASIO mark-up took the key over
    };

    // engine_display.cpp
    void DrawNumber(std::string_view text);
    void SwitchGroupOff(int group);
    void ShowAnswer(std::string_view text);
    void ShowInput(std::string_view text);
    void ShowError(int code, std::string_view shown);
    void ShowOverflow(std::string_view value);
    void ReturnFocus();

    // engine_entry.cpp
    void DeleteLastCharacter();
    void ContinueAfterError();
    void TakeShownNumber();

    // engine_operator.cpp
    bool OperatorKeyIgnored(int key) const;
    void NoPendingOperator(int key, OperatorStep& step);
    void PendingWithEntry(int key, OperatorStep& step);
    void PendingWithoutEntry(int key, OperatorStep& step);
    void ConstantFromAccumulator(int key, OperatorStep& step, bool constantMultipliesFirst);
    void RegisterConstant(int key, std::string_view operandShown);
    void SetConstant(int key, std::string_view operandShown);
    void ClearConstant();
    void CasioMarkUp(int key);
    void Calculate(char* out, std::string_view x, int op, std::string_view y, int mode) const;

    // engine_operator_result.cpp
    void FinishOperatorKey(int key, OperatorStep& step);
    void WriteOperandLines(int key, const OperatorStep& step);
    bool CheckResult(int key, OperatorStep& step);

    // engine_corrections.cpp
    void SquareRoot();
    void ChangeSign();
    void ClearKey(int code);
    void ClearCalculation(int code);

    // engine_memory.cpp
    void MemoryClear();
    void MemoryRecall();
    void MemoryPlusMinus(int key);
    void MemoryEnd();
    void GrandTotalKey();
    void AccumulateGrandTotal(int key, std::string_view result);
    void StoreRounded(RegisterText& target, std::string_view value) const;

    // engine_tax.cpp
    int TaxView(int code) const;
    void ComputeTax(int view, char* price, char* tax, char* remainder) const;
    void WriteTaxLines(int view, std::string_view shown, std::string_view base,
                       std::string_view tax);
    void AnswerCheck(int key, std::string_view result);

    // engine_settings.cpp
    void WriteSettingLine(std::string_view prefix, std::string_view text);

    // engine_lines.cpp
    void RecordKey(std::string_view text, int code, bool isTotal);
    void AppendLine(std::string_view text, int code);
    int LastLineCode() const;
    void RemoveLastLines(int count);
    void RemoveReplacedSpecialLines();
    void ClearCurrentMarks();
    void RefreshTape();

    CalculatorConfig m_config;
    EngineRegisters m_reg;
    bool m_initialised = false;
    bool m_newMarkLayout = true;
    bool m_autoDate = true;
    std::string m_answerLabel = "0";
    std::string m_inputLabel = "0";
    std::function<std::tm()> m_clock;

    EngineListener* m_listener;
    Tape m_tape;
    CheckState m_check;
    EngineLineHost m_lineHost;
    LineWriter m_lineWriter;
};

}  // namespace nubra
