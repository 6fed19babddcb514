// What each key means in the calculator window, by modifier, decided without a window.
#include <gtest/gtest.h>

#include "tape/operation_codes.h"
#include "shell/ui/key_decision.h"
#include "shell/ui/main_labels.h"

namespace nubra {
namespace {

// The default key set's digits only: 1..9 on the top row's keys, 0 on its 0; every other
// function unassigned (0).
class TopRowDigits : public KeyAssignments {
public:
    // Answers from function to key, not the other way round: the code for the digit 7, kDigit1 +
    // 6, gives the 7 on the top row. This relies on the codes for 1 to 9 being consecutive.
    int AssignedKey(int code) const override {
        if (code >= opcode::kDigit1 && code <= opcode::kDigit9) return vk::kDigit0 + 1 + (code - opcode::kDigit1);
        if (code == opcode::kDigit0) return vk::kDigit0;
        if (code == opcode::kMemoryRecall) return vk::kF1 + 9;  // F10, as in the standard set
        // 0 stands for "no key", so a key whose own code is 0 must not be taken for a match; the
        // kNone cases below check this.
        return 0;
    }
};

// The function keys are numbered consecutively from F1, so F8 is kF1 + 7.
constexpr int kF1 = vk::kF1;
constexpr int kF5 = vk::kF1 + 4;
constexpr int kF8 = vk::kF1 + 7;
constexpr int kF10 = vk::kF1 + 9;

// One key press and the decision expected for it. The code stays 0 unless a row gives one, so rows
// that dispatch nothing also check that no code is returned.
struct DownCase {
    int key;
    ModifierClass modifiers;
    KeyDownAction action;
    int code = 0;
};

TEST(KeyDecision, KeyDownByModifier) {
    using A = KeyDownAction;
    using M = ModifierClass;
    const TopRowDigits keys;
    // The keypad digits, the decimal key, Enter, Backspace and Delete are dispatched although the
    // key set above assigns none of them. The top-row digits and F10 come from that set: the 4 key
    // gives kDigit1 + 3. The same key can mean something else under another modifier, as Delete
    // clears alone but goes to the tape window with Shift.
    const DownCase cases[] = {
        {vk::kNumpad0, M::None, A::Dispatch, opcode::kDigit0},
        {vk::kNumpad0 + 7, M::None, A::Dispatch, opcode::kDigit1 + 6},
        {vk::kNumpadDecimal, M::None, A::Dispatch, opcode::kPoint},
        {vk::kEnter, M::None, A::Dispatch, opcode::kEquals},
        {vk::kBackspace, M::None, A::Dispatch, opcode::kDeleteLast},
        {vk::kDelete, M::None, A::Dispatch, opcode::kClear},
        {vk::kDigit0 + 4, M::None, A::Dispatch, opcode::kDigit1 + 3},
        {vk::kLetterA, M::None, A::Nothing},
        {vk::kNone, M::None, A::Nothing},  // unassigned functions hold 0 too
        {vk::kSpace, M::None, A::ToggleNavigation},
        {vk::kLetterC, M::None, A::CopyMark},
        {kF1, M::None, A::WindowKey},
        {kF5, M::None, A::WindowKey},
        {kF8, M::None, A::CloseLatestOrQuit},
        {vk::kEscape, M::None, A::CloseWindow},
        {kF10, M::None, A::Dispatch, opcode::kMemoryRecall},  // through the key set like any key
        {vk::kContextMenu, M::None, A::ContextMenu},
        {vk::kContextMenu, M::Ctrl, A::ContextMenu},
        {kF1, M::Shift, A::WindowKey},
        {vk::kDelete, M::Shift, A::TapeWindowKey},
        {vk::kPageDown, M::Shift, A::TapeWindowKey},
        {vk::kNumpad0 + 1, M::Shift, A::Nothing},
        {kF8, M::Shift, A::Nothing},
        {vk::kLeft, M::Ctrl, A::MoveWindow},
        {vk::kLetterC, M::Ctrl, A::CopyMark},
        {vk::kNumpad0 + 1, M::Ctrl, A::Nothing},
        {vk::kNumpad0 + 1, M::Alt, A::PassOn},
    };
    for (const DownCase& c : cases) {
        const KeyDown down = DecideKeyDown(c.key, c.modifiers, keys);
        EXPECT_EQ(down.action, c.action) << "key " << c.key << " modifiers " << static_cast<int>(c.modifiers);
        EXPECT_EQ(down.code, c.code) << "key " << c.key;
    }
}

TEST(KeyDecision, CtrlArrowsMoveByTenPixels) {
    const TopRowDigits keys;
    struct Move {
        int key;
        int dx;
        int dy;
    };
    // Offsets are in screen directions, with y growing downwards, so Up is -10.
    for (const Move& m : {Move{vk::kLeft, -10, 0}, Move{vk::kUp, 0, -10}, Move{vk::kRight, 10, 0}, Move{vk::kDown, 0, 10}}) {
        const KeyDown down = DecideKeyDown(m.key, ModifierClass::Ctrl, keys);
        EXPECT_EQ(down.dx, m.dx) << m.key;
        EXPECT_EQ(down.dy, m.dy) << m.key;
    }
}

TEST(KeyDecision, ShiftWinsOverCtrlAndCtrlOverAlt) {
    // The arguments are Shift, Ctrl and Alt in that order; with all three held only Shift counts.
    EXPECT_EQ(ClassOfModifiers(true, true, true), ModifierClass::Shift);
    EXPECT_EQ(ClassOfModifiers(false, true, true), ModifierClass::Ctrl);
    EXPECT_EQ(ClassOfModifiers(false, false, true), ModifierClass::Alt);
    EXPECT_EQ(ClassOfModifiers(false, false, false), ModifierClass::None);
}

TEST(KeyDecision, KeyUpReleasesTheFaceAndCopiesOnC) {
    const TopRowDigits keys;
    // A release code of 0 means that no button is to be let go.
    struct UpCase {
        int key;
        ModifierClass modifiers;
        int release;
        bool copy;
    };
    // The release ignores the modifier: the top-row 2 lets go of its button with Shift held as
    // well, so a Shift pressed between key down and key up does not keep the button down. Copying
    // does depend on it: C copies alone or with Ctrl, but not with Alt.
    const UpCase cases[] = {
        {vk::kNumpad0 + 2, ModifierClass::None, opcode::kDigit1 + 1, false},
        {vk::kDigit0 + 2, ModifierClass::None, opcode::kDigit1 + 1, false},
        {vk::kDigit0 + 2, ModifierClass::Shift, opcode::kDigit1 + 1, false},
        {vk::kLetterC, ModifierClass::None, 0, true},
        {vk::kLetterC, ModifierClass::Ctrl, 0, true},
        {vk::kLetterC, ModifierClass::Alt, 0, false},
        {vk::kLetterA, ModifierClass::None, 0, false},
        {vk::kNone, ModifierClass::Shift, 0, false},
    };
    for (const UpCase& c : cases) {
        const KeyUp up = DecideKeyUp(c.key, c.modifiers, keys);
        EXPECT_EQ(up.releaseCode, c.release) << "key " << c.key;
        EXPECT_EQ(up.copyDisplay, c.copy) << "key " << c.key;
    }
}

TEST(SettingsText, AnswerCheckGrandTotalAndTaxRate) {
    CalculatorConfig config;
    config.answerCheckOn = true;
    config.grandTotalOn = false;
    config.activeTaxRate = 2;
    // Each mark has a fixed column and leaves a blank when its setting is off: counting from 0, A
    // is in column 1, G in column 3 and the tax rate starts at column 5. The text therefore keeps
    // its layout when a setting changes.
    EXPECT_EQ(SettingsText(config), u" A   税2"_qs);
    config.answerCheckOn = false;
    config.grandTotalOn = true;
    config.activeTaxRate = 1;
    EXPECT_EQ(SettingsText(config), u"   G 税1"_qs);
}

}  // namespace
}  // namespace nubra
