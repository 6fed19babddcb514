#include "shell/ui/main_labels.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include "decimal/selectors.h"
#include "platform/qt_text.h"
#include "shell/ui/zoom_scaling.h"

namespace nubra {
namespace {

// Under the LCD glass: the answer on the left, the input on the right. Above it: the
// settings, right-aligned so they read like the switches of a desk calculator.
constexpr QRect kAnswerRect(16, 91, 116, 13);
constexpr QRect kInputRect(136, 91, 118, 13);
constexpr QRect kRoundRect(128, 12, 44, 13);
constexpr QRect kDecimalRect(174, 12, 34, 13);
constexpr QRect kDigitsRect(210, 12, 44, 13);
constexpr QPoint kNavigationPosition(10, 10);
constexpr int kSettingSize = 11;

// The letters are drawn afresh at the zoomed size rather than scaled, so they stay sharp.
QFont SettingFont(int zoom) {
    QFont font(u"ＭＳ ゴシック"_qs);
    font.setPixelSize(ZoomedLength(kSettingSize, zoom));
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

PressableLabel* MakeLabel(QWidget* parent, const char* name, Qt::Alignment alignment) {
    auto* label = new PressableLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// The answer and the input: the proportional face draws the point as a dot and the
// separator with a tail, so 1,025 and 0.3333333 are told apart at a glance. A number too
// long for the label at the reading size steps down a pixel at a time rather than being cut.
constexpr int kNumberSize = 12;
constexpr int kSmallestNumberSize = 9;

QFont NumberFont(int pixelSize, int zoom) {
    QFont font(u"ＭＳ Ｐゴシック"_qs);
    font.setPixelSize(ZoomedLength(pixelSize, zoom));
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

void ShowNumber(QLabel* label, const QString& text, int zoom) {
    int size = kNumberSize;
    while (size > kSmallestNumberSize &&
           QFontMetrics(NumberFont(size, zoom)).horizontalAdvance(text) > label->width())
        --size;
    label->setFont(NumberFont(size, zoom));
    label->setText(text);
}

void Colour(QLabel* label, QRgb colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    label->setPalette(palette);
}

}  // namespace

void PressableLabel::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->button(), event->globalPosition().toPoint());
    event->accept();
}

QString SettingsText(const CalculatorConfig& config) {
    QString text = config.answerCheckOn ? u" A"_qs : u"  "_qs;
    text += config.grandTotalOn ? u" G"_qs : u"  "_qs;
    text += u" 税"_qs + QString::number(config.activeTaxRate == 2 ? 2 : 1);
    return text;
}

void MainLabels::Create(QWidget* parent) {
    m_answer = MakeLabel(parent, "labAns", Qt::AlignLeft);
    m_input = MakeLabel(parent, "labIpt", Qt::AlignRight);
    m_round = MakeLabel(parent, "labRs", Qt::AlignRight);
    m_decimal = MakeLabel(parent, "labDc", Qt::AlignRight);
    m_digits = MakeLabel(parent, "labDigit", Qt::AlignRight);
    m_navigation = new QLabel(parent);
    m_navigation->setObjectName(u"OptNavi"_qs);
    m_navigation->setAutoFillBackground(true);
    m_navigation->setBackgroundRole(QPalette::Base);
    m_navigation->setForegroundRole(QPalette::Text);
    m_navigation->hide();
    SetZoom(m_zoom);
}

void MainLabels::SetZoom(int percent) {
    m_zoom = percent;
    const std::pair<QLabel*, QRect> placed[] = {{m_answer, kAnswerRect}, {m_input, kInputRect},
                                                {m_round, kRoundRect},   {m_decimal, kDecimalRect},
                                                {m_digits, kDigitsRect}};
    for (const auto& [label, rect] : placed) label->setGeometry(ZoomedRect(rect, percent));
    for (QLabel* setting : {m_round, m_decimal, m_digits}) setting->setFont(SettingFont(percent));
    for (QLabel* number : {m_answer, m_input}) ShowNumber(number, number->text(), percent);
    m_navigation->move(ZoomedPoint(kNavigationPosition, percent));
    QFont navigationFont = m_navigation->parentWidget()->font();
    if (navigationFont.pointSizeF() > 0) navigationFont.setPointSizeF(navigationFont.pointSizeF() * percent / 100.0);
    m_navigation->setFont(navigationFont);
    FitNavigation();
}

// Measured only while it shows: with key navigation off (the usual start) the window's first
// paint needs no text in the desktop's font measured.
void MainLabels::FitNavigation() {
    if (!m_navigation->isHidden()) m_navigation->adjustSize();
}

void MainLabels::SetColours(const LabelColours& colours) {
    Colour(m_answer, colours.answer);
    Colour(m_input, colours.input);
    Colour(m_round, colours.round);
    Colour(m_decimal, colours.decimal);
    Colour(m_digits, colours.digit);
}

void MainLabels::ShowSettings(const CalculatorConfig& config, bool navigationOn) {
    m_round->setText(SjisToQString(RoundSelectorName(config.roundMode, true)));
    m_decimal->setText(SjisToQString(DecimalSelectorName(config.decimalMode, true)));
    m_digits->setText(QString::number(config.digits) + u"桁"_qs);
    m_navigation->setText(SettingsText(config));
    m_navigation->setVisible(navigationOn);
    FitNavigation();
}

void MainLabels::ShowAnswer(std::string_view text) { ShowNumber(m_answer, SjisToQString(text), m_zoom); }
void MainLabels::ShowInput(std::string_view text) { ShowNumber(m_input, SjisToQString(text), m_zoom); }

}  // namespace nubra
