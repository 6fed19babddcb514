// The formula text file, which keeps the formula window's panes across closing: "[MSG]", the
// message pane, "[CLC]", the input pane, "[ANS]", the answer as computed, "[END]", as
// Shift-JIS bytes with no separator but the markers (the pane texts carry their own CR LF).
#pragma once

#include <string>
#include <string_view>

namespace nubra {

struct FormulaPanes {
    std::string message;
    std::string input;
    std::string answer;  // without grouping, or "error"
};

// Each piece is cut to what its pane holds when read back.
inline constexpr std::size_t kStoredMessageBytes = 7000;
inline constexpr std::size_t kStoredInputBytes = 64 * 1024;
inline constexpr std::size_t kStoredAnswerBytes = 599;

std::string FormulaTextFileContent(const FormulaPanes& panes);

// The panes a stored file gives. All four markers in order: the three pieces. Any marker
// missing or out of order (a file cut short or edited by hand): the whole text goes to the
// input pane, the others stay empty. Content that is no text at all (NUL or other control
// bytes besides tab and line breaks): empty panes.
FormulaPanes ReadFormulaTextFile(std::string_view content);

}  // namespace nubra
