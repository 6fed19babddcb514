// TfrmMain: construction, the controls, and what they show. Input is in
// main_window_input.cpp, activation, start-up and exit in main_window_life.cpp.
#include "shell/ui/main_window.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <vector>

#include "display/key_face_layout.h"
#include "display/lcd_layout.h"
#include "display/skin_files.h"
#include "display/skin_pictures.h"
#include "tape/operation_codes.h"
#include "platform/file_ops.h"
#include "settings/data_folder.h"
#include "shell/instances/instance_session.h"
#include "shell/instances/instance_titles.h"
#include "shell/ui/keypad_names.h"
#include "shell/windows/window_placement.h"
#include "shell/ui/main_window_parts.h"
#include "platform/qt_text.h"
#include "shell/ui/zoom_scaling.h"

namespace nubra {
namespace {

// Codes that show another key's face: the second C and CA keys.
int ImageCodeOf(int code) {
    if (code == opcode::kClearSecond) return opcode::kClear;
    if (code == opcode::kClearAllSecond) return opcode::kClearAll;
    return code;
}

}  // namespace

TfrmMain::TfrmMain(ProgramState& state, QWidget* parent) : TfrmMain(state, SkinFilesReadAhead{}, parent) {}

TfrmMain::TfrmMain(ProgramState& state, const SkinFilesReadAhead& standardSkin, QWidget* parent)
    : QMainWindow(parent),
      m_state(state),
      m_paths(state.Paths()),
      m_session(state.Session()),
      m_settings(state.Settings()),
      m_engine(state.Engine()),
      m_keys(state.Keys()),
      m_window(state.WindowState()),
      m_parts(std::make_unique<MainWindowParts>(this)) {
    setObjectName(u"TfrmMain"_qs);
    setWindowTitle(SjisToQString(kMainWindowTitle));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    BuildControls();
    ApplySkin(&standardSkin);
    // Only now that every part exists may the engine report to the window.
    m_engine.SetListener(this);
    m_state.SetBeforeExit([this] { StoreBeforeExit(); });
    RefreshSettingsLabels();
    ApplyZoom();
    PlaceAtStart();
    // Set before the first show, so the first activation has nothing to re-create.
    setWindowFlag(Qt::WindowStaysOnTopHint, m_window.alwaysOnTop);
    if (m_session != nullptr)
        connect(m_session, &InstanceSession::requestReceived, this, &TfrmMain::AnswerRequest);
}

// The program state outlives the window: it stops reporting to it, and its exit steps no
// longer ask it for its position.
TfrmMain::~TfrmMain() {
    m_state.SetBeforeExit(nullptr);
    m_engine.SetListener(nullptr);
    m_menus.reset();
}

void TfrmMain::InstallMenus(std::unique_ptr<MainWindowMenus> menus) { m_menus = std::move(menus); }

QuestionSink& TfrmMain::Questions() const { return m_questions ? *m_questions : m_parts->boxes; }
MessageSink& TfrmMain::Messages() const { return m_messages ? *m_messages : m_parts->boxes; }
void TfrmMain::SetQuestionSink(QuestionSink* questions) { m_questions = questions; }
void TfrmMain::SetMessageSink(MessageSink* messages) { m_messages = messages; }
QWidget* TfrmMain::ClientArea() const { return m_parts->panel; }

void TfrmMain::BuildControls() {
    auto* panel = new MainPanel(m_parts->skin, this);
    m_parts->panel = panel;
    setCentralWidget(panel);
    m_parts->markStrip = new PictureView(panel);
    m_parts->markStrip->setObjectName(u"picDgMark"_qs);
    m_parts->numberPanel = new PictureView(panel);
    m_parts->numberPanel->setObjectName(u"picDgPnl"_qs);
    for (int code : keypad::KeypadCodes()) {
        auto* image = new PictureView(panel);
        const auto name = KeypadImageName(code);
        image->setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        image->setProperty("Tag", code);
        if (const auto rect = keypad::KeyImageRect(code)) image->MoveOnSkin(QPoint(rect->left, rect->top));
        m_parts->keypad[code] = image;
    }
    m_parts->labels.Create(panel);
    ConnectKeypad();
}

// The first show: the standard pictures, and the applied skin restored over them. A child has
// no skin of its own before its set-up, so it shows the standard one.
SkinApplyPlan TfrmMain::StartSkinPlan() {
    if (!IsMainInstance()) {
        SkinApplyPlan plan;
        plan.labelPanel = m_paths.Get(PathKind::DefaultSkinFolder) + std::string(skin::kDigitalPanelFile);
        return plan;
    }
    const SkinApplyMode mode = m_window.customSkinType != 0 ? SkinApplyMode::RestoreAtStart : SkinApplyMode::Standard;
    SkinApplyPlan plan = nubra::ApplySkinFolder(m_paths, m_settings, SkinFolderFor(m_paths, mode), mode);
    m_window.customSkinType = plan.customSkinType;
    return plan;
}

void TfrmMain::ApplySkin(const SkinFilesReadAhead* standardSkin) {
    MainSkin& skin = m_parts->skin;
    skin.LoadStandard(m_paths.Get(PathKind::DefaultSkinFolder), standardSkin);
    skin.CarryOut(StartSkinPlan(), m_engine.Config().makerStyle);
    ShowAppliedSkin();
}

void TfrmMain::ApplySkinFolder(const std::string& folder, SkinApplyMode mode) {
    const SkinApplyPlan plan = nubra::ApplySkinFolder(m_paths, m_settings, folder, mode);
    if (plan.refused) return;
    m_window.customSkinType = plan.customSkinType;
    m_parts->skin.CarryOut(plan, m_engine.Config().makerStyle);
    ShowAppliedSkin();
}

QImage TfrmMain::Picture() { return grab().toImage(); }

void TfrmMain::ShowAppliedSkin() {
    MainSkin& skin = m_parts->skin;
    if (m_window.keyNavigation) skin.SetNavigation(&m_keys, palette());
    m_engine.SetNewMarkLayout(skin.Lcd().MarkFormatNew());
    m_parts->labels.SetColours(skin.Colours());
    PlaceLcdAreas();
    RedrawDisplay();
    RebuildKeyImages();
    m_parts->panel->update();
    emit skinApplied();
}

void TfrmMain::PlaceLcdAreas() {
    const lcd::LcdGeometry geometry = m_parts->skin.Lcd().Geometry();
    // The pictures drawn next give the areas their sizes.
    m_parts->markStrip->MoveOnSkin(QPoint(lcd::kAreaLeft, geometry.markTop));
    m_parts->numberPanel->MoveOnSkin(QPoint(lcd::kAreaLeft, geometry.numberTop));
}

// After a skin change: the number and every lit mark again, from the engine's registers.
void TfrmMain::RedrawDisplay() {
    LcdDisplay& lcd = m_parts->skin.Lcd();
    lcd.DrawNumber(m_engine.Registers().display.View());
    lcd.RedrawAllMarks(m_engine.Registers().marks);
    m_parts->numberPanel->SetPicture(lcd.NumberPanel());
    m_parts->markStrip->SetPicture(lcd.MarkStrip());
}

void TfrmMain::RebuildKeyImages() {
    for (int code : keypad::RebuildOrder()) DrawFace(code, false);
    for (auto& [code, image] : m_parts->keypad) image->setVisible(m_window.keyButtonsShown);
}

void TfrmMain::DrawFace(int code, bool pressed) {
    const auto image = m_parts->keypad.find(ImageCodeOf(code));
    if (image == m_parts->keypad.end()) return;
    const QImage face = m_parts->skin.Face(code, pressed);
    if (!face.isNull()) image->second->SetPicture(face);
}

void TfrmMain::RefreshSettingsLabels() {
    m_parts->labels.ShowSettings(m_engine.Config(), m_window.keyNavigation);
    m_parts->labels.ShowAnswer(m_engine.AnswerLabel());
    m_parts->labels.ShowInput(m_engine.InputLabel());
}

// Centred without a remembered position (a child, or positions not remembered); a remembered
// one is kept while the window can be seen, else brought onto the nearest screen.
void TfrmMain::PlaceAtStart() {
    std::optional<WindowPosition> remembered;
    if (IsMainInstance() && m_window.rememberPositions) remembered = WindowPosition{m_window.left, m_window.top};
    std::vector<ScreenRect> workAreas;
    QList<QScreen*> screens = QGuiApplication::screens();
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    for (const QScreen* screen : screens) {
        const QRect area = screen->availableGeometry();
        workAreas.push_back({area.left(), area.top(), area.width(), area.height()});
    }
    // Before the first show the window manager's frame is not known: the window itself is placed.
    const WindowPosition position = CalculatorStartPosition(remembered, width(), height(), workAreas);
    move(position.left, position.top);
}

void TfrmMain::FitClientArea() {
    const QSize client(kClientWidth, m_window.miniSize ? kMiniClientHeight : kClientHeight);
    m_parts->panel->setFixedSize(ZoomedRect(QRect(QPoint(0, 0), client), m_zoom).size());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
}

// Everything on the client area is placed by the skin's coordinates: the zoom moves and
// scales each part, and the window takes the zoomed size.
void TfrmMain::ApplyZoom() {
    m_zoom = EffectiveZoom(*this, m_window.zoom);
    CloseSelector();
    m_parts->panel->SetZoom(m_zoom);
    for (PictureView* view : {m_parts->numberPanel, m_parts->markStrip}) view->SetZoom(m_zoom);
    for (auto& [code, image] : m_parts->keypad) image->SetZoom(m_zoom);
    m_parts->labels.SetZoom(m_zoom);
    FitClientArea();
}

void TfrmMain::FollowScreen() {
    const int before = m_zoom;
    if (m_window.zoom != 0 || EffectiveZoom(*this, 0) == before) return;
    ApplyZoom();
    emit zoomChanged(m_zoom);
}

void TfrmMain::SetZoom(int percent) {
    m_window.zoom = percent;
    ApplyZoom();
    emit zoomChanged(m_zoom);
    if (m_menus) m_menus->SettingsChanged();
}

// ---- The menu toggles ------------------------------------------------------------------

void TfrmMain::SetMiniSize(bool on) {
    m_window.miniSize = on;
    CloseSelector();
    FitClientArea();
}

void TfrmMain::SetAlwaysOnTop(bool on) {
    m_window.alwaysOnTop = on;
    ApplyAlwaysOnTop();
}

void TfrmMain::SetKeyButtonsShown(bool on) {
    m_window.keyButtonsShown = on;
    RebuildKeyImages();
}

void TfrmMain::SetKeyNavigation(bool on) {
    m_window.keyNavigation = on;
    m_parts->skin.SetNavigation(on ? &m_keys : nullptr, palette());
    RebuildKeyImages();
    RefreshSettingsLabels();
    if (m_menus) m_menus->SettingsChanged();
}

void TfrmMain::RefreshKeyNavigation() {
    const bool shown = m_window.keyNavigation;
    SetKeyNavigation(false);
    SetKeyNavigation(shown);
}

void TfrmMain::SwitchTaxRate() {
    m_engine.SwitchTaxRate();
    RefreshSettingsLabels();
    if (m_window.keyNavigation) SetKeyNavigation(true);
}

// ---- The selector overlay --------------------------------------------------------------

void TfrmMain::OpenSelector(SelectorKind kind) {
    CloseSelector();
    const CalculatorConfig& config = m_engine.Config();
    auto* selector = new TSwitchPnl(kind, SelectorCurrentValue(kind, config), config.makerStyle, m_window.miniSize,
                                    m_zoom, m_parts->panel);
    connect(selector, &TSwitchPnl::chosen, this, [this, kind](int code) {
        ApplySelectorChoice(kind, code, m_engine);
        CloseSelector();
    });
    connect(selector, &TSwitchPnl::closeRequested, this, &TfrmMain::CloseSelector);
    connect(selector, &TSwitchPnl::contextMenuRequested, this,
            [this] { ShowContextMenu(ContextMenuKeyPosition()); });
    m_parts->selector = selector;
    selector->show();
    selector->raise();
    setFocus();
}

void TfrmMain::CloseSelector() {
    if (!m_parts->selector) return;
    // The overlay may be closing from its own signal: it leaves the window now, goes later.
    m_parts->selector->hide();
    m_parts->selector->setParent(nullptr);
    m_parts->selector->deleteLater();
    m_parts->selector = nullptr;
}

bool TfrmMain::SelectorOpen() const { return !m_parts->selector.isNull(); }

// ---- What the engine reports -----------------------------------------------------------

void TfrmMain::KeyFacePressed(int code) { DrawFace(code, true); }

void TfrmMain::NumberDrawn(std::string_view text) {
    LcdDisplay& lcd = m_parts->skin.Lcd();
    lcd.DrawNumber(text);
    m_parts->numberPanel->SetPicture(lcd.NumberPanel());
}

void TfrmMain::MarkChanged(int code, bool on) {
    LcdDisplay& lcd = m_parts->skin.Lcd();
    lcd.SetMark(code, on);
    m_parts->markStrip->SetPicture(lcd.MarkStrip());
    // The legacy layout keeps E and K inside the number panel.
    if (!lcd.MarkFormatNew()) m_parts->numberPanel->SetPicture(lcd.NumberPanel());
}

void TfrmMain::AnswerLabelChanged(std::string_view text) { m_parts->labels.ShowAnswer(text); }
void TfrmMain::InputLabelChanged(std::string_view text) { m_parts->labels.ShowInput(text); }

void TfrmMain::SettingsChanged() {
    RefreshSettingsLabels();
    emit settingsChanged();
    if (m_menus) m_menus->SettingsChanged();
}

void TfrmMain::PanelRepaintRequested() {
    m_parts->skin.SetMakerStyle(m_engine.Config().makerStyle);
    RebuildKeyImages();
}

void TfrmMain::TapeChanged() { emit tapeChanged(); }
void TfrmMain::EnlargedDisplayRefreshRequested() { emit lcdRefreshRequested(); }

LcdSnapshot TfrmMain::Lcd() const {
    // At the skin's own size, whatever the zoom: the enlarged display scales it by its own.
    const int zoom = m_zoom;
    const auto text = [zoom](const QLabel* label) {
        return LcdSnapshot::Text{label->text(), label->palette().color(QPalette::WindowText),
                                 UnzoomedRect(label->geometry(), zoom), label->alignment()};
    };
    const MainSkin& skin = m_parts->skin;
    LcdSnapshot shot;
    shot.background = skin.Background();
    shot.composedPanel = skin.ComposedPanel();
    shot.numberPanel = m_parts->numberPanel->Picture();
    shot.numberRect = UnzoomedRect(m_parts->numberPanel->geometry(), zoom);
    shot.markStrip = m_parts->markStrip->Picture();
    shot.markRect = UnzoomedRect(m_parts->markStrip->geometry(), zoom);
    shot.answer = text(m_parts->labels.Answer());
    shot.input = text(m_parts->labels.Input());
    shot.round = text(m_parts->labels.Round());
    shot.decimal = text(m_parts->labels.Decimal());
    shot.clientWidth = kClientWidth;
    return shot;
}

void TfrmMain::WindowKeyPressed(int code) {
    switch (code) {
        case opcode::kMiniSize: SetMiniSize(!m_window.miniSize); return;
        // The keyboard's button-display key does nothing while only the LCD shows.
        case opcode::kButtonDisplay:
            if (!m_window.miniSize) SetKeyButtonsShown(!m_window.keyButtonsShown);
            return;
        default:
            if (m_menus) m_menus->EngineWindowKey(code);
            return;
    }
}

void TfrmMain::FocusReturned() { setFocus(); }

}  // namespace nubra
