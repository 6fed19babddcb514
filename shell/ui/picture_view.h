// An image control of the calculator window: shows one picture at its top-left corner and
// reports mouse presses and releases. The keypad images, the number panel and the mark strip
// are picture views. Under a zoom the view is placed and sized by the skin's coordinates and
// shows its picture scaled; Picture() stays the picture at the skin's own size.
#pragma once

#include <QImage>
#include <QWidget>

namespace nubra {

class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent = nullptr);

    // The view takes the picture's (zoomed) size unless a fixed height is given afterwards.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return m_picture; }
    // Places the view at a point of the skin; the zoom then moves it with the skin.
    void MoveOnSkin(QPoint skinTopLeft);
    void SetZoom(int percent);

signals:
    void pressed(Qt::MouseButton button, QPoint globalPosition);
    void released(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ShowZoomed();

    QImage m_picture;
    QImage m_shown;  // the picture at the zoom
    QPoint m_skinTopLeft;
    bool m_placedOnSkin = false;
    int m_zoom = 100;
};

}  // namespace nubra
