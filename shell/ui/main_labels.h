// The small texts of the calculator window: the last answer and the last input under the LCD,
// the round, decimal and digit settings above it, and the settings text of key navigation.
#pragma once

#include <QString>
#include <string_view>

#include "display/skin_pictures.h"
#include "engine/calculator_config.h"

class QLabel;
class QWidget;

namespace nubra {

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

    QLabel* Answer() const { return m_answer; }
    QLabel* Input() const { return m_input; }
    QLabel* Round() const { return m_round; }
    QLabel* Decimal() const { return m_decimal; }
    QLabel* Digits() const { return m_digits; }
    QLabel* Navigation() const { return m_navigation; }

private:
    QLabel* m_answer = nullptr;
    QLabel* m_input = nullptr;
    QLabel* m_round = nullptr;
    QLabel* m_decimal = nullptr;
    QLabel* m_digits = nullptr;
    QLabel* m_navigation = nullptr;
};

}  // namespace nubra
