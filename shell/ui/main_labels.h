// The small texts of the calculator window: the last answer and the last input under the LCD,
// the round, decimal and digit settings above it, and the settings text of key navigation.
#pragma once

#include <QLabel>
#include <QString>
#include <string_view>

#include "display/skin_pictures.h"
#include "decimal/calculator_config.h"

class QWidget;

namespace nubra {

// A label of the calculator window that reports presses: the round and decimal labels open
// their selectors, a right press on any of them opens the right-click menu.
class PressableLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void pressed(Qt::MouseButton button, QPoint globalPosition);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
};

// " A" (answer check) or two blanks, " G" (grand total) or two blanks, " 税" and the rate.
QString SettingsText(const CalculatorConfig& config);

class MainLabels {
public:
    void Create(QWidget* parent);
    void SetColours(const LabelColours& colours);
    // The settings above the LCD and the navigation text follow the configuration.
    void ShowSettings(const CalculatorConfig& config, bool navigationOn);
    void ShowAnswer(std::string_view text);
    void ShowInput(std::string_view text);
    // Places and sizes every label, and its letters, for the window's zoom.
    void SetZoom(int percent);

    PressableLabel* Answer() const { return m_answer; }
    PressableLabel* Input() const { return m_input; }
    PressableLabel* Round() const { return m_round; }
    PressableLabel* Decimal() const { return m_decimal; }
    PressableLabel* Digits() const { return m_digits; }
    QLabel* Navigation() const { return m_navigation; }

private:
    void FitNavigation();
    int m_zoom = 100;
    PressableLabel* m_answer = nullptr;
    PressableLabel* m_input = nullptr;
    PressableLabel* m_round = nullptr;
    PressableLabel* m_decimal = nullptr;
    PressableLabel* m_digits = nullptr;
    QLabel* m_navigation = nullptr;
};

}  // namespace nubra
