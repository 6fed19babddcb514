// The answer as the window shows it: tested against the integer-digit setting, cut to the
// fraction-digit setting, and optionally split into digit groups.
#include <string>

#include "formula/formula_evaluation.h"

namespace nubra {
namespace {

// The answer pane holds at most this many characters.
constexpr std::size_t kAnswerPaneCapacity = 1000;

bool HasSign(std::string_view answer) { return !answer.empty() && (answer[0] == '+' || answer[0] == '-'); }

int LineWidth(int grouping) { return grouping == 3 ? 32 : 30; }

}  // namespace

void LimitAnswer(FormulaErrorState& state, FormulaText& answer, const FormulaDigits& digits) {
    if (state.failed) return;
    const std::string_view text = answer.View();
    const std::size_t most = static_cast<std::size_t>(digits.integerDigits) + (HasSign(text) ? 1 : 0);
    const std::size_t point = text.find('.');
    const std::size_t integerLength = point == std::string_view::npos ? text.size() : point;
    if (integerLength > most) {
        ReportFormulaError(state, answer, {}, 0, kAnswerTooLong);
        return;
    }
    if (point != std::string_view::npos) {
        const std::size_t keep = point + 1 + static_cast<std::size_t>(digits.fractionDigits);
        if (text.size() > keep) answer.Erase(keep, text.size() - keep);
    }
}

std::string GroupAnswer(std::string_view answer, int grouping) {
    if (grouping == 0 || answer.empty() || answer.substr(0, 2) == "er") return std::string(answer);
    const int width = LineWidth(grouping);
    std::string out;
    std::size_t i = 0;
    out += HasSign(answer) ? answer[i++] : ' ';
    const std::size_t point = answer.find('.');
    const int integerDigits = static_cast<int>((point == std::string_view::npos ? answer.size() : point) - i);
    int column = 1;
    if (integerDigits % grouping != 0) {
        const int pad = grouping - integerDigits % grouping;
        out.append(static_cast<std::size_t>(pad), ' ');
        column += pad;
    }
    for (; i < answer.size(); ++i) {
        out += answer[i];
        ++column;
        const bool pointNext = i + 1 < answer.size() && answer[i + 1] == '.';
        if (column >= width) {
            if (pointNext) out += answer[++i];
            out += "\r\n ";
            column = 1;
        } else if (column % (grouping + 1) == 0) {
            // The point takes the separator's place.
            out += pointNext ? answer[++i] : ' ';
            ++column;
        }
    }
    if (out.size() > kAnswerPaneCapacity) out.resize(kAnswerPaneCapacity);
    return out;
}

}  // namespace nubra
