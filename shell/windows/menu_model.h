// The calculator's menus as data: the three tabs of the main menu, the right-click menu with
// its switch submenu and the tray menu, each item declared once with its name, caption and
// command, and the rules that make an item visible, enabled or checked and put the current
// settings into its caption. The window code builds its menus from these tables and asks
// ItemState whenever a menu opens; it decides nothing itself.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "decimal/calculator_config.h"
#include "shell/settings_steps.h"
#include "shell/windows/window_registry.h"

namespace nubra {

enum class MenuCommand {
    Separator,
    // Windows
    ToggleTape,
    ToggleFormula,
    ToggleEnlargedDisplay,
    ToggleLogViewer,
    ToggleSkinChooser,
    ToggleKeyAssignment,
    ToggleTaxRates,
    ToggleUpdateCheck,
    ToggleVersion,
    // The calculator window
    CopyDisplay,
    ToggleKeyNavigation,
    ToggleRememberPositions,
    ToggleMiniSize,
    ToggleKeyButtons,
    ToggleAlwaysOnTop,
    ToggleTrayResidency,
    Zoom100,  // the window's zoom, one item per percent
    Zoom150,
    Zoom200,
    MoveMainToCentre,  // a child asks the main instance to come to the main screen
    Quit,
    CloseMenu,
    // The switches, each opening its selector overlay
    RoundSelector,
    DecimalSelector,
    DigitSelector,
    MakerSelector,
    AnswerCheckSelector,
    GrandTotalSelector,
    SwitchSubmenu,  // the right-click menu's submenu of the six switches
    // Settings and help
    ToggleKeepMemory,
    SwitchTaxRate,
    OpenHelp,
    OpenHomePage,
    // The tray menu
    ReleaseTray,
};

enum class MenuId {
    ViewTab,      // 表示
    SettingsTab,  // 設定
    HelpTab,      // ヘルプ
    RightClick,
    Switches,  // the right-click menu's switch submenu
    Tray,
};

// The main menu's tabs, in their order on the menu bar.
inline constexpr MenuId kMainMenuTabs[] = {MenuId::ViewTab, MenuId::SettingsTab, MenuId::HelpTab};

struct MenuItemDecl {
    MenuCommand command;
    std::string_view name;     // the item's name, also its object name in the window
    std::string_view caption;  // Shift-JIS; "&" marks the access key
    int tag = 0;               // the right-click menu draws by it (tags 11..16: switches)
    bool hidden = false;       // kept for its command, never shown
    bool captionShowsValue = false;  // the setting's current value and a blank follow
};

// What the menus read: the calculator's configuration, the window's own toggles and the open
// windows.
struct MenuContext {
    const CalculatorConfig& config;
    const WindowSettings& window;
    const WindowRegistry& registry;
    bool isMainInstance = true;
    bool trayAvailable = true;  // the desktop shows tray icons
    bool trayResident = false;
    int zoom = 100;  // the percent the calculator window shows at
};

struct MenuItemState {
    std::string caption;  // Shift-JIS, with its "&"
    std::string value;    // a switch's current value, for the right-click menu's second column
    bool visible = true;
    bool enabled = true;
    bool checkable = false;
    bool checked = false;
};

std::span<const MenuItemDecl> MenuItems(MenuId menu);
// The main menu's tab captions, Shift-JIS; empty for the other menus.
std::string_view MenuTitle(MenuId menu);

MenuItemState ItemState(const MenuItemDecl& item, const MenuContext& context);

// The percent a zoom item sets, 0 for other commands.
int ZoomOfCommand(MenuCommand command);

// The secondary window a command toggles, 0 for other commands.
char WindowOfCommand(MenuCommand command);
bool IsSelectorCommand(MenuCommand command);
// A switch's current value as the menus show it: round and decimal names in their long
// form, the digits as a number, "SHARP" or "CASIO", "ON" or "OFF"; empty for other commands.
std::string SelectorValueName(MenuCommand command, const CalculatorConfig& config);

// The keypad's window keys (tape 10, key assignment 22, mini size 23, enlarged display 24,
// button display 25, formula 26) as the menu commands they share; Separator for a key that
// does nothing now (button display in mini size, where the keypad is not there to show) and
// for other codes.
MenuCommand CommandOfEngineWindowKey(int code, bool miniSize);

// The caption as drawn: without the "&" that marks the access key ("&&" stays one "&").
std::string CaptionWithoutAccessMarker(std::string_view caption);

}  // namespace nubra
