// What the keys show: the number panel, the marks and their groups, the labels, the error
// displays.
#include <initializer_list>

#include "engine/calculator_engine.h"
#include "decimal/number_format.h"
#include "tape/operation_codes.h"

namespace nubra {
namespace {

constexpr std::size_t kLabelCapacity = 40;

// The marks whose lighting records the key in LastSpecial.
bool RecordsLastSpecial(int code) {
    switch (code) {
        case mark::kMemoryRecall:
        case mark::kRoot:
        case mark::kTaxIncluded:
        case mark::kTaxExcluded:
        case mark::kTaxAmountIncluded:
        case mark::kTaxAmountExcluded:
        case mark::kGrandTotalRecall:
            return true;
        default:
            return false;
    }
}

// The % and = marks are drawn in one cell: lighting one replaces the other, switching either
// off blanks both.
int CellPartner(int code) {
    if (code == mark::kPercent) return mark::kEquals;
    if (code == mark::kEquals) return mark::kPercent;
    return -1;
}

std::string Separated(std::string_view text) {
    char out[kLabelCapacity];
    InsertThousandsSeparators(out, sizeof out, text);
    return out;
}

}  // namespace

void CalculatorEngine::DrawNumber(std::string_view text) {
    m_reg.display = text;
    m_listener->NumberDrawn(m_reg.display);
    if (m_config.makerStyle == kMakerCasio && m_reg.constantOperator != 0)
        SetMark(mark::kConstant, true);
}

void CalculatorEngine::SetMark(int code, bool on) {
    if (code < 0 || code >= mark::kCount) return;
    auto& marks = m_reg.marks;
    const int partner = CellPartner(code);
    const bool partnerLit = partner >= 0 && marks[static_cast<std::size_t>(partner)];
    const bool wasLit = marks[static_cast<std::size_t>(code)];
    if (partnerLit) {
        marks[static_cast<std::size_t>(partner)] = false;
        m_listener->MarkChanged(partner, false);
    }
    marks[static_cast<std::size_t>(code)] = on;
    if (code == mark::kMemory) m_reg.memoryPresent = on;
    if (on && RecordsLastSpecial(code)) m_reg.lastSpecial = code;
    // A mark that was not lit going off changes nothing: 16 √ MC 5 shows 5.
    const bool switchedOff = !on && (wasLit || partnerLit);
    if (switchedOff && code != mark::kSecondTaxRate && code != mark::kMemory) m_reg.lastSpecial = 0;
    if (wasLit != on) m_listener->MarkChanged(code, on);
}

void CalculatorEngine::SwitchGroupOff(int group) {
    if (group == mark::kGroupSpecial) {
        for (int code : {mark::kGrandTotalRecall, mark::kMemoryRecall, mark::kMemoryPlus,
                         mark::kMemoryMinus, mark::kRoot, mark::kTaxIncluded,
                         mark::kTaxAmountIncluded, mark::kTaxExcluded, mark::kTaxAmountExcluded,
                         mark::kGrandTotalOverflow, mark::kOverflow, mark::kAnswerMatch}) {
            SetMark(code, false);
        }
        if (m_newMarkLayout) {
            SetMark(mark::kSecondTaxRate, false);
            SetMark(mark::kMemoryOverflow, false);
        }
    } else {
        for (int code = opcode::kPlus; code <= opcode::kDivide; ++code) SetMark(code, false);
        if (m_newMarkLayout) SetMark(mark::kConstant, false);
    }
    SetMark(mark::kEquals, false);
    SetMark(mark::kCopy, false);
    if (m_config.activeTaxRate == 2) SetMark(mark::kSecondTaxRate, true);
    m_reg.lastSpecial = 0;
}

void CalculatorEngine::ShowAnswer(std::string_view text) {
    m_answerLabel = Separated(text);
    m_listener->AnswerLabelChanged(m_answerLabel);
}

void CalculatorEngine::ShowInput(std::string_view text) {
    m_inputLabel = Separated(text);
    m_listener->InputLabelChanged(m_inputLabel);
}

void CalculatorEngine::ShowError(int code, std::string_view shown) {
    m_reg.errorState = code;
    DrawNumber(shown);
    SetMark(mark::kError, true);
    if (code == error::kMemoryOverflow) SetMark(mark::kMemoryOverflow, true);
    if (code == error::kGrandTotalOverflow) SetMark(mark::kGrandTotalOverflow, true);
    if (code == error::kMemoryOverflow || code == error::kGrandTotalOverflow)
        SetMark(mark::kOverflow, true);
    AppendLine(m_reg.display, code);
}

void CalculatorEngine::ShowOverflow(std::string_view value) {
    char scaled[kDecimalTextCapacity];
    OverflowDisplayValue(scaled, sizeof scaled, value, m_config.digits);
    ShowError(error::kOverflow, scaled);
}

void CalculatorEngine::ReturnFocus() { m_listener->FocusReturned(); }

}  // namespace nubra
