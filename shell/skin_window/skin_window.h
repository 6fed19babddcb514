// TfrmSkinCh, the skin chooser ("スキンの変更 :F6"): the standard or a custom skin, the skin
// library browsed part by part with a preview, applying and clearing parts, saving the current
// combination as a set, renaming and deleting library skins (main instance only) and removing
// an older version's skins. The library rules are in skins/skin_library.h; the window lays out
// and wires its controls. skin_window.cpp: layout, listing and selection; skin_window_commands.cpp:
// the commands; skin_window_keys.cpp: the keyboard and the menus.
#pragma once

#include <QMainWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>

#include "shell/menus/qt_secondary_window.h"
#include "shell/ui/status_bar.h"
#include "skins/skin_library.h"

namespace nubra {

class CurrentSkinPanel;
class PictureView;
class ProgramState;
class TfrmMain;
class WindowRegistry;

class TfrmSkinCh : public QMainWindow, public StoresAtExit {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 450;
    static constexpr int kClientHeight = 517;
    static constexpr int kStandardClientHeight = 35;

    // Asks for a title or an author: the prompt and the proposed text; nullopt when cancelled.
    using TextPrompt = std::function<std::optional<QString>(const QString& prompt, const QString& proposed)>;

    TfrmSkinCh(TfrmMain& main, WindowRegistry& registry);
    ~TfrmSkinCh() override;

    // The commands, as their buttons, keys and menu items run them.
    void UseStandardSkin();
    void UseCustomSkin();
    void ApplySelected();
    void ClearCurrentPart();
    void ClearAllParts();
    void SaveSet();
    void RenameSelected();
    void DeleteSelected();
    void DeleteOldSkins();
    void ShowPart(int part);
    void SetSortAscending(bool ascending);
    void SetAuthorShown(bool shown);

    // For tests: the text prompt instead of the input box.
    void SetTextPrompt(TextPrompt prompt) { m_prompt = std::move(prompt); }
    const std::vector<SkinListEntry>& Entries() const { return m_entries; }
    int CurrentPart() const;
    int SelectedRow() const;  // in Entries(), -1 when none
    void SelectRow(int row);
    QTableWidget& List() const { return *m_list; }
    CurrentSkinPanel& Panel() const { return *m_panel; }
    PictureView& Preview() const { return *m_preview; }
    const TStatus& Status() const { return *m_status; }
    bool CustomMode() const;

    void StoreSettings();
    void StoreAtExit() override { StoreSettings(); }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // skin_window.cpp
    void BuildControls();
    void BuildButtons(QWidget* client);
    void LayOut();
    void ApplyModeView();
    void LayOutColumns();
    void Relist();
    void RelistKeepingSelection();
    void Select();
    void ShowPreview(const std::string& folder);
    void ShowStoredNames();
    std::string SelectedFolder() const;

    // skin_window_commands.cpp
    std::optional<std::string> AskText(const QString& prompt, const QString& proposed);
    void ReloadSkin();
    void ConvertOldOnes();

    // skin_window_keys.cpp
    void BuildMenus();
    bool WindowKey(QKeyEvent& event);
    bool ListKey(QKeyEvent& event);

    TfrmMain& m_main;
    ProgramState& m_state;
    WindowRegistry& m_registry;
    TextPrompt m_prompt;
    std::vector<SkinListEntry> m_entries;
    bool m_sortAscending = true;
    bool m_authorShown = false;
    bool m_shownOnce = false;

    QWidget* m_client = nullptr;
    QToolButton* m_defaultButton = nullptr;
    QToolButton* m_customButton = nullptr;
    CurrentSkinPanel* m_panel = nullptr;
    QTabBar* m_tabs = nullptr;
    QTableWidget* m_list = nullptr;
    PictureView* m_preview = nullptr;
    QToolButton* m_sortAsc = nullptr;
    QToolButton* m_sortDesc = nullptr;
    QPushButton* m_change = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_clearAll = nullptr;
    QPushButton* m_saveSkin = nullptr;
    QPushButton* m_changeName = nullptr;
    QPushButton* m_closeRun = nullptr;
    PictureView* m_statusView = nullptr;
    std::unique_ptr<TStatus> m_status;
    QAction* m_displayAuthor = nullptr;
    QAction* m_changeSkinPop = nullptr;
};

}  // namespace nubra
