/*
 * Shows an enlarged copy of the calculator's LCD in a window of its own. Data comes from the main
 * window as a snapshot kept in m_shot: LayOut derives the scale, window size and child geometry
 * from it, Refresh copies its pictures and texts into the children, and paintEvent draws the
 * background and panel beneath them. Signals from the main window drive this: an LCD change only
 * refreshes, while a new skin or zoom lays out first. Keys go to the shared window handler before
 * the panel's own rules.
 */
#include "shell/big_panel/big_panel.h"

#include <QKeyEvent>
#include <QPainter>

#include "display/skin_files.h"
#include "platform/qt_key_mapping.h"
#include "platform/qt_text.h"
#include "platform/virtual_keys.h"
#include "settings/settings_schema.h"
#include "shell/ui/main_window.h"
#include "shell/ui/picture_view.h"
#include "shell/ui/program_state.h"
#include "shell/ui/secondary_window_keys.h"
#include "shell/windows/window_kinds.h"
#include "shell/windows/window_registry.h"

namespace nubra {
namespace {

// The background rows behind the LCD: doubled, they fill the client height exactly.
constexpr int kBackgroundRows = TfrmBigPanel::kClientHeight / TfrmBigPanel::kScale;
// Font heights at 100 % zoom, already enlarged; SetFont divides by kScale for that reason.
constexpr int kNumberPixels = 21;
constexpr int kSettingPixels = 20;

QLabel* MakeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The letters at the enlarged size, drawn afresh so they stay sharp.
void SetFont(QLabel* label, int pixelSize, int scale) {
    // Integer division rounds down: at 150 % zoom the scale is 3, and 21 * 3 / 2 gives 31 pixels.
    QFont font(u"ＭＳ Ｐゴシック"_qs);
    font.setPixelSize(pixelSize * scale / TfrmBigPanel::kScale);
    font.setBold(true);
    label->setFont(font);
}

void Copy(QLabel* label, const LcdSnapshot::Text& text) {
    label->setText(text.text);
    label->setAlignment(text.alignment);
    // Works on a copy of the label's palette, so the roles other than the text colour stay as they
    // are.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text.colour);
    label->setPalette(palette);
}

}  // namespace

TfrmBigPanel::TfrmBigPanel(TfrmMain& main, WindowRegistry& registry)
    : QWidget(&main, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      m_main(main),
      m_state(main.State()),
      m_registry(registry) {
    setObjectName(u"TfrmBigPanel"_qs);
    setWindowTitle(u"拡大 :F3"_qs);
    setWindowIcon(main.windowIcon());
    // Qt no longer clears the window before painting, so paintEvent must cover the whole client
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    m_mark = new PictureView(this);
    m_mark->setObjectName(u"Mark"_qs);
    m_digital = new PictureView(this);
    m_digital->setObjectName(u"Digital"_qs);
    // Mouse events pass through the pictures, as through the labels, so a press anywhere on the
    // display reaches this window and can drag it.
    for (QWidget* image : {static_cast<QWidget*>(m_mark), static_cast<QWidget*>(m_digital)})
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_answer = MakeLabel(this, "Ans");
    m_input = MakeLabel(this, "Ipt");
    m_round = MakeLabel(this, "labRs");
    m_decimal = MakeLabel(this, "labDc");
    // Only geometry and fonts are set here; the contents arrive with the first showEvent or
    // signal.
    LayOut();
    connect(&main, &TfrmMain::lcdRefreshRequested, this, [this] { Refresh(false); });
    const auto layOutAgain = [this] {
        LayOut();
        Refresh(true);
    };
    connect(&main, &TfrmMain::skinApplied, this, layOutAgain);
    connect(&main, &TfrmMain::zoomChanged, this, layOutAgain);
}

TfrmBigPanel::~TfrmBigPanel() {
    // After the exit steps the settings are written (and the registry stored the place).
    if (m_state.ExitStepsDone()) return;
    // x() and y() give the corner of the window frame, title bar included, not that of the client
    // area.
    m_state.Settings().Write(settings::kBigPanelTop, y());
    m_state.Settings().Write(settings::kBigPanelLeft, x());
}

QRect TfrmBigPanel::Enlarged(const QRect& rect) const {
    return {rect.x() * m_scale, rect.y() * m_scale, rect.width() * m_scale, rect.height() * m_scale};
}

QImage TfrmBigPanel::Enlarged(const QImage& picture) const {
    if (picture.isNull()) return picture;
    // Nearest pixel: every LCD pixel becomes an exact square block.
    return picture.scaled(picture.size() * m_scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void TfrmBigPanel::SetLabelFonts() {
    for (QLabel* number : {m_answer, m_input}) SetFont(number, kNumberPixels, m_scale);
    for (QLabel* setting : {m_round, m_decimal}) SetFont(setting, kSettingPixels, m_scale);
}

// m_scale has to be set before the sizes below, because both Enlarged overloads and the fonts use
// it. At 150 % zoom it is 2 * 150 / 100 = 3, so a rectangle at x 10 and 20 wide lands at x 30, 60
// wide.
void TfrmBigPanel::LayOut() {
    m_shot = m_main.Lcd();
    // The calculator's zoom is 100, 150 or 200 %: twice that is a whole number of pixels.
    m_scale = kScale * m_main.Zoom() / 100;
    setFixedSize(m_shot.clientWidth * m_scale, kBackgroundRows * m_scale);
    m_mark->setGeometry(Enlarged(m_shot.markRect));
    m_digital->setGeometry(Enlarged(m_shot.numberRect));
    m_answer->setGeometry(Enlarged(m_shot.answer.rect));
    m_input->setGeometry(Enlarged(m_shot.input.rect));
    m_round->setGeometry(Enlarged(m_shot.round.rect));
    m_decimal->setGeometry(Enlarged(m_shot.decimal.rect));
    SetLabelFonts();
}

// Moves and resizes nothing, so after a skin or zoom change LayOut must run first. The new
// snapshot also supplies the next paintEvent; repaint is needed when the background or panel
// behind the children may have changed.
void TfrmBigPanel::Refresh(bool repaint) {
    m_shot = m_main.Lcd();
    m_digital->SetPicture(Enlarged(m_shot.numberPanel));
    m_mark->SetPicture(Enlarged(m_shot.markStrip));
    Copy(m_answer, m_shot.answer);
    Copy(m_input, m_shot.input);
    Copy(m_round, m_shot.round);
    Copy(m_decimal, m_shot.decimal);
    if (repaint) update();
}

void TfrmBigPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage& background = m_shot.background;
    // Stretches the top background rows over the whole client area, which also meets the opaque
    // painting promise. The panel must come afterwards or it would be covered.
    painter.drawImage(rect(), background, QRect(0, 0, m_shot.clientWidth, kBackgroundRows));
    const QImage& panel = m_shot.composedPanel;
    // Takes only the upper kPanelShownHeight rows of the panel picture; the target is the same
    // rectangle scaled, so proportions hold.
    const QRect shown(0, 0, panel.width(), skin::kPanelShownHeight);
    painter.drawImage(Enlarged(QRect(skin::kPanelLeft, skin::kPanelTop, shown.width(), shown.height())), panel, shown);
}

void TfrmBigPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Refresh(true);
}

void TfrmBigPanel::keyPressEvent(QKeyEvent* event) {
    if (!WindowKey(*event)) QWidget::keyPressEvent(event);
}

// Returns true for a key that is used up. Once the shared handler declines, an unmodified key is
// swallowed even when it does nothing, and Escape closes the window; a combination such as Ctrl+A
// returns false and goes on to QWidget.
bool TfrmBigPanel::WindowKey(QKeyEvent& event) {
    const SecondaryWindowKeys shared{*this, m_main, m_registry, window::kEnlargedDisplay, Qt::Key_F3};
    if (HandleSecondaryWindowKey(shared, event)) return true;
    // Qt sets KeypadModifier on numeric keypad keys, so it is masked out to treat them as
    // unmodified.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    if (event.key() == Qt::Key_Escape) close();
    return true;
}

void TfrmBigPanel::mousePressEvent(QMouseEvent* event) {
    // Only the left button starts a drag; moves and releases are passed on without a button check.
    if (event->button() == Qt::LeftButton) m_mover.Press(*this, *event);
}

void TfrmBigPanel::mouseMoveEvent(QMouseEvent* event) { m_mover.Move(*this, *event); }
void TfrmBigPanel::mouseReleaseEvent(QMouseEvent*) { m_mover.Release(*this); }

}  // namespace nubra
