// The formula window's button panel: digits, operators, functions and the editing keys, at
// fixed places in a column 121 pixels wide. The buttons never take the focus, so the input
// pane keeps its caret and selection while they are clicked.
#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>

namespace nubra {

enum class FormulaButtonKind {
    Insert,          // inserts its caption
    InsertFunction,  // inserts its caption, and "(" when the option asks for it
    LineBreak,       // 改行
    Calculate,       // = and 計算
    Backspace,
    Delete,
    Up,
    Left,
    Down,
    Right,
    ClearEntry,  // CE: the input pane
    ClearAll,    // C: every pane
};

struct FormulaButton {
    const char16_t* name;  // object name
    const char16_t* caption;
    FormulaButtonKind kind;
    int tag;
    int x, y, width, height;
};

class FormulaButtonPanel : public QWidget {
public:
    static constexpr int kWidth = 121;

    using Clicked = std::function<void(const FormulaButton&)>;
    FormulaButtonPanel(QWidget* parent, Clicked clicked);

    QPushButton* Button(FormulaButtonKind kind) const;
    // CE and C follow the maker style: "C(&E)" and "AC(&C)" for CASIO, else "CE(&E)" and "C(&C)".
    void SetClearCaptions(bool casio);
    // The button shown pressed for a moment, as when its key is pressed.
    void Flash(FormulaButtonKind kind);
};

}  // namespace nubra
