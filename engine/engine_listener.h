// What the engine tells its window. The engine decides everything; the window only draws what
// it is told and reads the engine's registers and configuration when asked to refresh.
// Every call has an empty default, so a front end overrides only what it shows.
#pragma once

#include <string_view>

namespace nubra {

class EngineListener {
public:
    virtual ~EngineListener() = default;

    // Dispatch draws the key's face pressed first (codes 8 and 38 show the C and CA faces).
    virtual void KeyFacePressed(int /*code*/) {}
    // The number panel shows this text; it is also the Display register.
    virtual void NumberDrawn(std::string_view /*text*/) {}
    virtual void MarkChanged(int /*code*/, bool /*on*/) {}
    // The answer and input labels beside the display, thousands separators included.
    virtual void AnswerLabelChanged(std::string_view /*text*/) {}
    virtual void InputLabelChanged(std::string_view /*text*/) {}
    // A setting changed: the digit, round and decimal labels and the keypad navigation text
    // are rebuilt from the engine's configuration.
    virtual void SettingsChanged() {}
    // The maker style changed: the keypad faces (C and CE sit elsewhere) are repainted.
    virtual void PanelRepaintRequested() {}
    // The tape gained or lost lines: an open tape window redraws.
    virtual void TapeChanged() {}
    // After every handled key: an open enlarged display copies the panel and labels.
    virtual void EnlargedDisplayRefreshRequested() {}
    // A key that opens or toggles a window (tape, key assignment, mini size, enlarged display,
    // button display, formula window).
    virtual void WindowKeyPressed(int /*code*/) {}
    // The keyboard focus goes back to the calculator's invisible focus field.
    virtual void FocusReturned() {}
};

// Message boxes: the caption is the product name, with a single OK button.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(std::string_view text) = 0;
};

}  // namespace nubra
