/*
 * Declares the program's menus as constant tables and works out how each item looks at a given
 * moment. A caller takes a menu's items from MenuItems and passes each one with the current
 * context to ItemState, which gathers caption, value, visibility, enabled state and check. Nothing
 * is cached, so a state must be asked for again after the context changes. Small lookups tie
 * commands to windows, zoom percentages and selector values, and both ItemState's helpers and
 * outside callers rely on them. Zero, an empty string or Separator stands for "no match" in these
 * lookups.
 */
#include "shell/windows/menu_model.h"

#include <algorithm>
#include <optional>

#include "tape/operation_codes.h"
#include "decimal/selectors.h"
#include "shell/windows/window_kinds.h"

namespace nubra {
namespace {

using C = MenuCommand;

// The order here is the order in which MenuItems hands the items out. Separators are ordinary
// entries with empty texts, and the same command may appear in several menus under different
// names.
constexpr MenuItemDecl kViewTab[] = {
    {C::CopyDisplay, "DoingCopy", "クリップボードにコピー (&C)", 0, true},
    {C::ToggleTape, "KenzanFormOpen", "検算 (&E) ：F1"},
    {C::ToggleFormula, "SushikiFormOpen", "数式計算 (&M) ：F2"},
    {C::ToggleEnlargedDisplay, "BigPanelOpen", "拡大 (&P) ：F3"},
    {C::ToggleLogViewer, "LogFormOpen", "ログ (&L) ：F4"},
    {C::Separator, "", ""},
    {C::ToggleKeyNavigation, "KeyNavigation", "ナビゲーション (&N) ：Space "},
    {C::ToggleSkinChooser, "SkinFromOpen", "スキンの変更 (&S) ：F6"},
    {C::MoveMainToCentre, "MoveToCenter", "Nubra（親起動）をメインモニタへ"},
    {C::Separator, "", ""},
    {C::ToggleRememberPositions, "IsMemoryLocation", "フォームの位置を記憶 (&O)"},
    {C::ToggleMiniSize, "DoingMiniSize", "ミニサイズ表示  (&M)"},
    {C::ToggleKeyButtons, "ButtonDisplay", "ボタン表示    (&B)"},
    {C::ToggleAlwaysOnTop, "IsForeground", "常に手前に表示 (&A)"},
    {C::ToggleTrayResidency, "IsTaskBarIn", "タスクバーに常駐 (&T)"},
    {C::Separator, "", ""},
    {C::Zoom100, "Zoom100", "表示倍率 100% (&1)"},
    {C::Zoom150, "Zoom150", "表示倍率 150% (&5)"},
    {C::Zoom200, "Zoom200", "表示倍率 200% (&2)"},
    {C::Separator, "", ""},
    {C::Quit, "DoingQuit", "Nubraの終了 (&Z)"},
    {C::CloseMenu, "MainMenuFileClose", "メニューを閉じる (&X)"},
};

// The selector captions end in a space so that a value appended by ItemState stands apart from the
// access key.
constexpr MenuItemDecl kSettingsTab[] = {
    {C::RoundSelector, "RoundConfig", "ラウンドセレクター (&R) ", 0, false, true},
    {C::DecimalSelector, "DecimalConfig", "小数点セレクター (&D) ", 0, false, true},
    {C::DigitSelector, "DigitConfig", "電卓の有効桁数 (&G) ", 0, false, true},
    {C::MakerSelector, "MakerConfig", "電卓のメーカー (&M) ", 0, false, true},
    {C::AnswerCheckSelector, "AnswerCheckConfig", "アンサーチェック (&A) ", 0, false, true},
    {C::GrandTotalSelector, "GrandTotalConfig", "グランドトータル (&T) ", 0, false, true},
    {C::Separator, "", ""},
    {C::ToggleKeepMemory, "IsTakeOverMemory", "終了後もメモリーを記憶 (&M)"},
    {C::ToggleKeyAssignment, "KeyConfig", "キー設定 (&K)"},
    {C::SwitchTaxRate, "T1", "税率の切り替え (&T)"},
    {C::ToggleTaxRates, "TaxConfig", "税率設定　(&Z)"},
    {C::Separator, "", ""},
    {C::CloseMenu, "MainMenuOptionClose", "メニューを閉じる (&X)"},
};

constexpr MenuItemDecl kHelpTab[] = {
    {C::ToggleUpdateCheck, "UpdateCheck", "バージョンアップの確認 (&U)"},
    {C::OpenHelp, "NubraHelp", "ヘルプ (&H)"},
    {C::OpenHomePage, "OstrelHp", "ホームページ (&P)"},
    {C::ToggleVersion, "VersionInfo", "バージョン情報 (&A)"},
    {C::Separator, "", ""},
    {C::CloseMenu, "MainManuHelpClose", "メニューを閉じる (&X)"},
};

// The numbers are item tags and do not follow the display order: the tax rate item stands third
// with tag 5. ContextMenuLayout reads them, and tag 0 marks the item without a line above it, so
// the first item must keep it.
constexpr MenuItemDecl kRightClick[] = {
    {C::SwitchSubmenu, "R1", "スイッチ (&S)", 0},
    {C::CopyDisplay, "DoingCopyp", "クリップボードへコピー (&C)", 1},
    {C::SwitchTaxRate, "Nhfdshsfdds121", "税率の切り替え (&F)", 5},
    {C::ToggleMiniSize, "pKeyPanelOn", "ミニサイズ表示 (&M)", 2},
    {C::ToggleKeyNavigation, "NaviConfig", "ナビ表示 (&N)", 3},
    {C::CloseMenu, "popMenuClose", "メニューを閉じる (&X)", 4},
};

// Tags 11 to 16 match kFirstSwitchTag and kLastSwitchTag in ContextMenuLayout. A switch numbered
// outside that range would lose its value column.
constexpr MenuItemDecl kSwitches[] = {
    {C::RoundSelector, "RoundConfigPop", "ラウンドセレクター (&R)", 11},
    {C::DecimalSelector, "DecimalConfigPop", "小数点セレクター (&S)", 12},
    {C::DigitSelector, "DigitConfigPop", "電卓の有効桁数 (&D)", 13},
    {C::MakerSelector, "MakerConfigPop", "電卓のメーカー (&M)", 14},
    {C::AnswerCheckSelector, "AnswerCheckConfigPop", "アンサーチェック (&A)", 15},
    {C::GrandTotalSelector, "GrandTotalConfgPop", "グランドトータル (&G)", 16},
};

constexpr MenuItemDecl kTray[] = {
    {C::ReleaseTray, "TaskbarRelease", "常駐を解除する (&K)"},
    {C::Quit, "Pop_Task_End", "Nubraの終了 (&X)"},
};

struct CommandWindow {
    MenuCommand command;
    char code;
};

// An entry here gives its command both a check, set while the window is open, and an enabled state
// taken from the registry. Codes must not be zero, because WindowOfCommand returns zero for a
// command without a window.
constexpr CommandWindow kCommandWindows[] = {
    {C::ToggleTape, window::kTape},
    {C::ToggleFormula, window::kFormula},
    {C::ToggleEnlargedDisplay, window::kEnlargedDisplay},
    {C::ToggleLogViewer, window::kLogViewer},
    {C::ToggleSkinChooser, window::kSkinChooser},
    {C::ToggleKeyAssignment, window::kKeyAssignment},
    {C::ToggleTaxRates, window::kTaxRates},
    {C::ToggleUpdateCheck, window::kUpdateCheck},
    {C::ToggleVersion, window::kVersion},
};

// Items that belong to the main instance's own files and settings: a child's changes would
// be thrown away at its exit.
bool MainInstanceOnly(MenuCommand command) {
    // EnabledOf greys these items out in a child instance; they stay visible.
    return command == C::ToggleRememberPositions || command == C::ToggleTrayResidency ||
           command == C::ToggleUpdateCheck || command == C::ToggleKeepMemory;
}

// The check of a toggle item, or nothing for items without one.
std::optional<bool> CheckOf(MenuCommand command, const MenuContext& context) {
    // Window commands are answered here from the registry, so they need no case in the switch
    // below. An empty result differs from false: false is a checkable item that is not checked.
    if (const char code = WindowOfCommand(command)) return context.registry.IsOpen(code);
    switch (command) {
        case C::ToggleKeyNavigation: return context.window.keyNavigation;
        case C::ToggleRememberPositions: return context.window.rememberPositions;
        case C::ToggleMiniSize: return context.window.miniSize;
        case C::ToggleKeyButtons: return context.window.keyButtonsShown;
        case C::ToggleAlwaysOnTop: return context.window.alwaysOnTop;
        case C::ToggleTrayResidency: return context.trayResident;
        case C::ToggleKeepMemory: return context.config.keepMemory;
        case C::Zoom100:
        case C::Zoom150:
        // The three zoom items act as a group: at 150 only Zoom150 is checked, and at a percentage
        // none of them stands for, none is.
        case C::Zoom200: return context.zoom == ZoomOfCommand(command);
        default: return std::nullopt;
    }
}

// Every condition that applies must hold. ToggleUpdateCheck, for example, is both a window command
// and limited to the main instance, so it needs an available window and the main instance; tray
// residency needs the main instance and a tray.
bool EnabledOf(MenuCommand command, const MenuContext& context) {
    if (const char code = WindowOfCommand(command)) {
        if (!context.registry.Available(code)) return false;
    }
    if (MainInstanceOnly(command) && !context.isMainInstance) return false;
    if (command == C::ToggleTrayResidency && !context.trayAvailable) return false;
    return true;
}

bool VisibleOf(const MenuItemDecl& item, const MenuContext& context) {
    if (item.hidden) return false;
    // Bringing the main instance's window back is offered only in the other instances.
    if (item.command == C::MoveMainToCentre) return !context.isMainInstance;
    return true;
}

}  // namespace

// The spans point at tables with static lifetime, so callers may keep them.
std::span<const MenuItemDecl> MenuItems(MenuId menu) {
    switch (menu) {
        case MenuId::ViewTab: return kViewTab;
        case MenuId::SettingsTab: return kSettingsTab;
        case MenuId::HelpTab: return kHelpTab;
        case MenuId::RightClick: return kRightClick;
        case MenuId::Switches: return kSwitches;
        case MenuId::Tray: return kTray;
    }
    // Reached only by a value that is none of the enumerators; the caller then gets an empty menu.
    return {};
}

std::string_view MenuTitle(MenuId menu) {
    switch (menu) {
        case MenuId::ViewTab: return "表示(&V)";
        case MenuId::SettingsTab: return "設定(&O)";
        case MenuId::HelpTab: return "ヘルプ(&H) ";
        // The right-click, switches and tray menus have no tab, so their title is empty.
        default: return {};
    }
}

// The value is worked out before the caption because the caption may take it in. With 12 digits,
// the digit item in the settings tab reads "電卓の有効桁数 (&G) 12 ". Selector items whose caption does
// not show the value still carry it in state.value, for menus that draw it in a column of its own.
MenuItemState ItemState(const MenuItemDecl& item, const MenuContext& context) {
    MenuItemState state;
    state.caption = item.caption;
    state.value = SelectorValueName(item.command, context.config);
    if (item.captionShowsValue) state.caption += state.value + " ";
    state.visible = VisibleOf(item, context);
    state.enabled = EnabledOf(item.command, context);
    // Items without a check keep the defaults of MenuItemState for both fields.
    if (const std::optional<bool> checked = CheckOf(item.command, context)) {
        state.checkable = true;
        state.checked = *checked;
    }
    return state;
}

int ZoomOfCommand(MenuCommand command) {
    switch (command) {
        case C::Zoom100: return 100;
        case C::Zoom150: return 150;
        case C::Zoom200: return 200;
        // Zero is no valid percentage, so it can mark commands that set no zoom.
        default: return 0;
    }
}

// Searches the table from the start and returns the first match; callers use the result directly
// as a condition.
char WindowOfCommand(MenuCommand command) {
    const auto* found = std::find_if(std::begin(kCommandWindows), std::end(kCommandWindows),
                                     [command](const CommandWindow& entry) { return entry.command == command; });
    return found == std::end(kCommandWindows) ? 0 : found->code;
}

bool IsSelectorCommand(MenuCommand command) {
    // This is a range test on the enumerators' order, so the selector commands must stay together
    // between these two. Any command placed among them would count as a selector.
    return command >= C::RoundSelector && command <= C::GrandTotalSelector;
}

// Reads the configuration afresh on each call, and gives an empty string for a command that is no
// selector.
std::string SelectorValueName(MenuCommand command, const CalculatorConfig& config) {
    switch (command) {
        case C::RoundSelector: return RoundSelectorName(config.roundMode, true);
        case C::DecimalSelector: return DecimalSelectorName(config.decimalMode, true);
        case C::DigitSelector: return std::to_string(config.digits);
        case C::MakerSelector: return MakerName(config.makerStyle);
        case C::AnswerCheckSelector: return OnOffName(config.answerCheckOn, false);
        case C::GrandTotalSelector: return OnOffName(config.grandTotalOn, false);
        default: return {};
    }
}

// Translates engine key codes into menu commands, so a key and its menu item can share one action.
// Separator is returned when there is nothing to do.
MenuCommand CommandOfEngineWindowKey(int code, bool miniSize) {
    switch (code) {
        case opcode::kTapeWindow: return C::ToggleTape;
        case opcode::kKeyAssignWindow: return C::ToggleKeyAssignment;
        case opcode::kMiniSize: return C::ToggleMiniSize;
        case opcode::kEnlargedDisplay: return C::ToggleEnlargedDisplay;
        // In mini size the key for the button display has no effect, so it is reported like an
        // unknown code.
        case opcode::kButtonDisplay: return miniSize ? C::Separator : C::ToggleKeyButtons;
        case opcode::kFormulaWindow: return C::ToggleFormula;
        default: return C::Separator;
    }
}

// Removes the access-key markers for places that draw the caption as plain text. "A&&B (&C)"
// becomes "A&B (C)". Working byte by byte does not split characters, since no byte of a multi-byte
// UTF-8 character equals '&'.
std::string CaptionWithoutAccessMarker(std::string_view caption) {
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // For a doubled marker the index moves to the second '&', which is then appended
            // below. A single one is dropped, also at the very end, where the length test prevents
            // reading past the text.
            if (i + 1 < caption.size() && caption[i + 1] == '&') ++i;
            else continue;
        }
        shown += caption[i];
    }
    return shown;
}

}  // namespace nubra
