// The menus on the real calculator window (offscreen, private data and runtime folders):
// items built from the tables, choosing them drives the window, the right-click menu is drawn
// at the layout's sizes, and a secondary window plugged into the registry opens, closes and
// follows F8 and the function keys.
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "tape/operation_codes.h"
#include "platform/data_paths.h"
#include "platform/virtual_keys.h"
#include "settings/data_folder.h"
#include "shell/menus/calculator_menus.h"
#include "shell/menus/drawn_menu.h"
#include "shell/ui/main_window.h"
#include "skins/standard_skin_copy.h"
#include "shell/windows/window_kinds.h"

namespace nubra {

// Qt Test runs the private slots as tests in the order declared here, with init before and cleanup
// after each one, so every test gets a new window and a new data folder.
class MenusWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mainMenuHasThreeTabsBuiltFromTheTables();
    void windowItemsStayDisabledUntilTheirWindowIsPluggedIn();
    void alwaysOnTopItemTogglesAndShowsItsCheck();
    void miniSizeFromTheRightClickMenuShrinksTheClientArea();
    void switchItemsOpenTheSelectorOverlay();
    void settingsTabShowsTheCurrentValues();
    void copyPutsTheDisplayOnTheClipboard();
    void rightClickMenuIsDrawnAtTheLayoutsSizes();
    void trayItemIsDisabledWithoutATray();
    void pluggedWindowFollowsMenuFunctionKeysAndF8();
    void aWindowClosingItselfLeavesTheList();
    void quitClosesTheCalculatorAndKeepsTheOpenWindowsForTheNextStart();

private:
    QAction* Item(QMenu& menu, const char* name) const;
    void OpenTab(MenuId tab);

    // Each of these is built from the ones above it. Keep the order, since members are destroyed
    // from the last to the first and the folder has to outlast its users.
    std::unique_ptr<QTemporaryDir> m_dataRoot;
    std::unique_ptr<DataPaths> m_paths;
    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<TfrmMain> m_window;
    // Borrowed, not owned: init takes the address of what InstallCalculatorMenus returns, and
    // cleanup clears it before the window goes.
    CalculatorMenus* m_menus = nullptr;
};

// The data folder is prepared and given the standard skin before the program state is built on it,
// and the menus are installed before FinishStartup, so startup already finds them in place.
void MenusWindowTest::init() {
    m_dataRoot = std::make_unique<QTemporaryDir>();
    // The data goes to the temporary folder, but the program folder is the real one, because the
    // shipped skin is copied from there.
    m_paths = std::make_unique<DataPaths>(m_dataRoot->path().toStdString(), RunningProgramFolder());
    PrepareDataFolder(*m_paths);
    CopyStandardSkin(ShippedStandardSkinFolder(m_paths->ProgramFolder()), *m_paths);
    m_state = std::make_unique<ProgramState>(*m_paths, nullptr);
    m_window = std::make_unique<TfrmMain>(*m_state);
    m_menus = &InstallCalculatorMenus(*m_window);
    m_window->FinishStartup();
    m_window->show();
}

// The exit steps run first, while the window and the folder still exist. The rest is then released
// in the reverse order of init.
void MenusWindowTest::cleanup() {
    m_menus = nullptr;
    m_state->RunExitSteps();
    m_window.reset();
    m_state.reset();
    m_paths.reset();
    m_dataRoot.reset();
}

// The named item of a menu or of one of its submenus.
QAction* FindItem(const QMenu& menu, const QString& name) {
    for (QAction* action : menu.actions()) {
        if (action->objectName() == name) return action;
        if (action->menu()) {
            // Returns from a submenu only on a hit, so a miss there lets the search go on with the
            // next entry. The result is null when the whole tree has no such name.
            if (QAction* inside = FindItem(*action->menu(), name)) return inside;
        }
    }
    return nullptr;
}

// Callers use the result without testing it, because a missing item ends the whole program through
// qFatal. A misspelt name therefore stops the tests that follow as well.
QAction* MenusWindowTest::Item(QMenu& menu, const char* name) const {
    QAction* action = FindItem(menu, QString::fromLatin1(name));
    if (!action) qFatal("no menu item %s", name);
    return action;
}

// Opening a tab refreshes it, as a click on the menu bar would.
void MenusWindowTest::OpenTab(MenuId tab) { emit m_menus->MainMenuTab(tab).aboutToShow(); }

