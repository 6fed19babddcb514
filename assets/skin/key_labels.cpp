#include "key_labels.h"

#include "tape/operation_codes.h"

namespace nubra::skinart {
namespace {

// The colour groups of the keypad.
const QColor kDigitFace{0xF3, 0xF2, 0xEE};
const QColor kOperatorFace{0xC8, 0xCC, 0xD2};
const QColor kFunctionFace{0x50, 0x56, 0x5F};
const QColor kMemoryFace{0x9D, 0xCB, 0xEF};
const QColor kTaxFace{0xF1, 0x94, 0x2F};
const QColor kClearFace{0xD8, 0x43, 0x38};

const QColor kDarkText{0x22, 0x25, 0x29};
const QColor kLightText{0xF5, 0xF6, 0xF7};
const QColor kMemoryText{0x12, 0x35, 0x55};

KeyLook Digit(QString label) { return {std::move(label), kDigitFace, kDarkText, 18, false}; }
KeyLook Operator(KeySymbol symbol) {
    return {QString(), kOperatorFace, kDarkText, 0, false, symbol};
}
KeyLook Function(QString label, int size = 13) {
    return {std::move(label), kFunctionFace, kLightText, size, true};
}
KeyLook Memory(QString label) { return {std::move(label), kMemoryFace, kMemoryText, 12, true}; }
KeyLook Tax(QString label) { return {std::move(label), kTaxFace, kLightText, 12, true}; }

}  // namespace

KeyLook KeyLookOf(int code) {
    if (code >= opcode::kDigit1 && code <= opcode::kDigit9)
        return Digit(QString::number(code - opcode::kDigit1 + 1));
    switch (code) {
        case opcode::kDigit0:
            return Digit(QStringLiteral("0"));
        case opcode::kDoubleZero:
            return Digit(QStringLiteral("00"));
        case opcode::kPoint:
            return {QStringLiteral("."), kDigitFace, kDarkText, 24, true};
        case opcode::kPlus:
            return Operator(KeySymbol::Plus);
        case opcode::kMinus:
            return Operator(KeySymbol::Minus);
        case opcode::kTimes:
            return Operator(KeySymbol::Times);
        case opcode::kDivide:
            return Operator(KeySymbol::Divide);
        case opcode::kEquals:
            return Operator(KeySymbol::Equals);
        case opcode::kPercent:
            return Function(QStringLiteral("%"), 16);
        case opcode::kRoot:
            return Function(QStringLiteral("√"), 16);
        case opcode::kDeleteLast:
            return Function(QStringLiteral("→"), 16);
        case opcode::kSignChange: {
            KeyLook look = Function(QString());
            look.symbol = KeySymbol::SignChange;
            return look;
        }
        case opcode::kClearEntry:
            return Function(QStringLiteral("CE"), 14);
        case opcode::kClearAll:
            return Function(QStringLiteral("CA"), 12);
        case opcode::kGrandTotal:
            return Function(QStringLiteral("GT"), 12);
        case opcode::kTapeWindow:
            return Function(QStringLiteral("検算"), 12);
        case opcode::kClear:
            return {QStringLiteral("C"), kClearFace, kLightText, 16, true};
        case opcode::kMemoryClear:
            return Memory(QStringLiteral("MC"));
        case opcode::kMemoryRecall:
            return Memory(QStringLiteral("MR"));
        case opcode::kMemoryMinus:
            return Memory(QStringLiteral("M−"));
        case opcode::kMemoryPlus:
            return Memory(QStringLiteral("M+"));
        case opcode::kTaxIncluded:
            return Tax(QStringLiteral("税込"));
        case opcode::kTaxExcluded:
            return Tax(QStringLiteral("税抜"));
        default:
            return {};
    }
}

}  // namespace nubra::skinart
