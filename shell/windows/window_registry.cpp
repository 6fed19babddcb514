#include "shell/windows/window_registry.h"

#include "shell/windows/window_kinds.h"

namespace nubra {
namespace {

void EraseCode(std::string& codes, char code) { std::erase(codes, code); }

}  // namespace

void WindowRegistry::SetOpener(char code, SecondaryWindow* window) {
    if (window) {
        m_slots[code] = window;
    } else {
        m_slots.erase(code);
    }
}

SecondaryWindow* WindowRegistry::Slot(char code) const {
    const auto found = m_slots.find(code);
    return found == m_slots.end() ? nullptr : found->second;
}

bool WindowRegistry::Available(char code) const { return Slot(code) != nullptr; }

bool WindowRegistry::IsOpen(char code) const { return m_open.find(code) != std::string::npos; }

void WindowRegistry::ToggleWindow(char code, bool byKey) {
    SecondaryWindow* window = Slot(code);
    if (!window) return;
    if (!IsOpen(code)) {
        if (!window->Open()) return;
        m_open += code;
        // Showing a window activates it before the focus comes back to the calculator.
        PushActivation(code);
        m_main.ReturnFocus();
    } else if (byKey) {
        window->Focus();
    } else {
        CloseWindow(code);
        m_main.ReturnFocus();
    }
}

bool WindowRegistry::FunctionKey(char currentWindow, int virtualKey) {
    const char code = WindowOfFunctionKey(virtualKey);
    if (code == 0) return false;
    if (code == currentWindow) {
        CloseWindow(code);
        m_main.ReturnFocus();
    } else {
        ToggleWindow(code, true);
    }
    return true;
}

bool WindowRegistry::CloseLatestWindow() {
    if (m_order.empty()) return false;
    CloseWindow(m_order.back());
    m_main.ReturnFocus();
    return true;
}

void WindowRegistry::CloseLatestOrQuit() {
    if (!CloseLatestWindow()) m_main.AskToQuit();
}

void WindowRegistry::CloseWindow(char code) {
    if (SecondaryWindow* window = Slot(code); window && IsOpen(code)) window->Close();
    RemoveWindow(code);
}

void WindowRegistry::PushActivation(char code) {
    if (m_showingAll) return;
    if (!m_order.empty() && m_order.back() == code) return;
    EraseCode(m_order, code);
    m_order += code;
}

void WindowRegistry::RemoveWindow(char code) {
    EraseCode(m_order, code);
    EraseCode(m_open, code);
}

void WindowRegistry::ShowAll(bool shown) {
    for (char code : m_order) {
        if (SecondaryWindow* window = Slot(code)) window->SetShown(shown);
    }
    m_main.SetShown(shown);
}

void WindowRegistry::RestoreAll() {
    m_showingAll = true;
    ShowAll(true);
    m_showingAll = false;
}

void WindowRegistry::ReopenWindows(std::string_view saved) {
    const std::string codes(saved);
    m_order.clear();
    for (char code : codes) {
        const WindowKind* kind = FindWindowKind(code);
        if (kind && kind->reopenedAtStart && !IsOpen(code)) ToggleWindow(code, false);
    }
}

}  // namespace nubra
