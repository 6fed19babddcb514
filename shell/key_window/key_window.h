// TfrmKeySet, the key assignment window ("キー設定"): the keypad picture with one label per
// function showing its key, the three key sets and the list of keys that can never be
// assigned as tabs, the input box that takes a key, 初期値を読込 and 閉じる. It lays out and
// wires the controls; what a key does to the table and what is said comes from
// dialogs/key_table.h and dialogs/key_assignment.h.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <map>
#include <memory>

#include "shell/ui/small_window.h"

namespace nubra {

class PictureView;
class TfrmMain;
class TMsgImg;
class TStatus;

class TfrmKeySet : public SmallWindow {
    Q_OBJECT

public:
    TfrmKeySet(TfrmMain& main, WindowRegistry& registry);
    ~TfrmKeySet() override;

    // The selected function (its index), and whether the input box is open.
    int Selected() const { return m_selected; }
    void Select(int index);
    void OpenInputBox();
    bool InputBoxOpen() const { return m_input->isVisible(); }
    // 初期値を読込 and the tabs, as the buttons and the tab bar do them.
    void LoadDefaults();
    void ChooseTab(int tab);
    QString Message() const;
    QString LabelText(int index) const;

protected:
    bool OwnKey(QObject* target, QKeyEvent& event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLabels();
    void BuildBelowPicture();
    QLabel* MakeLabel(int index, QRect geometry);
    void RefreshLabels();
    void PaintSelection();
    void AssignPressedKey(int virtualKey);
    void CloseInputBox();
    bool AreaKey(QKeyEvent& event);

    TfrmMain& m_main;
    PictureView* m_messageView;
    std::unique_ptr<TMsgImg> m_message;
    QTabBar* m_tabs;
    PictureView* m_picture;
    QLabel* m_unassignable;
    QWidget* m_belowGroup;
    std::map<int, QLabel*> m_labels;  // by function index
    std::vector<QLabel*> m_fixedLabels;
    QLineEdit* m_input;
    QPushButton* m_loadDefault;
    QPushButton* m_close;
    PictureView* m_statusView;
    std::unique_ptr<TStatus> m_status;
    int m_selected;
};

}  // namespace nubra
