// Message boxes captioned with the product name: OK for messages, Yes and No for questions.
// Shift-JIS texts from the core are converted here.
#pragma once

#include "dialogs/question_sink.h"
#include "engine/engine_listener.h"

class QWidget;

namespace nubra {

class MessageBoxes : public QuestionSink, public MessageSink {
public:
    explicit MessageBoxes(QWidget* parent) : m_parent(parent) {}
    bool AskYesNo(std::string_view text) override;
    void ShowMessage(std::string_view text) override;

private:
    QWidget* m_parent;
};

}  // namespace nubra
