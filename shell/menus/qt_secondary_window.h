// A secondary window of the program as the window registry sees it. The window's own code
// supplies a factory; the window is made when the registry opens it, placed at its first
// showing, deleted when it closes, and its activations and its own closing (close button,
// Escape) are reported to the registry, so the open-window list stays right whoever closed it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "shell/windows/window_placement.h"
#include "shell/windows/window_registry.h"

namespace nubra {

// A window that keeps something of its own (its settings, a file): when the program ends
// with the window open, the exit steps ask it to store that before the settings are written.
class StoresAtExit {
public:
    virtual ~StoresAtExit() = default;
    virtual void StoreAtExit() = 0;
};

class QtSecondaryWindow : public QObject, public SecondaryWindow {
public:
    // Makes the window, parented to the calculator window; null when it cannot be made.
    using Factory = std::function<QWidget*()>;
    // Where a window of this code and frame size goes at its first showing.
    using Placer = std::function<std::optional<WindowPosition>(char code, QSize frameSize)>;

    QtSecondaryWindow(char code, WindowRegistry& registry, Factory make, Placer place);
    ~QtSecondaryWindow() override;

    bool Open() override;
    void Close() override;
    void Focus() override;
    void SetShown(bool shown) override;

    // The open window, or null.
    QWidget* Widget() const { return m_widget; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    char m_code;
    WindowRegistry& m_registry;
    Factory m_make;
    Placer m_place;
    QPointer<QWidget> m_widget;
};

}  // namespace nubra
