/*
 * Builds the button column from one constant table and reports each click by passing the clicked
 * button's table row to the owner's callback. The panel does not act on a click itself: the row's
 * kind and caption tell the owner what to do. Other code reaches a button by kind, which is turned
 * into an object name and looked up among the children, so names must stay unique.
 */
#include "shell/formula_window/formula_button_panel.h"

#include <QTimer>
#include <algorithm>

namespace nubra {
namespace {

using K = FormulaButtonKind;

// Function rows: 34 x 25 in three columns; digit rows: 26 x 26 in four columns.
constexpr int kF0 = 4, kF1 = 43, kF2 = 82;
// Columns are 29 apart: a 26 pixel button and a gap of 3. The last one ends at 91 + 26 = 117,
// inside the width of 121.
constexpr int kD0 = 4, kD1 = 33, kD2 = 62, kD3 = 91;
constexpr int kFW = 34, kFH = 25, kD = 26;
// Two buttons and the gap between them, 55 pixels: "+" starts at 169 and ends at 224, level with
// the row at 198.
constexpr int kTwoRows = 2 * kD + 3;

// Row order matters where a kind occurs twice, because Button returns the first match.
constexpr FormulaButton kButtons[] = {
    {u"btSin", u"sin", K::InsertFunction, 100, kF0, 0, kFW, kFH},
    {u"btCos", u"cos", K::InsertFunction, 101, kF1, 0, kFW, kFH},
    {u"btTan", u"tan", K::InsertFunction, 102, kF2, 0, kFW, kFH},
    {u"btAsin", u"asin", K::InsertFunction, 120, kF0, 27, kFW, kFH},
    {u"btAcos", u"acos", K::InsertFunction, 121, kF1, 27, kFW, kFH},
    {u"btAtan", u"atan", K::InsertFunction, 122, kF2, 27, kFW, kFH},
    {u"btLog", u"log", K::InsertFunction, 103, kF0, 54, kFW, kFH},
    {u"btRoot", u"√", K::Insert, 1002, kF1, 54, kFW, kFH},
    {u"btPi", u"π", K::Insert, 110, kF2, 54, kFW, kFH},
    {u"btPower", u"^", K::Insert, 1000, kF0, 81, kFW, kFH},
    {u"btOpen", u"(", K::Insert, 1008, kF1, 81, kFW, kFH},
    {u"btClose", u")", K::Insert, 1009, kF2, 81, kFW, kFH},
    {u"btBS", u"BS", K::Backspace, 0, kF0, 108, kFW, kFH},
    {u"btDEL", u"DEL", K::Delete, 0, kF1, 108, kFW, kFH},
    {u"btKaigyo", u"改行", K::LineBreak, 1100, kF2, 108, kFW, kFH},
    {u"btE", u"e", K::Insert, 15, kD0, 140, kD, kD},
    {u"btMul", u"*", K::Insert, 13, kD1, 140, kD, kD},
    {u"btDiv", u"/", K::Insert, 14, kD2, 140, kD, kD},
    {u"btMinus", u"-", K::Insert, 12, kD3, 140, kD, kD},
    {u"bt7", u"7", K::Insert, 7, kD0, 169, kD, kD},
    {u"bt8", u"8", K::Insert, 8, kD1, 169, kD, kD},
    {u"bt9", u"9", K::Insert, 9, kD2, 169, kD, kD},
    {u"btPlus", u"+", K::Insert, 11, kD3, 169, kD, kTwoRows},
    {u"bt4", u"4", K::Insert, 4, kD0, 198, kD, kD},
    {u"bt5", u"5", K::Insert, 5, kD1, 198, kD, kD},
    {u"bt6", u"6", K::Insert, 6, kD2, 198, kD, kD},
    {u"bt1", u"1", K::Insert, 1, kD0, 227, kD, kD},
    {u"bt2", u"2", K::Insert, 2, kD1, 227, kD, kD},
    {u"bt3", u"3", K::Insert, 3, kD2, 227, kD, kD},
    {u"btEq", u"=", K::Calculate, 0, kD3, 227, kD, kTwoRows},
    {u"bt0", u"0", K::Insert, 0, kD0, 256, 2 * kD + 3, kD},
    {u"btDot", u".", K::Insert, 0, kD2, 256, kD, kD},
    {u"btUp", u"↑", K::Up, 0, kD1, 290, kD, kD},
    {u"btLeft", u"←", K::Left, 0, kD0, 319, kD, kD},
    {u"btDown", u"↓", K::Down, 0, kD1, 319, kD, kD},
    {u"btRight", u"→", K::Right, 0, kD2, 319, kD, kD},
    {u"btCE", u"CE(&E)", K::ClearEntry, 0, kD0, 353, 2 * kD + 3, kD},
    {u"btC", u"C(&C)", K::ClearAll, 0, kD0, 382, 2 * kD + 3, kD},
    {u"btKeisan", u"計算(&K)", K::Calculate, 0, kD2, 353, 2 * kD + 3, kTwoRows},
};

}  // namespace

FormulaButtonPanel::FormulaButtonPanel(QWidget* parent, Clicked clicked) : QWidget(parent) {
    setObjectName(u"ButtonPanel"_qs);
    int bottom = 0;
    for (const FormulaButton& entry : kButtons) {
        auto* button = new QPushButton(QString::fromUtf16(entry.caption), this);
        button->setObjectName(QString::fromUtf16(entry.name));
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(entry.x, entry.y, entry.width, entry.height);
        if (entry.tag == 1000) button->setToolTip(u"べき乗:【x^e】:指数eのべき乗を計算します。"_qs);
        // Capturing the row by reference is sound because the table has static storage; the
        // callback is copied into each connection.
        connect(button, &QPushButton::clicked, this, [clicked, &entry] { clicked(entry); });
        bottom = std::max(bottom, entry.y + entry.height);
    }
    // The lowest buttons end at 382 + 26 = 408, so the panel is 410 high.
    setFixedSize(kWidth, bottom + 2);
}

// For a kind with several rows this gives the first: Calculate yields "=", Insert yields "√".
QPushButton* FormulaButtonPanel::Button(FormulaButtonKind kind) const {
    for (const FormulaButton& entry : kButtons) {
        if (entry.kind == kind) return findChild<QPushButton*>(QString::fromUtf16(entry.name));
    }
    return nullptr;
}

// Both styles keep the mnemonics E and C, so Alt+E and Alt+C work whichever captions are shown.
void FormulaButtonPanel::SetClearCaptions(bool casio) {
    Button(K::ClearEntry)->setText(casio ? u"C(&E)"_qs : u"CE(&E)"_qs);
    Button(K::ClearAll)->setText(casio ? u"AC(&C)"_qs : u"C(&C)"_qs);
}

void FormulaButtonPanel::Flash(FormulaButtonKind kind) {
    // Button would find "=" here, so the wide 計算 button is named outright.
    QPushButton* button = kind == K::Calculate ? findChild<QPushButton*>(u"btKeisan"_qs) : Button(kind);
    if (!button) return;
    button->setDown(true);
    // The button is the timer's context, so the call is dropped if the button is destroyed within
    // the 20 ms. setDown changes the look only and emits no click.
    QTimer::singleShot(20, button, [button] { button->setDown(false); });
}

}  // namespace nubra
