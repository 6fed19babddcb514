// The menus as data: captions with the current settings, which items are shown, enabled and
// checked for a given configuration, window list and instance, and the right-click menu's
// geometry.
#include "shell/windows/menu_model.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tape/operation_codes.h"
#include "shell/windows/context_menu_layout.h"
#include "shell/windows/window_kinds.h"

namespace nubra {
namespace {

// The registry needs a main window to talk to. These tests look at menu state alone, so its calls
// do nothing.
class NoMain : public MainWindowControl {
public:
    void ReturnFocus() override {}
    void SetShown(bool) override {}
    void AskToQuit() override {}
};

// A window without a widget. Open returns true so that the registry counts it as open after a
// toggle.
class AlwaysOpens : public SecondaryWindow {
public:
    bool Open() override { return true; }
    void Close() override {}
    void Focus() override {}
    void SetShown(bool) override {}
};

// Looks an item up by its exact name. An unknown name marks the test as failed but does not stop
// it, so a static placeholder is returned to keep the reference valid for the caller.
const MenuItemDecl& Item(MenuId menu, std::string_view name) {
    for (const MenuItemDecl& item : MenuItems(menu)) {
        if (item.name == name) return item;
    }
    ADD_FAILURE() << "no item " << name;
    static const MenuItemDecl none{MenuCommand::Separator, "", ""};
    return none;
}

// Tests change these members directly and then ask State for an item, which is how one condition
// at a time is varied against otherwise default settings.
class MenuModelTest : public ::testing::Test {
protected:
    // Builds the context anew on each call, so a change to a member between two calls shows in the
    // next result without any refresh.
    MenuItemState State(MenuId menu, std::string_view name) {
        const MenuContext context{config, window, registry, isMainInstance, trayAvailable, trayResident};
        return ItemState(Item(menu, name), context);
    }

