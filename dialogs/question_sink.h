// Questions to the user: a message box with the product name as its caption and the buttons
// Yes and No. The window implements it; tests answer from a script.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace nubra {

class QuestionSink {
public:
    virtual ~QuestionSink() = default;
    // True for Yes.
    virtual bool AskYesNo(std::string_view text) = 0;
};

// The parts of a message, an empty line between them: each part followed by CR LF CR LF,
// then the last CR LF dropped.
inline std::string JoinMessageParts(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) {
        text += part;
        text += "\r\n\r\n";
    }
    if (!text.empty()) text.resize(text.size() - 2);
    return text;
}

}  // namespace nubra
