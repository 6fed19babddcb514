// The calculator window's client area: paints the skin's background and the LCD panel laid
// over it, and turns presses on the bare background into moving the window (left button),
// the right-click menu (right button) and the wheel into scrolling the tape.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "shell/ui/window_press_mover.h"

namespace nubra {

class MainSkin;

class MainPanel : public QWidget {
    Q_OBJECT

public:
    MainPanel(const MainSkin& skin, QWidget* parent);

signals:
    void backgroundPressed();
    void contextMenuRequested(QPoint globalPosition);
    // 10000 away from the user, 10001 towards.
    void wheelScrolled(int scrollCode);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    const MainSkin& m_skin;
    WindowPressMover m_mover;
};

}  // namespace nubra
