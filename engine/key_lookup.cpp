#include "engine/key_lookup.h"

#include "tape/operation_codes.h"

namespace nubra {
namespace {

constexpr int kVkBackSpace = 8;
constexpr int kVkEnter = 13;
constexpr int kVkDelete = 46;
constexpr int kVkPad0 = 96;
constexpr int kVkPad1 = 97;
constexpr int kVkPad9 = 105;
constexpr int kVkPadTimes = 106;
constexpr int kVkPadPlus = 107;
constexpr int kVkPadMinus = 109;
constexpr int kVkPadPoint = 110;
constexpr int kVkPadDivide = 111;

constexpr int kLastAssignableCode = 39;

}  // namespace

int OperationCodeOfKey(const KeyAssignments& keys, int virtualKey) {
    if (virtualKey <= 0) return opcode::kNone;  // 0 means "no key", never a key pressed
    for (int code = 1; code <= kLastAssignableCode; ++code) {
        if (keys.AssignedKey(code) == virtualKey) return code;
    }
    return opcode::kNone;
}

int FixedOperationCode(int virtualKey) {
    if (virtualKey >= kVkPad1 && virtualKey <= kVkPad9)
        return opcode::kDigit1 + (virtualKey - kVkPad1);
    switch (virtualKey) {
        case kVkBackSpace:
            return opcode::kDeleteLast;
        case kVkEnter:
            return opcode::kEquals;
        case kVkDelete:
            return opcode::kClear;
        case kVkPad0:
            return opcode::kDigit0;
        case kVkPadTimes:
            return opcode::kTimes;
        case kVkPadPlus:
            return opcode::kPlus;
        case kVkPadMinus:
            return opcode::kMinus;
        case kVkPadPoint:
            return opcode::kPoint;
        case kVkPadDivide:
            return opcode::kDivide;
        default:
            return 0;
    }
}

}  // namespace nubra
