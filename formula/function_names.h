// The function names of the formula language.
#pragma once

#include <string_view>

namespace nubra {

enum class FormulaFunction {
    kNone,  // a group without a name: its value
    kTimesPi,
    kSquareRoot,
    kSin,
    kCos,
    kTan,
    kAsin,
    kAcos,
    kAtan,
    kLog10,
    kLn,
    kSinh,
    kCosh,
    kTanh,
    kExp,
    kCeil,
    kFloor,
    kAbs,
    kUnknown
};

// The function a name stands for; kNone for the empty name, kUnknown for any other name.
// "sqrt" is understood here, although the check only lets "sq" through.
FormulaFunction FunctionNamed(std::string_view name);
// The names the syntax check accepts (every name above but "sqrt").
bool IsFormulaFunctionName(std::string_view name);

}  // namespace nubra
