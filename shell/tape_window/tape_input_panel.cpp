/*
 * Lets a tape line be entered in place: a number edit and an operator list lie over the row, and a
 * keypad drives the same two controls. Physical keys and keypad digits meet in NumberEdit::Type,
 * which hands text, selection and caret to the typing rule and applies its answer. Nothing here
 * commits: Enter in the operator list after a new choice and the 更新 key only emit commitRequested,
 * and the receiver reads the number and SelectedCode. The font must be set before PlaceOver, which
 * measures the list width from it.
 */
#include "shell/tape_window/tape_input_panel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/qt_text.h"
#include "shell/tape_window/panel_placement.h"
#include "tape/operation_codes.h"

namespace nubra {
namespace {

constexpr int kKeyWidth = 38;
constexpr int kKeyHeight = 26;
constexpr int kKeySpacing = 2;

// The keypad as it is laid out: caption, row, column, width in columns.
struct KeypadKey {
    const char16_t* caption;
    int row;
    int column;
    int span;
};

constexpr KeypadKey kKeypad[] = {
    {u"7", 0, 0, 1}, {u"8", 0, 1, 1}, {u"9", 0, 2, 1}, {u"÷", 0, 3, 1}, {u"BS", 0, 4, 1},
    {u"4", 1, 0, 1}, {u"5", 1, 1, 1}, {u"6", 1, 2, 1}, {u"×", 1, 3, 1}, {u"DEL", 1, 4, 1},
    {u"1", 2, 0, 1}, {u"2", 2, 1, 1}, {u"3", 2, 2, 1}, {u"－", 2, 3, 1}, {u"←", 2, 4, 1},
    {u"0", 3, 0, 1}, {u".", 3, 1, 1}, {u"+/-", 3, 2, 1}, {u"+", 3, 3, 1}, {u"→", 3, 4, 1},
    {u"＝", 4, 0, 1}, {u"％", 4, 1, 1}, {u"更新", 4, 2, 3},
};

// The operator keys select their list position.
int OperatorTag(const QString& key) {
    // The order must match the operators given to Open, because Press uses the position as a list
    // index. The comparison is exact, so the keypad captions need the same character widths: "+"
    // is half-width here, "－" full-width.
    static const QString keys[] = {u"+"_qs, u"－"_qs, u"×"_qs, u"÷"_qs, u"＝"_qs, u"％"_qs};
    for (int tag = 0; tag < 6; ++tag)
        if (keys[tag] == key) return tag;
    return -1;
}

}  // namespace

NumberEdit::NumberEdit(std::function<int()> digits, QWidget* parent) : QLineEdit(parent), m_digits(std::move(digits)) {
    setObjectName(u"UpdateNum"_qs);
    setAlignment(Qt::AlignRight);
    setContextMenuPolicy(Qt::NoContextMenu);
}

// Without a selection QLineEdit reports a start of -1, so the caret stands in with length 0: caret
// 2 in "123" gives start 2, length 0.
EditField NumberEdit::Field() const {
    return EditField{.text = text().toStdString(),
                     .selectionStart = hasSelectedText() ? selectionStart() : cursorPosition(),
                     .selectionLength = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0,
                     .caret = cursorPosition()};
}

void NumberEdit::Apply(const EditField& field) {
    // setText moves the caret to the end and drops the selection, so the caret can only be set
    // afterwards.
    setText(QString::fromStdString(field.text));
    setCursorPosition(field.caret);
}

bool NumberEdit::Type(char typed) {
    // The digits are asked for at each character, so a changed setting counts at once. A refused
    // character leaves text and selection untouched.
    const auto typedInto = TypeIntoNumber(Field(), typed, m_digits());
    if (!typedInto) return false;
    Apply(*typedInto);
    return true;
}

void NumberEdit::ToggleMinus() { Apply(ToggleLeadingMinus(Field())); }

void NumberEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            QLineEdit::keyPressEvent(event);
            return;
        default: break;
    }
    const QString typed = event->text();
    if (typed.size() == 1 && typed[0].unicode() < 0x80 && typed[0].isPrint()) {
        Type(static_cast<char>(typed[0].unicode()));
        // Accepted even when Type refused the character, so that a stray letter does not travel on
        // to the window.
        event->accept();
        return;
    }
    // Enter, Escape and the window keys belong to the window.
    event->ignore();
}

TapeInputPanel::TapeInputPanel(std::function<int()> digits, QWidget* parent)
    : QFrame(parent), m_number(new NumberEdit(std::move(digits), this)), m_operators(new QComboBox(this)) {
    setObjectName(u"InputBoxs"_qs);
    // The blank between the edit and the list must not show the line underneath.
    setAutoFillBackground(true);
    m_operators->setObjectName(u"SymbolCombo"_qs);
    m_operators->setContextMenuPolicy(Qt::NoContextMenu);
    for (QWidget* control : {static_cast<QWidget*>(m_number), static_cast<QWidget*>(m_operators)})
        control->installEventFilter(this);
    hide();
}