void MenusWindowTest::mainMenuHasThreeTabsBuiltFromTheTables() {
    const QList<QAction*> tabs = m_window->menuBar()->actions();
    QCOMPARE(tabs.size(), 3);
    QCOMPARE(tabs[0]->text(), u"表示(&V)"_qs);
    QCOMPARE(tabs[1]->text(), u"設定(&O)"_qs);
    QCOMPARE(tabs[2]->text(), u"ヘルプ(&H) "_qs);
    for (MenuId tab : {MenuId::ViewTab, MenuId::SettingsTab, MenuId::HelpTab}) {
        for (const MenuItemDecl& item : MenuItems(tab)) {
            if (item.command == MenuCommand::Separator) continue;
            // Item wants a zero-terminated name, so the table's name is first copied into a
            // std::string.
            QVERIFY2(Item(m_menus->MainMenuTab(tab), std::string(item.name).c_str()), std::string(item.name).c_str());
        }
    }
    // The shortcut hint is part of the item's text, so a changed function key would show here.
    QCOMPARE(Item(m_menus->MainMenuTab(MenuId::ViewTab), "KenzanFormOpen")->text(), u"検算 (&E) ：F1"_qs);
    QVERIFY(!Item(m_menus->MainMenuTab(MenuId::ViewTab), "DoingCopy")->isVisible());
    QVERIFY(!Item(m_menus->MainMenuTab(MenuId::ViewTab), "MoveToCenter")->isVisible());
}

void MenusWindowTest::windowItemsStayDisabledUntilTheirWindowIsPluggedIn() {
    QMenu& view = m_menus->MainMenuTab(MenuId::ViewTab);
    OpenTab(MenuId::ViewTab);
    QVERIFY(!Item(view, "KenzanFormOpen")->isEnabled());
    QVERIFY(!Item(view, "SkinFromOpen")->isEnabled());
    // An item that opens no window is usable from the start.
    QVERIFY(Item(view, "DoingMiniSize")->isEnabled());
    m_menus->PlugWindow(window::kTape, [] { return new QWidget; });
    // The tab has to be opened again, since that is when the item states are worked out. The test
    // never triggers the item, so the plain widget is not put to use.
    OpenTab(MenuId::ViewTab);
    QVERIFY(Item(view, "KenzanFormOpen")->isEnabled());
}

void MenusWindowTest::alwaysOnTopItemTogglesAndShowsItsCheck() {
    QMenu& view = m_menus->MainMenuTab(MenuId::ViewTab);
    // The starting value is read and not assumed, and the second trigger puts it back.
    const bool before = m_window->AlwaysOnTop();
    OpenTab(MenuId::ViewTab);
    QCOMPARE(Item(view, "IsForeground")->isChecked(), before);
    Item(view, "IsForeground")->trigger();
    QCOMPARE(m_window->AlwaysOnTop(), !before);
    // The check is compared after another refresh, so it is seen to follow the window's own state.
    OpenTab(MenuId::ViewTab);
    QCOMPARE(Item(view, "IsForeground")->isChecked(), !before);
    Item(view, "IsForeground")->trigger();
    QCOMPARE(m_window->AlwaysOnTop(), before);
}

void MenusWindowTest::miniSizeFromTheRightClickMenuShrinksTheClientArea() {
    QVERIFY(!m_window->MiniSize());
    QCOMPARE(m_window->ClientArea()->height(), TfrmMain::kClientHeight);
    // trigger runs the action without the menu being on screen, so this part needs no mouse.
    Item(m_menus->ContextMenu(), "pKeyPanelOn")->trigger();
    QVERIFY(m_window->MiniSize());
    QCOMPARE(m_window->ClientArea()->height(), TfrmMain::kMiniClientHeight);
    QCOMPARE(m_window->ClientArea()->width(), TfrmMain::kClientWidth);
    // Showing the menu refreshes its checks, as opening does for a tab.
    m_menus->ShowContextMenu(m_window->mapToGlobal(QPoint(20, 20)));
    QVERIFY(Item(m_menus->ContextMenu(), "pKeyPanelOn")->isChecked());
    // The popup is put away before the test goes on with the other menu.
    m_menus->ContextMenu().hide();
    // The view tab's item drives the same setting, so it undoes what the right-click item did.
    Item(m_menus->MainMenuTab(MenuId::ViewTab), "DoingMiniSize")->trigger();
    QCOMPARE(m_window->ClientArea()->height(), TfrmMain::kClientHeight);
}

void MenusWindowTest::switchItemsOpenTheSelectorOverlay() {
    QVERIFY(!m_window->SelectorOpen());
    // The item sits in a submenu of the right-click menu; FindItem descends to it.
    Item(m_menus->ContextMenu(), "RoundConfigPop")->trigger();
    QVERIFY(m_window->SelectorOpen());
    // Opening a menu closes the overlay.
    OpenTab(MenuId::SettingsTab);
    QVERIFY(!m_window->SelectorOpen());
    Item(m_menus->MainMenuTab(MenuId::SettingsTab), "GrandTotalConfig")->trigger();
    QVERIFY(m_window->SelectorOpen());
}

