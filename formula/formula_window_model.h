// What the formula window's message and answer panes show, kept apart from the widgets: the
// last calculation's outcome (or the panes a stored file gave back) and the texts drawn from
// it for a grouping and a pane width. Regrouping and a new width redraw from the kept
// answer; nothing is calculated again.
#pragma once

#include <string>
#include <string_view>

#include "formula/formula_calculation.h"

namespace nubra {

class FormulaWindowModel {
public:
    // A finished calculation.
    void Present(const FormulaOutcome& outcome);
    // The panes of the formula text file: the message is shown as stored.
    void Restore(std::string_view message, std::string_view answer);
    // C: everything empty.
    void Clear();

    // The answer as computed (no grouping), "error" after a failure, "" before any.
    const std::string& Answer() const { return m_answer; }
    // The answer pane: GroupAnswer for grouping 2 to 5 (in a pane narrower than its lines,
    // as many whole groups per line as fit), else the answer wrapped at `width`.
    std::string AnswerPane(int grouping, int width) const;
    // The message pane: the canonical formula, or the error message and the marked text,
    // each wrapped at `width`.
    std::string MessagePane(int width) const;
    // "計算式： OK", "計算式： NG", or "" before any calculation.
    const std::string& Status() const { return m_status; }
    // What "copy answer" puts on the clipboard: the plain answer, "" when there is none.
    std::string CopyableAnswer() const;

private:
    enum class Kind { Empty, Answer, Failure, Restored };

    Kind m_kind = Kind::Empty;
    std::string m_answer;
    std::string m_status;
    std::string m_canonical;  // Answer
    std::string m_message;    // Failure: the error message ("" for a code without one)
    std::string m_shown;      // Failure: the marked text under it; Restored: the stored pane
};

}  // namespace nubra
