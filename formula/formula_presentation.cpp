#include "formula/formula_presentation.h"

#include "platform/sjis_text.h"

namespace nubra {

std::string MarkedErrorText(const FormulaErrorState& state, std::string_view failedText) {
    std::string text(failedText);
    if (state.savedChar == '\0') {
        text.clear();
    } else if (!text.empty()) {
        text[0] = state.savedChar;
    }
    if (FormulaErrorMessage(state.code).empty() || state.position <= 0) return text;
    const std::string marked = InsertText(text, static_cast<std::size_t>(state.position), "<?>", kMessagePaneCapacity);
    return ">>" + std::to_string(state.position) + "文字目>> " + marked;
}

std::string WrapPaneText(std::string_view text, int width, std::size_t maxBytes) {
    if (width <= 0) return CutToBytes(text, maxBytes);
    std::string out;
    int column = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = CharLengthAt(text, i);
        if (text[i] == '\n') column = -static_cast<int>(length);
        if (column + static_cast<int>(length) > width) {
            AppendBounded(out, "\r\n", maxBytes);
            column = 0;
        }
        AppendBounded(out, text.substr(i, length), maxBytes);
        column += static_cast<int>(length);
        i += length;
    }
    return out;
}

std::string ErrorPaneText(const FormulaErrorState& state, std::string_view failedText, int width) {
    const std::string_view message = FormulaErrorMessage(state.code);
    if (message.empty()) return {};
    std::string pane = WrapPaneText(message, width, kMessagePaneCapacity);
    AppendBounded(pane, "\r\n", kMessagePaneCapacity);
    AppendBounded(pane, WrapPaneText(MarkedErrorText(state, failedText), width, kMessagePaneCapacity),
                  kMessagePaneCapacity);
    return pane;
}

}  // namespace nubra