void MenusWindowTest::settingsTabShowsTheCurrentValues() {
    QMenu& settings = m_menus->MainMenuTab(MenuId::SettingsTab);
    // The values are set in the engine, past the menus, so the texts below can be right only if
    // opening the tab reads them again. Mode 4 must show as 5/4.
    m_window->State().Engine().SetRoundMode(4);
    m_window->State().Engine().SetDigits(10);
    OpenTab(MenuId::SettingsTab);
    QCOMPARE(Item(settings, "RoundConfig")->text(), u"ラウンドセレクター (&R) 5/4 "_qs);
    QCOMPARE(Item(settings, "DigitConfig")->text(), u"電卓の有効桁数 (&G) 10 "_qs);
    m_menus->ShowContextMenu(m_window->mapToGlobal(QPoint(20, 20)));
    // The right-click menu keeps the value in a property and not in the text, because it is drawn
    // in a column of its own.
    QCOMPARE(Item(m_menus->ContextMenu(), "DigitConfigPop")->property(MenuFromTable::kValueProperty).toString(),
             u"10"_qs);
    m_menus->ContextMenu().hide();
}

void MenusWindowTest::copyPutsTheDisplayOnTheClipboard() {
    // Emptied first, so text left from elsewhere cannot make the test pass.
    QApplication::clipboard()->clear();
    // Digit codes follow one another, so kDigit1 + 1 and + 2 are the keys 2 and 3, and the display
    // reads 123.
    for (int code : {opcode::kDigit1, opcode::kDigit1 + 1, opcode::kDigit1 + 2}) m_window->State().Engine().Dispatch(code);
    Item(m_menus->ContextMenu(), "DoingCopyp")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), u"123"_qs);
}

void MenusWindowTest::rightClickMenuIsDrawnAtTheLayoutsSizes() {
    // ContextMenu hands out the base type. The cast relies on the object really being a DrawnMenu,
    // as Layout and FillColour are needed below.
    auto& menu = static_cast<DrawnMenu&>(m_menus->ContextMenu());
    m_menus->ShowContextMenu(m_window->mapToGlobal(QPoint(20, 20)));
    QVERIFY(menu.isVisible());
    QAction* copy = Item(menu, "DoingCopyp");
    // Tag 1 means check column plus caption, and tag 11, used for the switch further down, means
    // caption plus value. The submenu is measured with its own layout.
    QCOMPARE(menu.actionGeometry(copy).size(), QSize(menu.Layout().ItemWidth(1), menu.Layout().ItemHeight()));
    QAction* round = Item(menu, "RoundConfigPop");
    auto* switches = static_cast<DrawnMenu*>(Item(menu, "R1")->menu());
    QVERIFY(switches);
    QCOMPARE(switches->actionGeometry(round).width(), switches->Layout().ItemWidth(11));
    // A checked item carries the filled check mark in its check column.
    m_window->SetKeyNavigation(true);
    m_menus->ShowContextMenu(m_window->mapToGlobal(QPoint(20, 20)));
    const QRect navigation = menu.actionGeometry(Item(menu, "NaviConfig"));
    QImage picture(menu.size(), QImage::Format_RGB32);
    // Red marks the pixels that the menu did not paint, so an undrawn spot is not mistaken for the
    // text or the background colour.
    picture.fill(Qt::red);
    menu.render(&picture);
    const MenuPoint tip = menu.Layout().CheckMark()[0];
    // The mark's points are relative to the item. Three pixels above the tip lies inside the
    // filled shape: for an item at top 35 and a tip at height 24 that is row 35 + 24 - 3 = 56.
    const QColor markColour = picture.pixelColor(navigation.left() + tip.x, navigation.top() + tip.y - 3);
    QCOMPARE(markColour.rgb(), menu.palette().color(QPalette::ButtonText).rgb());
    // The item's own background next to it: no mark where the item is not checked.
    const QColor unchecked = picture.pixelColor(menu.actionGeometry(copy).left() + tip.x,
                                                menu.actionGeometry(copy).top() + tip.y - 3);
    QCOMPARE(unchecked.rgb(), menu.FillColour().rgb());
    menu.hide();
}

void MenusWindowTest::trayItemIsDisabledWithoutATray() {
    // With a tray present the item would rightly be enabled, so the test has nothing to check
    // there.
    if (QSystemTrayIcon::isSystemTrayAvailable()) QSKIP("this desktop has a tray");
    OpenTab(MenuId::ViewTab);
    QVERIFY(!Item(m_menus->MainMenuTab(MenuId::ViewTab), "IsTaskBarIn")->isEnabled());
    // Run goes past the disabled item, so the command itself has to refuse, and HideToTray has to
    // answer false.
    m_menus->Run(MenuCommand::ToggleTrayResidency);
    QVERIFY(!m_menus->Tray().Resident());
    QVERIFY(!m_menus->HideToTray());
}

