// A listener and a message sink that remember what they were told, in order: the stand-in
// for the window in tests and in the headless front end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine_listener.h"

namespace nubra {

enum class ListenerEventKind {
    KeyFacePressed,
    NumberDrawn,
    MarkChanged,
    AnswerLabelChanged,
    InputLabelChanged,
    SettingsChanged,
    PanelRepaintRequested,
    TapeChanged,
    EnlargedDisplayRefreshRequested,
    WindowKeyPressed,
    FocusReturned,
};

struct ListenerEvent {
    ListenerEventKind kind;
    int code = 0;      // key or mark code
    bool on = false;   // for MarkChanged
    std::string text;  // for NumberDrawn and the labels

    bool operator==(const ListenerEvent&) const = default;
};

class RecordingListener : public EngineListener {
public:
    void KeyFacePressed(int code) override;
    void NumberDrawn(std::string_view text) override;
    void MarkChanged(int code, bool on) override;
    void AnswerLabelChanged(std::string_view text) override;
    void InputLabelChanged(std::string_view text) override;
    void SettingsChanged() override;
    void PanelRepaintRequested() override;
    void TapeChanged() override;
    void EnlargedDisplayRefreshRequested() override;
    void WindowKeyPressed(int code) override;
    void FocusReturned() override;

    const std::vector<ListenerEvent>& Events() const { return m_events; }
    int Count(ListenerEventKind kind) const;
    // The text of the latest event of this kind, empty when there was none.
    std::string LastText(ListenerEventKind kind) const;
    void Clear() { m_events.clear(); }

private:
    void Add(ListenerEventKind kind, int code = 0, bool on = false, std::string_view text = {});

    std::vector<ListenerEvent> m_events;
};

class RecordingMessageSink : public MessageSink {
public:
    void ShowMessage(std::string_view text) override { m_messages.emplace_back(text); }
    const std::vector<std::string>& Messages() const { return m_messages; }

private:
    std::vector<std::string> m_messages;
};

}  // namespace nubra
