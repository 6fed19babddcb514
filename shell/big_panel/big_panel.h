// TfrmBigPanel, the enlarged display ("拡大 :F3"): the calculator's LCD at twice its size, times
// the calculator's zoom (so 2, 3 or 4 screen pixels for each LCD pixel, always whole). It
// keeps nothing of the calculation: after every key the calculator window asks it to copy its
// number panel, mark strip and labels again, and after a skin change it is laid out anew.
#pragma once

#include <QLabel>
#include <QWidget>

#include "shell/ui/lcd_snapshot.h"
#include "shell/ui/window_press_mover.h"

namespace nubra {

class PictureView;
class ProgramState;
class TfrmMain;
class WindowRegistry;

class TfrmBigPanel : public QWidget {
    Q_OBJECT

public:
    // At the calculator's own size (zoom 100 %).
    static constexpr int kScale = 2;
    static constexpr int kClientHeight = 232;

    // Screen pixels per LCD pixel now.
    int Scale() const { return m_scale; }

    TfrmBigPanel(TfrmMain& main, WindowRegistry& registry);
    ~TfrmBigPanel() override;

    // LayoutBigPanel: the sizes and places from the calculator's LCD as it is now.
    void LayOut();
    // RefreshBigPanel: the number, the marks and the labels copied again; with repaint the
    // background and the LCD panel too.
    void Refresh(bool repaint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool WindowKey(QKeyEvent& event);
    QRect Enlarged(const QRect& rect) const;
    QImage Enlarged(const QImage& picture) const;
    void SetLabelFonts();

    TfrmMain& m_main;
    ProgramState& m_state;
    WindowRegistry& m_registry;
    LcdSnapshot m_shot;
    int m_scale = kScale;
    PictureView* m_digital = nullptr;
    PictureView* m_mark = nullptr;
    QLabel* m_answer = nullptr;
    QLabel* m_input = nullptr;
    QLabel* m_round = nullptr;
    QLabel* m_decimal = nullptr;
    WindowPressMover m_mover;
};

}  // namespace nubra
