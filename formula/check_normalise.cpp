// Stage 1 of the check: what was typed, in the formula language.
#include <cstring>

#include "formula/check_stages.h"
#include "platform/halfwidth.h"
#include "platform/sjis_text.h"

namespace nubra::check {
namespace {

// One source character in normalised form: up to two characters of output.
struct NormalChar {
    char text[2] = {};
    int length = 0;
    std::size_t consumed = 1;

    bool IsQuote() const { return length == 1 && text[0] == '"'; }
};

struct SymbolMapping {
    std::string_view symbol;  // a double-byte character, as its Shift-JIS bytes
    std::string_view text;
};

// Written as bytes so that the table means the same whatever the compiler does with literals.
constexpr SymbolMapping kSymbols[] = {
    {"\x81\x80", "/"},   // division sign
    {"\x81\x7E", "*"},   // multiplication sign
    {"\x81\x96", "*"},   // full-width asterisk
    {"\x81\x7B", "+"},   // full-width plus
    {"\x81\x7C", "-"},   // full-width minus
    {"\x83\xCE", "pi"},  // small pi
    {"\x83\xAE", "pi"},  // capital pi
    {"\x81\xE3", "sq"},  // square root
};

char NormaliseSingle(char c) {
    if (c == '{') return '(';
    if (c == '}') return ')';
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    return c;
}

NormalChar ReadNormalChar(std::string_view raw, std::size_t i) {
    NormalChar n;
    const char c = raw[i];
    if (!IsLeadByte(c) || i + 1 >= raw.size()) {
        n.text[0] = NormaliseSingle(c);
        n.length = 1;
        return n;
    }
    n.consumed = 2;
    const std::string_view pair = raw.substr(i, 2);
    for (const SymbolMapping& m : kSymbols) {
        if (m.symbol == pair) {
            std::memcpy(n.text, m.text.data(), m.text.size());
            n.length = static_cast<int>(m.text.size());
            return n;
        }
    }
    // A character without a half-width form keeps its lead byte, which no class takes.
    if (const auto half = HalfWidthChar(pair[0], pair[1])) {
        n.text[0] = NormaliseSingle(*half);
        n.length = 1;
    }
    return n;
}

// Index just past the comment's closing quote, or 0 when there is none.
std::size_t CommentEnd(std::string_view raw, std::size_t from) {
    for (std::size_t i = from; i < raw.size();) {
        const NormalChar n = ReadNormalChar(raw, i);
        i += n.consumed;
        if (n.IsQuote()) return i;
    }
    return 0;
}

struct ParenthesisCount {
    int depth = 0;
    int closings = 0;
    bool lastWasOpening = false;

    void See(char c) {
        if (c == '(') {
            ++depth;
            lastWasOpening = true;
        } else if (c == ')') {
            --depth;
            ++closings;
            lastWasOpening = false;
        }
    }
    // How many ")" complete the text, or -1 when it cannot be completed.
    int Missing() const {
        if (depth == 0) return 0;
        if (depth == 1 && lastWasOpening) return 1;
        if (depth >= 2 || closings == 0) return depth;
        return -1;
    }
};

void DropTrailingOperators(FormulaText& text) {
    std::size_t n = text.Length();
    while (n > 0) {
        const CharClass c = ClassOf(text.At(n - 1));
        if (c == CharClass::kNumber || c == CharClass::kLetter || c == CharClass::kClose) break;
        --n;
    }
    text.Erase(n, text.Length() - n);
}

}  // namespace

void Normalise(FormulaErrorState& state, FormulaText& text, std::string_view raw) {
    FormulaText out;
    ParenthesisCount parentheses;
    for (std::size_t i = 0; i < raw.size();) {
        const NormalChar n = ReadNormalChar(raw, i);
        if (n.IsQuote()) {
            const std::size_t end = CommentEnd(raw, i + n.consumed);
            i = end != 0 ? end : i + n.consumed;
            continue;
        }
        i += n.consumed;
        for (int k = 0; k < n.length; ++k) {
            if (ClassOf(n.text[k]) == CharClass::kOther) continue;
            out.Append(std::string_view(&n.text[k], 1));
            parentheses.See(n.text[k]);
        }
    }
    DropTrailingOperators(out);
    const int missing = parentheses.Missing();
    if (missing < 0) return ReportFormulaError(state, text, raw, 0, kUnclosedParenthesis);
    for (int k = 0; k < missing; ++k) {
        if (!out.Append(")")) break;  // the length test below reports it
    }
    if (out.At(0) == '+') out.Erase(0, 1);
    if (out.Empty()) return ReportFormulaError(state, text, raw, 0, kNoFormula);
    if (out.Length() >= kFormulaMaxLength) return ReportFormulaError(state, text, raw, 0, kNormalisedTooLong);
    text.Assign(out.View());
}

}  // namespace nubra::check