    CalculatorConfig config;
    WindowSettings window;
    // Has to stand before registry, which takes a reference to it while being built.
    NoMain main;
    WindowRegistry registry{main};
    AlwaysOpens tapeWindow;
    bool isMainInstance = true;
    bool trayAvailable = true;
    bool trayResident = false;
};

TEST_F(MenuModelTest, SwitchCaptionsCarryTheCurrentValues) {
    // The last six fields are the value texts expected in the captions, in the order in which they
    // are compared below.
    struct Case {
        const char* name;
        CalculatorConfig config;
        std::string round, decimal, digits, maker, answer, total;
    };
    CalculatorConfig casio;
    casio.makerStyle = kMakerCasio;
    casio.roundMode = kRoundFull;
    casio.decimalMode = kDecimalAdd2;
    casio.digits = 8;
    casio.answerCheckOn = false;
    casio.grandTotalOn = false;
    CalculatorConfig halfUp;
    halfUp.roundMode = kRoundHalfUp;
    // An ordinary decimal mode is the number of places itself, so 3 shows as "3"; the special
    // modes show as words such as ADD2.
    halfUp.decimalMode = 3;
    halfUp.digits = 12;
    const Case cases[] = {
        {"the defaults", CalculatorConfig{}, "CUT", "F", "14", "SHARP", "ON", "ON"},
        {"CASIO, F and ADD2, everything off", casio, "F", "ADD2", "8", "CASIO", "OFF", "OFF"},
        {"5/4 at three places", halfUp, "5/4", "3", "12", "SHARP", "ON", "ON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the whole configuration, so nothing of the previous case is carried into this
        // one.
        config = c.config;
        // In the settings tab the value is part of the caption, with a blank on either side.
        // "CUT", for example, gives a caption that ends in " CUT ".
        EXPECT_EQ(State(MenuId::SettingsTab, "RoundConfig").caption, "ラウンドセレクター (&R) " + c.round + " ");
        EXPECT_EQ(State(MenuId::SettingsTab, "DecimalConfig").caption, "小数点セレクター (&D) " + c.decimal + " ");
        EXPECT_EQ(State(MenuId::SettingsTab, "DigitConfig").caption, "電卓の有効桁数 (&G) " + c.digits + " ");
        EXPECT_EQ(State(MenuId::SettingsTab, "MakerConfig").caption, "電卓のメーカー (&M) " + c.maker + " ");
        EXPECT_EQ(State(MenuId::SettingsTab, "AnswerCheckConfig").caption, "アンサーチェック (&A) " + c.answer + " ");
        EXPECT_EQ(State(MenuId::SettingsTab, "GrandTotalConfig").caption, "グランドトータル (&T) " + c.total + " ");

        // The right-click switches keep their captions and show the value in their own column.
        const MenuItemState round = State(MenuId::Switches, "RoundConfigPop");
        EXPECT_EQ(round.caption, "ラウンドセレクター (&R)");
        EXPECT_EQ(round.value, c.round);
        // Item compares complete names, so this spelling has to match the table letter for letter.
        EXPECT_EQ(State(MenuId::Switches, "GrandTotalConfgPop").value, c.total);
    }
}

TEST_F(MenuModelTest, WindowItemsAreEnabledOnlyOnceTheirWindowExistsAndCheckedWhileOpen) {
    // Without an opener the item is disabled but still checkable, so the two properties do not
    // depend on each other.
    const MenuItemState before = State(MenuId::ViewTab, "KenzanFormOpen");
    EXPECT_FALSE(before.enabled);
    EXPECT_TRUE(before.checkable);
    EXPECT_FALSE(before.checked);

    // Giving the registry an opener is enough to enable the item. The check follows the toggle
    // further down, when the window is really opened.
    registry.SetOpener(window::kTape, &tapeWindow);
    EXPECT_TRUE(State(MenuId::ViewTab, "KenzanFormOpen").enabled);
    EXPECT_FALSE(State(MenuId::ViewTab, "KenzanFormOpen").checked);
    registry.ToggleWindow(window::kTape, false);
    EXPECT_TRUE(State(MenuId::ViewTab, "KenzanFormOpen").checked);

    // None of these windows was given an opener, so the tape's must not have enabled them. The
    // first element spells out the pair type, and the braced ones after it rely on that.
    for (auto [menu, name] : {std::pair{MenuId::ViewTab, "SushikiFormOpen"}, {MenuId::ViewTab, "BigPanelOpen"},
                              {MenuId::ViewTab, "LogFormOpen"}, {MenuId::ViewTab, "SkinFromOpen"},
                              {MenuId::SettingsTab, "KeyConfig"}, {MenuId::SettingsTab, "TaxConfig"},
                              {MenuId::HelpTab, "UpdateCheck"}, {MenuId::HelpTab, "VersionInfo"}}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(State(menu, name).enabled);
    }
}

TEST_F(MenuModelTest, TogglesAreCheckedFromTheWindowSettings) {
    struct Case {
        MenuId menu;
        const char* name;
        // A pointer to member, so a single loop can set whichever flag the item is meant to show.
        bool WindowSettings::*flag;
    };
    const Case cases[] = {
        {MenuId::ViewTab, "IsMemoryLocation", &WindowSettings::rememberPositions},
        {MenuId::ViewTab, "DoingMiniSize", &WindowSettings::miniSize},
        {MenuId::ViewTab, "ButtonDisplay", &WindowSettings::keyButtonsShown},
        {MenuId::ViewTab, "IsForeground", &WindowSettings::alwaysOnTop},
        {MenuId::ViewTab, "KeyNavigation", &WindowSettings::keyNavigation},
        {MenuId::RightClick, "pKeyPanelOn", &WindowSettings::miniSize},
        {MenuId::RightClick, "NaviConfig", &WindowSettings::keyNavigation},
    };
    for (const Case& c : cases) {
        for (bool on : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (on ? " on" : " off"));
            // The flag is set to false first and then to true, so items sharing a flag, such as
            // DoingMiniSize and pKeyPanelOn, are each seen to change. The flags of earlier cases
            // stay on.
            window.*c.flag = on;
            const MenuItemState state = State(c.menu, c.name);
            EXPECT_TRUE(state.checkable);
            EXPECT_EQ(state.checked, on);
        }
    }
    // These two checks come from elsewhere: keeping the memory from the calculator configuration,
    // and tray residency from the context itself.
    config.keepMemory = false;
    EXPECT_FALSE(State(MenuId::SettingsTab, "IsTakeOverMemory").checked);
    config.keepMemory = true;
    EXPECT_TRUE(State(MenuId::SettingsTab, "IsTakeOverMemory").checked);
    trayResident = true;
    EXPECT_TRUE(State(MenuId::ViewTab, "IsTaskBarIn").checked);
    // The counterpart: copying is a plain action with no state, so it must not offer a check.
    EXPECT_FALSE(State(MenuId::RightClick, "DoingCopyp").checkable);
}

TEST_F(MenuModelTest, AChildInstanceDisablesWhatItCouldNotKeepAndShowsMoveToCentre) {
    // The letter names the tab to search, v for the view tab and s for the settings tab.
    const char* mainOnly[][2] = {{"IsMemoryLocation", "v"}, {"IsTaskBarIn", "v"}, {"IsTakeOverMemory", "s"}};
    EXPECT_FALSE(State(MenuId::ViewTab, "MoveToCenter").visible);
    for (auto& [name, tab] : mainOnly) {
        EXPECT_TRUE(State(*tab == 'v' ? MenuId::ViewTab : MenuId::SettingsTab, name).enabled) << name;
    }

    isMainInstance = false;
    EXPECT_TRUE(State(MenuId::ViewTab, "MoveToCenter").visible);
    for (auto& [name, tab] : mainOnly) {
        EXPECT_FALSE(State(*tab == 'v' ? MenuId::ViewTab : MenuId::SettingsTab, name).enabled) << name;
    }
    // The update item needs both an opener and the main instance. With the opener in place, the
    // disabled state below can only come from the instance.
    AlwaysOpens updateWindow;
    registry.SetOpener(window::kUpdateCheck, &updateWindow);
    EXPECT_FALSE(State(MenuId::HelpTab, "UpdateCheck").enabled);
    isMainInstance = true;
    EXPECT_TRUE(State(MenuId::HelpTab, "UpdateCheck").enabled);
}

TEST_F(MenuModelTest, TrayResidencyNeedsATray) {
    EXPECT_TRUE(State(MenuId::ViewTab, "IsTaskBarIn").enabled);
    // The instance stays the main one, so the missing tray alone disables the item.
    trayAvailable = false;
    EXPECT_FALSE(State(MenuId::ViewTab, "IsTaskBarIn").enabled);
}

TEST_F(MenuModelTest, TheMainMenusCopyItemIsKeptHiddenTheRightClickOneIsShown) {
    EXPECT_FALSE(State(MenuId::ViewTab, "DoingCopy").visible);
    EXPECT_TRUE(State(MenuId::RightClick, "DoingCopyp").visible);
    // Although hidden, the item still has to exist in the table with its command.
    EXPECT_EQ(Item(MenuId::ViewTab, "DoingCopy").command, MenuCommand::CopyDisplay);
}

TEST(MenuTables, EveryItemHasItsOwnNameAndTheRightClickTagsDrawTheRightColumns) {
    // One set for all six menus, so a name may not repeat even between two menus. The same rule
    // keeps a lookup by name unambiguous when it also goes through submenus.
    std::set<std::string_view> names;
    for (MenuId menu : {MenuId::ViewTab, MenuId::SettingsTab, MenuId::HelpTab, MenuId::RightClick,
                        MenuId::Switches, MenuId::Tray}) {
        for (const MenuItemDecl& item : MenuItems(menu)) {
            // Separators are passed over, as they need neither a caption nor a name of their own.
            if (item.command == MenuCommand::Separator) continue;
            EXPECT_TRUE(names.insert(item.name).second) << "twice: " << item.name;
            EXPECT_FALSE(item.caption.empty()) << item.name;
        }
    }
    // Nothing is skipped in this loop, so whatever is added to Switches must be a selector command
    // with a tag that shows the value column. The loop after it demands the opposite tag for the
    // right-click menu.
    for (const MenuItemDecl& item : MenuItems(MenuId::Switches)) {
        EXPECT_TRUE(IsSelectorCommand(item.command)) << item.name;
        EXPECT_TRUE(ContextMenuLayout::ShowsValue(item.tag)) << item.name;
    }
    for (const MenuItemDecl& item : MenuItems(MenuId::RightClick)) {
        EXPECT_FALSE(ContextMenuLayout::ShowsValue(item.tag)) << item.name;
    }
    EXPECT_EQ(MenuTitle(MenuId::ViewTab), "表示(&V)");
    EXPECT_EQ(MenuTitle(MenuId::SettingsTab), "設定(&O)");
    // The blank at the end belongs to the title and must not be trimmed.
    EXPECT_EQ(MenuTitle(MenuId::HelpTab), "ヘルプ(&H) ");
}

TEST(MenuTables, EveryWindowOfTheRegistryHasAMenuItem) {
    std::set<char> toggled;
    // Just the three tabs of the menu bar are searched, so a window reachable from the right-click
    // menu alone would fail here.
    for (MenuId menu : {MenuId::ViewTab, MenuId::SettingsTab, MenuId::HelpTab}) {
        for (const MenuItemDecl& item : MenuItems(menu)) {
            // A code of zero means that the command opens no window, and such items are left out
            // of the set.
            if (char code = WindowOfCommand(item.command)) toggled.insert(code);
        }
    }
    for (const WindowKind& kind : SecondaryWindowKinds()) {
        EXPECT_TRUE(toggled.count(kind.code)) << kind.className;
    }
}

TEST(CommandOfEngineWindowKey, TheKeypadsWindowKeysShareTheMenuCommands) {
    struct Case {
        int code;
        bool miniSize;
        MenuCommand command;
    };
    // Separator stands for no command here. The plus key gets it, and so does the button display
    // key in mini size, while the mini size key still works there and so offers the way back.
    const Case cases[] = {
        {opcode::kTapeWindow, false, MenuCommand::ToggleTape},
        {opcode::kKeyAssignWindow, false, MenuCommand::ToggleKeyAssignment},
        {opcode::kMiniSize, true, MenuCommand::ToggleMiniSize},
        {opcode::kEnlargedDisplay, false, MenuCommand::ToggleEnlargedDisplay},
        {opcode::kButtonDisplay, false, MenuCommand::ToggleKeyButtons},
        {opcode::kButtonDisplay, true, MenuCommand::Separator},
        {opcode::kFormulaWindow, false, MenuCommand::ToggleFormula},
        {opcode::kPlus, false, MenuCommand::Separator},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommandOfEngineWindowKey(c.code, c.miniSize), c.command) << c.code << (c.miniSize ? " mini" : "");
    }
}

TEST(CaptionWithoutAccessMarker, DropsTheMarkerOnly) {
    EXPECT_EQ(CaptionWithoutAccessMarker("メニューを閉じる (&X)"), "メニューを閉じる (X)");
    // A doubled marker stands for one real ampersand and is reduced to it, while the single one
    // before T disappears.
    EXPECT_EQ(CaptionWithoutAccessMarker("税&&料 (&T)"), "税&料 (T)");
    EXPECT_EQ(CaptionWithoutAccessMarker("&"), "");
    EXPECT_EQ(CaptionWithoutAccessMarker("ナビ表示"), "ナビ表示");
}

TEST(ContextMenuLayout, ColumnsFromTheMeasuredTexts) {
    // "0" 7 wide, the longest caption 150, "[SHARP]" 50, text 15 high.
    const ContextMenuLayout layout(7, 150, 50, 15);
    // Each measured text gets 20 added: 15 + 20 = 35 for the height, 7 + 20 = 27 for the check
    // column, 150 + 20 = 170 for the caption and 50 + 20 = 70 for the value. The widths below are
    // sums of these.
    EXPECT_EQ(layout.ItemHeight(), 35);
    EXPECT_EQ(layout.ItemWidth(1), 27 + 170);   // check column and caption
    EXPECT_EQ(layout.ItemWidth(11), 170 + 70);  // caption and value
    // With a check column the caption starts 10 after it, at 37; tag 16 has no such column and
    // starts at 20.
    EXPECT_EQ(layout.CaptionX(0), 10 + 27);
    EXPECT_EQ(layout.CaptionX(16), 20);
    EXPECT_EQ(layout.ValueX(), 190);
    // For tag 4 the divider stands at the end of the check column, and for tag 12 it stands at 170
    // + 10 = 180, 10 short of the value text at 190.
    EXPECT_EQ(layout.DividerX(4), 27);
    EXPECT_EQ(layout.DividerX(12), 180);
    EXPECT_FALSE(ContextMenuLayout::HasTopLine(0));
    EXPECT_FALSE(ContextMenuLayout::HasTopLine(11));
    EXPECT_TRUE(ContextMenuLayout::HasTopLine(1));
    EXPECT_TRUE(ContextMenuLayout::HasTopLine(12));
    // The mark's tip sits a third of the item above its bottom.
    const auto mark = layout.CheckMark();
    // A third of 35 is 11 in whole numbers, and 35 - 11 = 24 gives the height of the tip. The
    // other points lie relative to it: 7 right and 10 up, then 4 left and 5 up.
    EXPECT_EQ(mark[0], (MenuPoint{10, 24}));
    EXPECT_EQ(mark[1], (MenuPoint{17, 14}));
    EXPECT_EQ(mark[3], (MenuPoint{6, 19}));
}

}  // namespace
}  // namespace nubra
