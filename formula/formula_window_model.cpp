#include "formula/formula_window_model.h"

#include <algorithm>

#include "formula/formula_evaluation.h"
#include "formula/formula_presentation.h"
#include "platform/sjis_text.h"

namespace nubra {
namespace {

// GroupAnswer's lines are made for the standard font; in a pane too narrow for them the
// groups are laid out again, as many whole groups per line as fit, still aligned.
std::string FitGroupedLines(const std::string& grouped, int grouping, int width) {
    std::size_t longest = 0;
    for (std::size_t start = 0; start < grouped.size();) {
        const std::size_t end = std::min(grouped.find("\r\n", start), grouped.size());
        longest = std::max(longest, end - start);
        start = end + 2;
    }
    if (width <= 0 || longest <= static_cast<std::size_t>(width)) return grouped;
    // One line again: a continuation line's leading blank separates groups unless the
    // point already does.
    std::string joined;
    for (std::size_t i = 0; i < grouped.size(); ++i) {
        if (grouped.compare(i, 3, "\r\n ") == 0) {
            if (!joined.empty() && joined.back() != '.') joined += ' ';
            i += 2;
        } else {
            joined += grouped[i];
        }
    }
    // After the sign column every group with its separator takes grouping + 1 columns.
    const std::size_t cell = static_cast<std::size_t>(grouping) + 1;
    const std::size_t perLine = std::max<std::size_t>(1, static_cast<std::size_t>(width - 1) / cell) * cell;
    std::string out = joined.substr(0, 1);
    for (std::size_t i = 1; i < joined.size(); i += perLine) {
        if (i > 1) out += "\r\n ";
        out += joined.substr(i, perLine);
    }
    return out;
}

}  // namespace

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
    if (grouping != 0) return FitGroupedLines(GroupAnswer(m_answer, grouping), grouping, width);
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
