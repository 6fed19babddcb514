/*
 * Shows the two tax rates as editable percentages and passes them on for checking and storing. The
 * constructor builds the controls at fixed positions and fills the fields from the engine's
 * configuration. A click on the update button or Enter in a field leads to Apply, which hands over
 * both texts and then shows whatever the outcome holds. Text crosses between Qt strings and
 * Shift-JIS at each of these steps.
 */
#include "shell/tax_window/tax_window.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

#include "dialogs/tax_rates.h"
#include "platform/qt_text.h"
#include "shell/ui/message_image.h"
#include "shell/ui/picture_view.h"
#include "shell/ui/program_state.h"
#include "shell/windows/window_kinds.h"

namespace nubra {
namespace {

constexpr int kClientWidth = 280;
constexpr int kClientHeight = 236;
constexpr int kFieldLeft = 72;

}  // namespace

TfrmZeiritu::TfrmZeiritu(ProgramState& state, WindowRegistry& registry, QWidget* mainWindow)
    : SmallWindow(state, registry, window::kTaxRates, u"税率設定"_qs, mainWindow) {
    setObjectName(u"TfrmZeiritu"_qs);
    setFixedSize(kClientWidth, kClientHeight);

    m_messageView = new PictureView(this);
    m_messageView->setObjectName(u"Msgi"_qs);
    m_messageView->setGeometry(8, 8, kClientWidth - 16, 52);
    m_messageView->setFixedSize(kClientWidth - 16, 52);
    // Draws into the view, so the view is made first. On destruction this member goes before the
    // window deletes its child widgets, so the view outlives it.
    m_message = std::make_unique<TMsgImg>(*m_messageView);

    auto* group = new QGroupBox(u"Tax"_qs, this);
    group->setGeometry(8, 68, kClientWidth - 16, 92);
    m_zeiritu = MakeField(u"Zeiritu"_qs, 90);
    m_zeiritu2 = MakeField(u"Zeiritu2"_qs, 124);
    int row = 0;
    // Rows are 34 pixels apart, like the fields: the labels sit at 92 and 126, the fields at 90
    // and 124. A label is 20 high and a field 24, so the 2 pixels centre them on each other.
    for (const QString& caption : {u"税率1"_qs, u"税率2"_qs}) {
        auto* label = new QLabel(caption, this);
        label->setGeometry(24, 92 + 34 * row, 44, 20);
        auto* percent = new QLabel(u"％"_qs, this);
        percent->setGeometry(kFieldLeft + 126, 92 + 34 * row, 20, 20);
        ++row;
    }
    auto* example = new QLabel(u"(例) 税率8％の場合　正：8  誤：0.08"_qs, this);
    example->setGeometry(8, 166, kClientWidth - 16, 20);

    m_ok = new QPushButton(u"更新(&U)"_qs, this);
    m_ok->setObjectName(u"Ok"_qs);
    m_ok->setGeometry(36, 196, 100, 30);
    m_cancel = new QPushButton(u"閉じる(&X)"_qs, this);
    m_cancel->setObjectName(u"Cancell"_qs);
    m_cancel->setGeometry(144, 196, 100, 30);
    connect(m_ok, &QPushButton::clicked, this, &TfrmZeiritu::Apply);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);

    m_message->ShowText(SjisToQString(TaxRateGreeting()));
    const CalculatorConfig& config = state.Engine().Config();
    m_zeiritu->setText(SjisToQString(PercentOfRate(config.taxRate1)));
    m_zeiritu2->setText(SjisToQString(PercentOfRate(config.taxRate2)));
    WatchControlKeys();
    m_zeiritu->setFocus();
}

// Defined here because the header only declares TMsgImg, and unique_ptr needs the complete type to
// delete it.
TfrmZeiritu::~TfrmZeiritu() = default;

QLineEdit* TfrmZeiritu::MakeField(const QString& name, int top) {
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setGeometry(kFieldLeft, top, 120, 24);
    field->setMaxLength(static_cast<int>(kTaxRateFieldLength));
    field->setAlignment(Qt::AlignCenter);
    // Rates are typed as plain numbers: no input method.
    field->setAttribute(Qt::WA_InputMethodEnabled, false);
    return field;
}

// Both fields are rewritten from the outcome whether or not it was accepted. An invalidField of 1
// or 2 moves the focus to that field; another value leaves the focus where it is.
void TfrmZeiritu::Apply() {
    const TaxRateOutcome outcome = ApplyTaxRates(QStringToSjis(m_zeiritu->text()), QStringToSjis(m_zeiritu2->text()),
                                                 m_state.Engine(), m_state.Settings());
    m_zeiritu->setText(SjisToQString(outcome.percent1));
    m_zeiritu2->setText(SjisToQString(outcome.percent2));
    m_message->ShowText(SjisToQString(outcome.message));
    if (outcome.invalidField == 1) m_zeiritu->setFocus();
    if (outcome.invalidField == 2) m_zeiritu2->setFocus();
}

QString TfrmZeiritu::Message() const { return m_message->Text(); }

// Takes Enter only from the two fields and only without modifiers; the keypad's own flag is masked
// out so that its Enter counts as well.
bool TfrmZeiritu::OwnKey(QObject* target, QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const bool plain = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain && (target == m_zeiritu || target == m_zeiritu2)) {
        Apply();
        return true;
    }
    return false;
}

}  // namespace nubra
