// Tmainform, the popup viewer's one window ("Nubra ポップアップ"): the text of one file in a
// right-aligned memo that stays on top, with the edit and font-size menus, the context menu,
// the keys that close and move it, and printing or saving of the selection as a paper roll.
#pragma once

#include <QMainWindow>
#include <QMenu>
#include <string>

#include "popup/popup_core.h"

class QAction;
class QPushButton;
class QTextEdit;

namespace nubra {

class Tmainform : public QMainWindow {
public:
    // filePath: what the command line named (read, and removed when it is a hand-off file);
    // settingsPath: the settings file shared by every viewer.
    Tmainform(const std::string& filePath, std::string settingsPath);

    // Applies a menu size: the font, the window fitted to the text, and (once shown) the
    // shared settings file.
    void ApplyFontSize(int points);

    // For the viewer's tests.
    int FontSize() const { return m_fontSize; }
    PopupFileStatus FileStatus() const { return m_fileStatus; }
    QTextEdit& Memo() const { return *m_memo; }
    QMenu& ContextMenu() { return m_contextMenu; }
    // The selection as Shift-JIS lines with CR LF, as printing and saving get it.
    std::string SelectedText() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildContextMenu();
    void SetEditable(bool on);
    void EnableSelectionItems(std::initializer_list<QAction*> items) const;
    void Output(bool print);
    bool WindowKey(int key, Qt::KeyboardModifiers modifiers);
    void LayOut();
    void StartMove();

    std::string m_settingsPath;
    QTextEdit* m_memo = nullptr;
    QPushButton* m_closeButton = nullptr;
    QMenu m_contextMenu;
    QAction* m_leftClickMove = nullptr;
    int m_fontSize = kPopupDefaultFontSize;
    PopupFileStatus m_fileStatus = PopupFileStatus::NoFile;
    bool m_shown = false;
};

}  // namespace nubra
