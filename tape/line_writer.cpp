#include "tape/line_writer.h"

#include "platform/date_text.h"
#include "platform/sjis_text.h"
#include "tape/line_render.h"

namespace nubra {
namespace {

bool IsSettingKindCode(int code) {
    return IsCodeIn(code, {opcode::kMemoryClear, opcode::kMemoryRecall, opcode::kRoot, opcode::kTaxIncluded,
                           opcode::kTaxExcluded, mark::kTaxAmountIncluded, mark::kTaxAmountExcluded,
                           mark::kGrandTotalRecall, kCodeGrandTotalClear, kCodeTaxBase,
                           kCodeRootOperand, kCodeContinuation, kCodeSetting});
}

bool IsPlainKindCode(int code) {
    return IsCodeIn(code, {opcode::kClear, opcode::kClearAll, error::kDivideByZero, error::kOverflow,
                           error::kMemoryOverflow, error::kGrandTotalOverflow, error::kNegativeRoot});
}

// Lines that do not make a calculation begin or go on: clears, settings, separators.
bool IsCountedLine(int code) {
    return !IsCodeIn(code, {opcode::kMemoryClear, opcode::kClear, opcode::kClearAll, kCodeGrandTotalClear,
                            kCodeSetting, kCodeSeparator});
}

// Lines that open a calculation of their own even without a key recorded before them.
bool StartsCalculationAlone(int code) {
    return IsCodeIn(code,
                    {opcode::kMemoryRecall, mark::kGrandTotalRecall, kCodeTaxBase, kCodeRootOperand});
}

int ComparisonCodeFor(int code, bool isTotal) {
    if (isTotal) return 0;
    if (code == opcode::kMemoryPlus || code == opcode::kMemoryMinus) return opcode::kEquals;
    return code;
}

}  // namespace

int LineKindFor(int code, bool matched) {
    if (IsSettingKindCode(code)) return kKindSetting;
    if (code == kCodeSeparator) return kKindSeparator;
    if (code == kCodeDateTime) return kKindDateTime;
    if (IsPlainKindCode(code)) return kKindPlain;
    return matched ? kKindMatched : kKindPlain;
}

LineWriter::LineWriter(Tape& tape, CheckState& check, LineWriterHost& host)
    : m_tape(tape), m_check(check), m_host(host) {}

void LineWriter::RecordKey(std::string_view text, int code, bool isTotal) {
    const int comparisonCode = ComparisonCodeFor(code, isTotal);
    const bool entryMade = m_host.EntryMade();
    const std::string recorded =
        CheckRecordKey(m_check, m_tape, text, code, comparisonCode, entryMade);
    if (isTotal) {
        TotalLine(recorded, code);
        return;
    }
    const bool replaced = IsOperatorChange(m_check, code, entryMade) && ReplaceOperator(code);
    if (!replaced) AppendLine(recorded, comparisonCode);
}

bool LineWriter::ReplaceOperator(int code) {
    // Only an operand line of this calculation takes the new operator. When the tape was
    // cleared since, the nearest such line is the separator; when an edit closed the
    // calculation, it is a note of the recalculation: the operand is written anew.
    TapeLine* line = m_tape.MutableLine(m_tape.LastNonSettingIndex());
    if (line == nullptr || line->code == kCodeSeparator || line->kind == kKindRecalcInfo ||
        line->kind == kKindFirstRun) {
        return false;
    }
    line->code = code;
    line->kind = m_check.textMatched && m_check.codeMatched ? kKindMatched : kKindUnmarked;
    return true;
}

void LineWriter::TotalLine(std::string_view text, int code) {
    const bool finishesCalculation = code == opcode::kEquals || code == opcode::kPercent;
    const int grandTotalCode = m_host.GrandTotalOn() ? kCodeTotalToGrandTotal : kCodeTotal;
    AppendLine(text, finishesCalculation ? grandTotalCode : code);
    if (m_host.ConstantRepeatCount() == 1) {
        AppendConstantLine();
        m_host.RefreshTapeWindow();
    }
    if (m_host.AutoDateOn()) AppendLine(DateTimeText(m_host.CurrentTime()), kCodeDateTime);
    CheckSetReference(m_check, m_tape);  // also starts the next calculation's counts
}

void LineWriter::AppendConstantLine() {
    const std::string operand = SeparatedNumber(m_host.ConstantOperand());
    const std::string line =
        JoinTexts({"K:", ConstantOperatorMark(m_host.ConstantOperator()), operand, " >>"},
                  kTapeTextCapacity - 1);
    AppendLine(line, kCodeSetting);
}

void LineWriter::AppendSeparatorsBefore(int code) {
    if (code == kCodeSeparator || code == kCodeContinuation) return;
    bool separate = false;
    if (m_tape.Count() == 0) {
        separate = true;
    } else if (code == kCodeSetting) {
        separate = m_check.plainCount == 0 && m_check.lastCode != kCodeSetting;
    } else if (m_check.entryCount > 0) {
        separate = m_check.plainCount == 0;
    } else {
        separate = StartsCalculationAlone(code) && m_check.plainCount == 0;
    }
    if (separate) m_tape.Append("", kCodeSeparator, kKindSeparator);
}

void LineWriter::AppendLine(std::string_view text, int code) {
    AppendSeparatorsBefore(code);
    if (IsCountedLine(code)) ++m_check.plainCount;
    const bool matched = m_check.textMatched && m_check.codeMatched;
    m_tape.Append(text, code, LineKindFor(code, matched));
    m_check.lastCode = code;
}

void LineWriter::RemoveTrailingSetting(std::string_view prefix) {
    if (m_check.lastCode != kCodeSetting || m_tape.Count() == 0) return;
    if (FindText(m_tape.Line(m_tape.LastIndex()).Text(), prefix) != 0) m_tape.RemoveLast(1);
}

void LineWriter::ClearTape(bool calculationInProgress) {
    m_tape.Clear();
    CheckReset(m_check);
    if (!calculationInProgress) return;
    m_tape.Append("", kCodeSeparator, kKindSeparator);
    m_tape.Append("", kCodeContinuation, kKindSetting);
}

}  // namespace nubra
