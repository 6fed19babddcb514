// The calculator window's client area: paints the skin's background and the LCD panel laid
// over it, and turns presses on the bare background into moving the window (left button),
// the right-click menu (right button) and the wheel into scrolling the tape. Under a zoom the
// background and panel are laid together at the skin's size and scaled as one picture.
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

    void SetZoom(int percent);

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
    const QImage& ZoomedSkin();

    const MainSkin& m_skin;
    int m_zoom = 100;
    QImage m_zoomed;
    qint64 m_zoomedBackgroundKey = 0;
    qint64 m_zoomedPanelKey = 0;
    WindowPressMover m_mover;
};

}  // namespace nubra
