// An image control of the calculator window: shows one picture at its top-left corner and
// reports mouse presses and releases. The keypad images, the number panel and the mark strip
// are picture views.
#pragma once

#include <QImage>
#include <QWidget>

namespace nubra {

class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent = nullptr);

    // The view takes the picture's size unless a fixed height is given afterwards.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return m_picture; }

signals:
    void pressed(Qt::MouseButton button, QPoint globalPosition);
    void released(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
};

}  // namespace nubra