void TapeInputPanel::Open(const std::vector<EditOperator>& operators, const QString& text, int code) {
    m_operators->clear();
    // The code travels as item data, so SelectedCode needs no lookup in the operators.
    for (const EditOperator& op : operators) m_operators->addItem(SjisToQString(op.mark), op.code);
    m_operators->setCurrentIndex(EditOperatorIndex(operators, code));
    m_number->setText(text);
    m_number->selectAll();
    show();
    raise();
}

void TapeInputPanel::SetFontSize(int points) {
    const QFont font(u"MS Gothic"_qs, points);
    m_number->setFont(font);
    m_operators->setFont(font);
}

void TapeInputPanel::PlaceOver(const QRect& cell) {
    const QFontMetrics metrics(m_operators->font());
    const int listWidth = metrics.horizontalAdvance(u"＋     "_qs) + 24;
    const int height = std::max(cell.height(), m_number->sizeHint().height());
    setGeometry(cell.x(), cell.y(), cell.width(), height);
    const int blank = metrics.horizontalAdvance(u' ');
    // With a cell 300 wide, list text of 56 and a blank of 8, the list takes 56 + 24 = 80, the
    // edit 300 - 80 - 8 = 212, and the list starts at 220. The edit keeps at least 20 in a narrow
    // cell.
    m_number->setGeometry(0, 0, std::max(cell.width() - listWidth - blank, 20), height);
    m_operators->setGeometry(cell.width() - listWidth, 0, listWidth, height);
}

// An empty list has no current data, which converts to 0.
int TapeInputPanel::SelectedCode() const { return m_operators->currentData().toInt(); }

// Both controls are coloured together, whichever of them received the focus.
void TapeInputPanel::PaintEntered() {
    for (QWidget* control : {static_cast<QWidget*>(m_number), static_cast<QWidget*>(m_operators)}) {
        QPalette palette = control->palette();
        palette.setColor(QPalette::Base, Qt::yellow);
        palette.setColor(QPalette::Button, Qt::yellow);
        palette.setColor(QPalette::Text, Qt::black);
        palette.setColor(QPalette::ButtonText, Qt::black);
        control->setPalette(palette);
    }
}

bool TapeInputPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        PaintEntered();
        // Remembered at each focus-in of the list, so the Enter test below compares with the
        // choice the user found there.
        if (watched == m_operators) m_choiceOnFocus = m_operators->currentIndex();
    }
    if (watched == m_operators && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Found at 0 and moved to 2, Enter commits and is consumed here; still at 0, it goes on
        // like other keys.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_operators->currentIndex() != m_choiceOnFocus) {
            emit commitRequested();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

TapeKeypad::TapeKeypad(TapeInputPanel& panel, QWidget* parent) : QFrame(parent), m_panel(panel) {
    setObjectName(u"InputButtons"_qs);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(kKeySpacing);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    for (const KeypadKey& key : kKeypad) {
        const QString caption = QString::fromUtf16(key.caption);
        auto* button = new QPushButton(caption, this);
        // A button that took the focus would pull it out of the number edit at each click.
        button->setFocusPolicy(Qt::NoFocus);
        // A wide key also covers the gaps it spans: 更新 is 38 * 3 + 2 * 2 = 118 wide.
        button->setFixedSize(kKeyWidth * key.span + kKeySpacing * (key.span - 1), kKeyHeight);
        grid->addWidget(button, key.row, key.column, 1, key.span);
        if (caption == u"＝"_qs || caption == u"％"_qs) m_totalKeys.push_back(button);
        connect(button, &QPushButton::clicked, this, [this, caption] { Press(caption); });
    }
    hide();
}

void TapeKeypad::mousePressEvent(QMouseEvent* event) {
    // The buttons take their own presses, so a drag starts on the margins and gaps between them.
    if (event->button() == Qt::LeftButton) m_drag.Begin(this, event->position().toPoint());
}

void TapeKeypad::mouseMoveEvent(QMouseEvent* event) {
    if (!m_drag.Dragging()) return;
    m_drag.Move(event->position().toPoint());
    KeepInsideParent(*this);
}

void TapeKeypad::mouseReleaseEvent(QMouseEvent*) { m_drag.End(); }

void TapeKeypad::EnableTotals(bool on) {
    for (QWidget* key : m_totalKeys) key->setEnabled(on);
}

// Named keys are tested first, then the operators; what remains is a digit or the point.
void TapeKeypad::Press(const QString& key) {
    NumberEdit* number = m_panel.Number();
    if (key == u"更新"_qs) {
        emit commitRequested();
    } else if (key == u"BS"_qs) {
        number->backspace();
    } else if (key == u"DEL"_qs) {
        number->del();
    } else if (key == u"←"_qs) {
        number->cursorBackward(false);
    } else if (key == u"→"_qs) {
        number->cursorForward(false);
    } else if (key == u"+/-"_qs) {
        number->ToggleMinus();
    } else if (const int tag = OperatorTag(key); tag >= 0) {
        // A list without totals has no place for ＝ (4) and ％ (5), so a position beyond its end is
        // ignored.
        if (tag < m_panel.Operators()->count()) m_panel.Operators()->setCurrentIndex(tag);
    } else {
        // The captions left here are single ASCII characters, so the conversion loses nothing.
        number->Type(key.at(0).toLatin1());
    }
}

}  // namespace nubra
