// TSwitchPnl: the selector overlay laid over the keypad. It shows one setting's options as
// boxes, marks the current one with "▲", highlights under the mouse or with the arrow keys,
// and reports the option chosen; the window applies it and closes the overlay.
#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <vector>

#include "shell/ui/drag_mover.h"
#include "shell/ui/selector_options.h"

namespace nubra {

class TSwitchPnl : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 117;
    static constexpr int kSideMargin = 30;  // the panel is the client width less this
    static constexpr int kTopInMiniSize = 0;
    static constexpr int kTopInFullSize = 110;

    // Sized and placed over the parent (the window's client area) for the size shown; laid
    // out at the skin's size, shown and hit at the window's zoom.
    TSwitchPnl(SelectorKind kind, int currentValue, int makerStyle, bool miniSize, int zoom, QWidget* parent);

    SelectorKind Kind() const { return m_kind; }
    int Highlighted() const { return m_highlighted; }
    const std::vector<SelectorOption>& Options() const { return m_options; }
    const SelectorBoxes& Boxes() const { return m_boxes; }
    const QImage& Image() const { return m_image; }

    // Enter, Escape, the arrows (Tab and Shift+Tab arrive as Right and Left) and the
    // context-menu key, as virtual-key codes.
    void Key(int virtualKey);

signals:
    void chosen(int code);
    void closeRequested();
    void contextMenuRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void StartPainter(QPainter& painter);
    void DrawAll();
    void DrawBox(int index, bool highlighted);
    void Highlight(int index);
    void Choose(QPoint position);
    int BoxAt(QPoint position) const;

    SelectorKind m_kind;
    int m_currentValue;
    std::vector<SelectorOption> m_options;
    SelectorBoxes m_boxes;
    QImage m_image;
    int m_zoom;
    int m_highlighted = -1;
    bool m_keyboardMode = false;
    DragMover m_drag;
};

}  // namespace nubra
