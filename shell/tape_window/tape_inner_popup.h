// The inner popup: the calculation under the tape window's cursor in a small panel inside the
// window, to read while the tape scrolls on. Its text may be edited; it blinks once when asked
// to show the text it already shows.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "shell/ui/drag_mover.h"

namespace nubra {

class PictureView;

class TapeInnerPopup : public QFrame {
    Q_OBJECT

public:
    explicit TapeInnerPopup(QWidget* parent);

    // Centred when it was hidden; blinks when shown already with the same text.
    void ShowText(const QString& text);
    QString Text() const;
    QTextEdit* Memo() const { return m_memo; }
    void SetFontSize(int points);

signals:
    // The close button, the "×" or Escape: the focus goes back to the grid.
    void closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Blink();
    void Close();

    QTextEdit* m_memo;
    QPushButton* m_close;
    QLabel* m_cross;
    PictureView* m_grip;
    DragMover m_drag;
    int m_gripStartY = -1;
};

}  // namespace nubra
