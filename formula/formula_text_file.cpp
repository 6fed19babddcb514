#include "formula/formula_text_file.h"

#include <algorithm>

#include "platform/sjis_text.h"

namespace nubra {
namespace {

constexpr std::string_view kMessageMarker = "[MSG]";
constexpr std::string_view kInputMarker = "[CLC]";
constexpr std::string_view kAnswerMarker = "[ANS]";
constexpr std::string_view kEndMarker = "[END]";

bool LooksLikeText(std::string_view content) {
    return std::none_of(content.begin(), content.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b < 0x20 && c != '\r' && c != '\n' && c != '\t') || b == 0x7F;
    });
}

}  // namespace

std::string FormulaTextFileContent(const FormulaPanes& panes) {
    std::string content;
    content.reserve(panes.message.size() + panes.input.size() + panes.answer.size() + 20);
    content.append(kMessageMarker).append(panes.message);
    content.append(kInputMarker).append(panes.input);
    content.append(kAnswerMarker).append(panes.answer);
    content.append(kEndMarker);
    return content;
}

FormulaPanes ReadFormulaTextFile(std::string_view content) {
    FormulaPanes panes;
    if (!LooksLikeText(content)) return panes;
    // 1-based positions, matched on character boundaries only.
    const std::size_t message = FindText(content, kMessageMarker);
    const std::size_t input = message ? FindText(content, kInputMarker, message + kMessageMarker.size()) : 0;
    const std::size_t answer = input ? FindText(content, kAnswerMarker, input + kInputMarker.size()) : 0;
    const std::size_t end = answer ? FindText(content, kEndMarker, answer + kAnswerMarker.size()) : 0;
    if (end == 0) {
        panes.input = CutToBytes(content, kStoredInputBytes);
        return panes;
    }
    const auto between = [&](std::size_t from, std::size_t markerSize, std::size_t to, std::size_t maxBytes) {
        const std::size_t start = from - 1 + markerSize;
        return CutToBytes(content.substr(start, to - 1 - start), maxBytes);
    };
    panes.message = between(message, kMessageMarker.size(), input, kStoredMessageBytes);
    panes.input = between(input, kInputMarker.size(), answer, kStoredInputBytes);
    panes.answer = between(answer, kAnswerMarker.size(), end, kStoredAnswerBytes);
    return panes;
}

}  // namespace nubra
