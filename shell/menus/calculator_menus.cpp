/*
 * Ties the calculator window to its menus, tray icon and secondary windows. A chosen menu item
 * becomes a MenuCommand for m_runner, which acts on the window, the registry or the tray; before a
 * menu opens, its items are refreshed from a new Context(). PlugWindow adds an opener per window
 * code, shared between m_windows, which owns it, and the registry, which tracks what is open.
 * Window positions are written to the settings on hiding to the tray and at exit, while the
 * windows can still be asked for them.
 */
#include "shell/menus/calculator_menus.h"

#include <QMenuBar>
#include <QScreen>

#include "platform/qt_text.h"
#include "settings/settings_schema.h"
#include "shell/ui/main_window.h"
#include "shell/windows/window_kinds.h"

namespace nubra {
namespace {

ScreenRect ToScreenRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

}  // namespace

void MainWindowBridge::ReturnFocus() {
    m_window.activateWindow();
    m_window.setFocus();
}

void MainWindowBridge::SetShown(bool shown) {
    if (shown) {
        // showNormal also brings the window back from the minimised or maximised state, which a
        // plain show would keep.
        m_window.showNormal();
    } else {
        m_window.hide();
    }
}

void MainWindowBridge::AskToQuit() { m_window.AskToQuit(); }

// Members are built in the order of their declaration: the registry needs the bridge, and the
// runner needs the registry and the tray. The tray's callbacks use m_runner, which is built after
// it, so they must not be called before this list is done.
CalculatorMenus::CalculatorMenus(TfrmMain& window)
    : m_window(window),
      m_bridge(window),
      m_registry(m_bridge),
      m_tray([this] { m_runner.RestoreWindows(); }, [this](MenuCommand command) { m_runner.Run(command); }),
      m_runner(window, m_registry, m_tray),
      m_switchMenu(true),
      m_contextMenu(false),
      m_switchItems(m_switchMenu, MenuId::Switches, [this](MenuCommand command) { m_runner.Run(command); }),
      m_contextItems(m_contextMenu, MenuId::RightClick, [this](MenuCommand command) { m_runner.Run(command); },
                     &m_switchMenu) {
    m_contextMenu.setObjectName(u"MigiKuriPop"_qs);
    m_tray.Menu().setObjectName(u"TaskBarPop"_qs);
    QObject::connect(&m_tray.Menu(), &QMenu::aboutToShow, &m_tray, [this] { m_tray.RefreshMenu(Context()); });
    BuildMainMenu();
}

CalculatorMenus::~CalculatorMenus() = default;

// Collects the state that decides how menu items look. Callers ask for it at each refresh instead
// of keeping one, since zoom, tray residency and open windows change between openings.
MenuContext CalculatorMenus::Context() const {
    return MenuContext{m_window.State().Engine().Config(), m_window.State().WindowState(), m_registry,
                       m_window.IsMainInstance(), m_tray.Available(), m_tray.Resident(), m_window.Zoom()};
}

void CalculatorMenus::BuildMainMenu() {
    QMenuBar* bar = m_window.menuBar();
    for (MenuId id : kMainMenuTabs) {
        Tab tab;
        tab.menu = std::make_unique<QMenu>(SjisToQString(MenuTitle(id)));
        tab.items = std::make_unique<MenuFromTable>(*tab.menu, id, [this](MenuCommand command) { m_runner.Run(command); });
        // The lambda captures the id, not the tab, because tab is a local that is moved into the
        // map below. The QMenu stays at its heap address through that move, so the menu bar's
        // pointer and the items' reference remain valid.
        QObject::connect(tab.menu.get(), &QMenu::aboutToShow, tab.menu.get(), [this, id] { TabOpening(id); });
        bar->addMenu(tab.menu.get());
        tab.items->Refresh(Context());
        m_tabs.emplace(id, std::move(tab));
    }
    // The three ids must be among kMainMenuTabs: operator[] would insert an empty Tab for an
    // unknown id, and its menu pointer is null.
    m_tabs[MenuId::ViewTab].menu->setObjectName(u"MeinMenuFile"_qs);
    m_tabs[MenuId::SettingsTab].menu->setObjectName(u"MeinMenuOption"_qs);
    m_tabs[MenuId::HelpTab].menu->setObjectName(u"MeinMenuHelp"_qs);
}

QString MenuBarText() {
    QString text;
    for (MenuId id : kMainMenuTabs) text += SjisToQString(MenuTitle(id));
    return text;
}

// Takes the id of a main menu tab only; at() throws for another id.
QMenu& CalculatorMenus::MainMenuTab(MenuId tab) { return *m_tabs.at(tab).menu; }

void CalculatorMenus::TabOpening(MenuId tab) {
    m_window.CloseSelector();
    // Comes before the refresh, so the help items are drawn from the registry after the hidden
    // window has been dropped from it.
    if (tab == MenuId::HelpTab) DropHiddenUpdateWindow();
    m_tabs.at(tab).items->Refresh(Context());
}

// The automatic update check leaves its window hidden when there is nothing to say; the help
// tab shows the check as closed again.
void CalculatorMenus::DropHiddenUpdateWindow() {
    const auto found = m_windows.find(window::kUpdateCheck);
    if (found == m_windows.end() || !m_registry.IsOpen(window::kUpdateCheck)) return;
    // A window that is visible is left alone, and so is an opener that has no widget.
    if (QWidget* widget = found->second->Widget(); widget && !widget->isVisible()) {
        // The entry was found open above, so the toggle closes it.
        m_registry.ToggleWindow(window::kUpdateCheck, false);
    }
}

// The switch menu hangs below the right-click menu and has its own items, so both are refreshed,
// from one context that keeps them consistent.
void CalculatorMenus::RefreshContextMenu() {
    const MenuContext context = Context();
    m_contextItems.Refresh(context);
    m_switchItems.Refresh(context);
}

void CalculatorMenus::ShowContextMenu(const QPoint& globalPosition) {
    m_window.CloseSelector();
    RefreshContextMenu();
    m_contextMenu.popup(globalPosition);
}

void CalculatorMenus::PlugWindow(char code, QtSecondaryWindow::Factory make) {
    auto opener = std::make_unique<QtSecondaryWindow>(
        code, m_registry, std::move(make), [this](char placed, QSize size) { return Place(placed, size); });
    // The registry gets a plain pointer and m_windows keeps the ownership. If a code is plugged in
    // twice, the registry already points to the new opener when the assignment below destroys the
    // old one.
    m_registry.SetOpener(code, opener.get());
    m_windows[code] = std::move(opener);
}

// Gathers the geometry PlaceWindow decides from: the new window's frame size, the calculator, the
// tape window if its widget exists, and the screen. Without a screen both screen rectangles keep
// their defaults.
std::optional<WindowPosition> CalculatorMenus::Place(char code, QSize frameSize) const {
    const QScreen* screen = m_window.screen();
    PlacementRequest request;
    request.code = code;
    request.width = frameSize.width();
    request.height = frameSize.height();
    request.mainWindow = ToScreenRect(m_window.frameGeometry());
    if (const auto tape = m_windows.find(window::kTape); tape != m_windows.end() && tape->second->Widget()) {
        request.tapeWindow = ToScreenRect(tape->second->Widget()->frameGeometry());
    }
    if (screen) {
        request.screen = ToScreenRect(screen->geometry());
        request.workArea = ToScreenRect(screen->availableGeometry());
    }
    return PlaceWindow(request, m_window.State().WindowState().rememberPositions, m_window.State().Settings());
}

bool CalculatorMenus::WindowKey(int virtualKey) { return m_registry.FunctionKey(window::kMain, virtualKey); }

bool CalculatorMenus::CloseLatestWindow() { return m_registry.CloseLatestWindow(); }

void CalculatorMenus::EngineWindowKey(int code) {
    const MenuCommand command = CommandOfEngineWindowKey(code, m_window.MiniSize());
    // Separator stands for "no command" here, so a key code without a window does nothing.
    if (command != MenuCommand::Separator) m_runner.Run(command);
}

// Returns false with nothing changed for an instance that is not the main one, or when the tray
// residency is off. Otherwise the positions are written first and the windows hidden after.
bool CalculatorMenus::HideToTray() {
    if (!m_window.IsMainInstance() || !m_tray.Resident()) return false;
    WriteOpenWindowPositions();
    m_registry.ShowAll(false);
    return true;
}

void CalculatorMenus::RestoreFromTray() { m_runner.RestoreWindows(); }

void CalculatorMenus::ReopenWindows() {
    if (!m_window.IsMainInstance() || !m_window.State().WindowState().rememberPositions) return;
    m_registry.ReopenWindows(m_window.State().WindowState().openWindows);
}

std::string CalculatorMenus::OpenWindowCodes() { return m_registry.OpenWindows(); }

// Residency ends for any instance, but only the main one stores positions and lets its windows
// save their state.
void CalculatorMenus::BeforeExit() {
    m_tray.SetResident(false);
    if (!m_window.IsMainInstance()) return;
    WriteOpenWindowPositions();
    for (const auto& [code, opener] : m_windows) {
        // dynamic_cast of a null pointer gives null, so this one test skips both windows that do
        // not exist and those without StoresAtExit.
        if (auto* window = dynamic_cast<StoresAtExit*>(opener->Widget())) window->StoreAtExit();
    }
}

void CalculatorMenus::BecameChild() {
    m_registry.ClearList();
    m_tray.SetResident(false);
}

// The positions of the open windows and of the calculator, so they come back where they were.
void CalculatorMenus::WriteOpenWindowPositions() {
    SettingsFile& settings = m_window.State().Settings();
    WindowSettings& state = m_window.State().WindowState();
    // The calculator's position goes into the live state and the settings alike; the other
    // windows' positions go to the settings only.
    state.left = m_window.x();
    state.top = m_window.y();
    settings.Write(settings::kStartUpLeft, state.left);
    settings.Write(settings::kStartUpTop, state.top);
    for (const auto& [code, opener] : m_windows) {
        const WindowKind* kind = FindWindowKind(code);
        const QWidget* widget = opener->Widget();
        // Skips codes without position settings and windows that are not open. A closed window
        // thus keeps the position stored earlier.
        if (!kind || !kind->top || !kind->left || !widget || !m_registry.IsOpen(code)) continue;
        settings.Write(*kind->left, widget->x());
        settings.Write(*kind->top, widget->y());
    }
}

CalculatorMenus& InstallCalculatorMenus(TfrmMain& window) {
    auto menus = std::make_unique<CalculatorMenus>(window);
    // Taken before the move: the pointer changes hands but the object stays where it is, so the
    // reference remains valid for the caller.
    CalculatorMenus& installed = *menus;
    window.InstallMenus(std::move(menus));
    return installed;
}

}  // namespace nubra
