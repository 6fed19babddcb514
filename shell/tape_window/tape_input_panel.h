// The tape window's input panel: the number edit, the operator list and the on-screen keypad
// of a change or an add. What may be typed is decided by the edit rules of the tape; the panel
// only applies them to its controls.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <functional>
#include <vector>

#include "recalc/edit_typing.h"
#include "shell/ui/drag_mover.h"

namespace nubra {

// UpdateNum: takes digits, one point and a leading sign; Delete and the arrows work as usual.
class NumberEdit : public QLineEdit {
public:
    NumberEdit(std::function<int()> digits, QWidget* parent);
    // Typing and the keypad go through the same rule; false when the character was refused.
    bool Type(char typed);
    void ToggleMinus();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    EditField Field() const;
    void Apply(const EditField& field);

    std::function<int()> m_digits;
};

class TapeInputPanel : public QFrame {
    Q_OBJECT

public:
    TapeInputPanel(std::function<int()> digits, QWidget* parent);

    // Shows the panel with these operators, the text selected and the code's operator chosen.
    void Open(const std::vector<EditOperator>& operators, const QString& text, int code);
    void SetFontSize(int points);
    // Lays the panel over the text column of a row: number edit, then the operator list.
    void PlaceOver(const QRect& cell);

    NumberEdit* Number() const { return m_number; }
    QComboBox* Operators() const { return m_operators; }
    int SelectedCode() const;
    // The ＝ and ％ keys of the keypad are offered only when the list holds them.
    bool OffersTotals() const { return m_operators->count() > 4; }

signals:
    // Enter in the operator list after its choice changed.
    void commitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PaintEntered();

    NumberEdit* m_number;
    QComboBox* m_operators;
    int m_choiceOnFocus = -1;
};

// InputButtons: digits, point, BS, DEL, the caret keys, +/-, the operators and 更新, acting on
// the panel without taking the focus from the number edit.
class TapeKeypad : public QFrame {
    Q_OBJECT

public:
    TapeKeypad(TapeInputPanel& panel, QWidget* parent);
    // ＝ and ％ follow the operator list.
    void EnableTotals(bool on);

signals:
    void commitRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Press(const QString& key);

    TapeInputPanel& m_panel;
    DragMover m_drag;
    std::vector<QWidget*> m_totalKeys;
};

}  // namespace nubra