void MenusWindowTest::pluggedWindowFollowsMenuFunctionKeysAndF8() {
    // A QPointer turns null when its widget is deleted, which is how the test sees that a closed
    // window is gone and not just hidden.
    QPointer<QWidget> tape;
    QPointer<QWidget> formula;
    // The factory remembers the widget in the same step in which it hands it over.
    m_menus->PlugWindow(window::kTape, [&] { return tape = new QWidget(m_window.get(), Qt::Window); });
    m_menus->PlugWindow(window::kFormula, [&] { return formula = new QWidget(m_window.get(), Qt::Window); });
    QMenu& view = m_menus->MainMenuTab(MenuId::ViewTab);

    OpenTab(MenuId::ViewTab);
    Item(view, "KenzanFormOpen")->trigger();
    QVERIFY(tape && tape->isVisible());
    QVERIFY(m_menus->WindowKey(vk::kF1 + 1));  // F2: the formula window
    QVERIFY(formula && formula->isVisible());
    // One character for each open window in the order of opening: tape is 1 and formula is 4.
    QCOMPARE(m_menus->OpenWindowCodes(), std::string("14"));
    OpenTab(MenuId::ViewTab);
    QVERIFY(Item(view, "KenzanFormOpen")->isChecked());
    QVERIFY(Item(view, "SushikiFormOpen")->isChecked());

    // The formula window was opened last, so it goes first. Its deletion may need the event loop,
    // hence the waiting form of the check.
    QVERIFY(m_menus->CloseLatestWindow());
    QTRY_VERIFY(!formula);
    QVERIFY(m_menus->CloseLatestWindow());
    QTRY_VERIFY(!tape);
    // With nothing left open the call returns false.
    QVERIFY(!m_menus->CloseLatestWindow());
    OpenTab(MenuId::ViewTab);
    QVERIFY(!Item(view, "KenzanFormOpen")->isChecked());
}

void MenusWindowTest::aWindowClosingItselfLeavesTheList() {
    QPointer<QWidget> tape;
    m_menus->PlugWindow(window::kTape, [&] { return tape = new QWidget(m_window.get(), Qt::Window); });
    // The way a key of the calculator itself opens the window, as opposed to a menu item or a
    // function key.
    m_menus->EngineWindowKey(opcode::kTapeWindow);
    QVERIFY(tape);
    QCOMPARE(m_menus->OpenWindowCodes(), std::string("1"));
    // Closed directly, past the menus, so the list must learn of it from the window.
    tape->close();
    QTRY_VERIFY(!tape);
    QCOMPARE(m_menus->OpenWindowCodes(), std::string());
    // The old widget is deleted, so a visible one here means that the factory has run a second
    // time.
    m_menus->EngineWindowKey(opcode::kTapeWindow);
    QVERIFY(tape && tape->isVisible());
}

void MenusWindowTest::quitClosesTheCalculatorAndKeepsTheOpenWindowsForTheNextStart() {
    m_menus->PlugWindow(window::kFormula, [this] { return new QWidget(m_window.get(), Qt::Window); });
    m_menus->PlugWindow(window::kTape, [this] { return new QWidget(m_window.get(), Qt::Window); });
    // F2 opens the formula window before F1 opens the tape, so the stored text must be 41 and not
    // 14.
    QVERIFY(m_menus->WindowKey(vk::kF1 + 1));
    QVERIFY(m_menus->WindowKey(vk::kF1));
    Item(m_menus->MainMenuTab(MenuId::ViewTab), "DoingQuit")->trigger();
    QVERIFY(!m_window->isVisible());
    // The calculator is already closed here, yet the setting must still name the windows that were
    // open when Quit was chosen.
    QCOMPARE(m_window->State().Settings().Read(settings::kKasaneAwase), std::string("41"));
}

}  // namespace nubra

// The variables have to be set before the QApplication, which picks its platform while being
// built. xdg is declared first so that its folder outlasts the application. The exit status is the
// number of failed tests, zero when all pass.
int main(int argc, char* argv[]) {
    // A private data root and runtime folder: nothing of the user's is read or written.
    QTemporaryDir xdg;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_DATA_HOME", (xdg.path() + u"/data"_qs).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", xdg.path().toLocal8Bit());
    QApplication app(argc, argv);
    nubra::MenusWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "menus_window_test.moc"
