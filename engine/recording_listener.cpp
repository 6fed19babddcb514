#include "engine/recording_listener.h"

#include <algorithm>

namespace nubra {

void RecordingListener::Add(ListenerEventKind kind, int code, bool on, std::string_view text) {
    m_events.push_back(ListenerEvent{kind, code, on, std::string(text)});
}

void RecordingListener::KeyFacePressed(int code) { Add(ListenerEventKind::KeyFacePressed, code); }
void RecordingListener::NumberDrawn(std::string_view text) {
    Add(ListenerEventKind::NumberDrawn, 0, false, text);
}
void RecordingListener::MarkChanged(int code, bool on) {
    Add(ListenerEventKind::MarkChanged, code, on);
}
void RecordingListener::AnswerLabelChanged(std::string_view text) {
    Add(ListenerEventKind::AnswerLabelChanged, 0, false, text);
}
void RecordingListener::InputLabelChanged(std::string_view text) {
    Add(ListenerEventKind::InputLabelChanged, 0, false, text);
}
void RecordingListener::SettingsChanged() { Add(ListenerEventKind::SettingsChanged); }
void RecordingListener::PanelRepaintRequested() { Add(ListenerEventKind::PanelRepaintRequested); }
void RecordingListener::TapeChanged() { Add(ListenerEventKind::TapeChanged); }
void RecordingListener::EnlargedDisplayRefreshRequested() {
    Add(ListenerEventKind::EnlargedDisplayRefreshRequested);
}
void RecordingListener::WindowKeyPressed(int code) {
    Add(ListenerEventKind::WindowKeyPressed, code);
}
void RecordingListener::FocusReturned() { Add(ListenerEventKind::FocusReturned); }

int RecordingListener::Count(ListenerEventKind kind) const {
    return static_cast<int>(
        std::count_if(m_events.begin(), m_events.end(),
                      [kind](const ListenerEvent& e) { return e.kind == kind; }));
}

std::string RecordingListener::LastText(ListenerEventKind kind) const {
    const auto it = std::find_if(m_events.rbegin(), m_events.rend(),
                                 [kind](const ListenerEvent& e) { return e.kind == kind; });
    return it == m_events.rend() ? std::string() : it->text;
}

}  // namespace nubra
