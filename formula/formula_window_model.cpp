#include "formula/formula_window_model.h"

#include "formula/formula_evaluation.h"
#include "formula/formula_presentation.h"
#include "platform/sjis_text.h"

namespace nubra {

void FormulaWindowModel::Present(const FormulaOutcome& outcome) {
    m_kind = outcome.ok ? Kind::Answer : Kind::Failure;
    m_answer = outcome.answer;
    m_status = outcome.status;
    m_canonical = outcome.canonical;
    m_message = outcome.message;
    m_shown = outcome.shown;
}

void FormulaWindowModel::Restore(std::string_view message, std::string_view answer) {
    Clear();
    m_kind = Kind::Restored;
    m_shown = message;
    m_answer = answer;
}

void FormulaWindowModel::Clear() { *this = FormulaWindowModel(); }

std::string FormulaWindowModel::AnswerPane(int grouping, int width) const {
    if (grouping != 0) return GroupAnswer(m_answer, grouping);
    return WrapPaneText(m_answer, width, kAnswerPaneCapacity);
}

std::string FormulaWindowModel::MessagePane(int width) const {
    switch (m_kind) {
        case Kind::Empty: return {};
        case Kind::Restored: return CutToBytes(m_shown, kMessagePaneCapacity);
        case Kind::Answer: return WrapPaneText(m_canonical, width, kMessagePaneCapacity);
        case Kind::Failure: break;
    }
    if (m_message.empty()) return {};
    std::string pane = WrapPaneText(m_message, width, kMessagePaneCapacity);
    AppendBounded(pane, "\r\n", kMessagePaneCapacity);
    AppendBounded(pane, WrapPaneText(m_shown, width, kMessagePaneCapacity), kMessagePaneCapacity);
    return pane;
}

std::string FormulaWindowModel::CopyableAnswer() const {
    // A restored pane may hold "error" too.
    return m_kind == Kind::Failure || m_answer == "error" ? std::string() : m_answer;
}

}  // namespace nubra
