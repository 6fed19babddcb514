#include "formula/function_names.h"

namespace nubra {
namespace {

struct NamedFunction {
    std::string_view name;
    FormulaFunction function;
};

constexpr NamedFunction kNames[] = {
    {"asn", FormulaFunction::kAsin},   {"acs", FormulaFunction::kAcos},
    {"atn", FormulaFunction::kAtan},   {"pi", FormulaFunction::kTimesPi},
    {"sq", FormulaFunction::kSquareRoot}, {"acos", FormulaFunction::kAcos},
    {"asin", FormulaFunction::kAsin},  {"atan", FormulaFunction::kAtan},
    {"ceil", FormulaFunction::kCeil},  {"cos", FormulaFunction::kCos},
    {"cosh", FormulaFunction::kCosh},  {"exp", FormulaFunction::kExp},
    {"fabs", FormulaFunction::kAbs},   {"floor", FormulaFunction::kFloor},
    {"log", FormulaFunction::kLog10},  {"ln", FormulaFunction::kLn},
    {"sin", FormulaFunction::kSin},    {"sinh", FormulaFunction::kSinh},
    {"tan", FormulaFunction::kTan},    {"tanh", FormulaFunction::kTanh},
};

}  // namespace

bool IsFormulaFunctionName(std::string_view name) {
    for (const NamedFunction& entry : kNames) {
        if (entry.name == name) return true;
    }
    return false;
}

FormulaFunction FunctionNamed(std::string_view name) {
    if (name.empty()) return FormulaFunction::kNone;
    if (name == "sqrt") return FormulaFunction::kSquareRoot;
    for (const NamedFunction& entry : kNames) {
        if (entry.name == name) return entry.function;
    }
    return FormulaFunction::kUnknown;
}

}  // namespace nubra
