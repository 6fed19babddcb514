// Stage 5 of the check: roots. sqrt becomes sq, and an argument written without
// parentheses gets them: sq4+1 -> sq(4)+1, sqsin30 -> sq(sin(30)), sqsin(30) -> sq(sin(30)).
#include "formula/check_stages.h"

namespace nubra::check {
namespace {

void ShortenSqrt(FormulaText& text) {
    for (std::size_t at = text.View().find("sqrt"); at != std::string_view::npos; at = text.View().find("sqrt", at + 2)) {
        if (at + 4 < text.Length()) text.Erase(at + 2, 2);
    }
}

std::size_t SkipWhile(const FormulaText& text, std::size_t i, bool (*accept)(char)) {
    while (i < text.Length() && accept(text.At(i))) ++i;
    return i;
}

// Index of the ")" that closes the "(" at open, or the end of the text.
std::size_t MatchingClose(const FormulaText& text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.Length(); ++i) {
        if (text.At(i) == '(') ++depth;
        if (text.At(i) == ')' && --depth == 0) return i;
    }
    return text.Length();
}

// The root's closing parenthesis for an argument that starts with a name at `name`.
// Returns the error code of a refused insertion, or 0.
int CloseAfterName(FormulaText& text, std::size_t name) {
    const std::size_t end = SkipWhile(text, name, IsLetterChar);
    if (IsNumberChar(text.At(end))) {
        if (!text.Insert(end, "(")) return kRootNameOpenTooLong;
        const std::size_t numberEnd = SkipWhile(text, end + 1, IsNumberChar);
        if (!text.Insert(numberEnd, ")")) return kRootNameCloseTooLong;
        return text.Insert(numberEnd + 1, ")") ? 0 : kRootCloseTooLong;
    }
    if (text.At(end) == '(') {
        const std::size_t close = MatchingClose(text, end);
        return text.Insert(close < text.Length() ? close + 1 : close, ")") ? 0 : kRootCloseTooLong;
    }
    return text.Insert(end, ")") ? 0 : kRootCloseTooLong;
}

// Wraps the argument that starts at `argument` (just after the inserted "(").
int CloseArgument(FormulaText& text, std::size_t argument) {
    if (IsNumberChar(text.At(argument))) {
        return text.Insert(SkipWhile(text, argument, IsNumberChar), ")") ? 0 : kRootCloseTooLong;
    }
    return CloseAfterName(text, argument);
}

}  // namespace

void WrapRoots(FormulaErrorState& state, FormulaText& text) {
    ShortenSqrt(text);
    for (std::size_t at = text.View().find("sq"); at != std::string_view::npos; at = text.View().find("sq", at)) {
        const std::size_t s = at + 2;
        if (s >= text.Length()) {
            return ReportFormulaError(state, text, text.View(), static_cast<int>(text.Length()) + 1, kRootWithoutArgument);
        }
        const std::size_t look = text.At(s) == '+' ? s + 1 : s;
        const CharClass c = ClassOf(text.At(look));
        if (c == CharClass::kOperator) {
            const int code = text.At(s) == '-' ? kRootBeforeMinus : kRootBeforeOperator;
            return ReportFormulaError(state, text, text.View(), static_cast<int>(s) + 1, code);
        }
        if (c != CharClass::kNumber && c != CharClass::kLetter) {
            at = s;
            continue;
        }
        if (!text.Insert(s, "(")) return ReportFormulaError(state, text, text.View(), 0, kRootOpenTooLong);
        if (const int code = CloseArgument(text, look + 1); code != 0) {
            return ReportFormulaError(state, text, text.View(), 0, code);
        }
        at = s + 1;
    }
}

}  // namespace nubra::check
