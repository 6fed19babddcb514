// A group's value with the function named before it, times the coefficient before the name.
#include "decimal/decimal.h"
#include "formula/elementary_functions.h"
#include "formula/formula_evaluation.h"
#include "formula/function_names.h"

namespace nubra {
namespace {

bool IsNegative(std::string_view v) { return !v.empty() && v[0] == '-' && !IsZeroText(v); }
bool AboveOne(std::string_view v) { return CompareMagnitude(v, "1") == '>'; }

// The domain error of a function for v, or 0 when v is in its domain.
int DomainError(FormulaFunction function, std::string_view v) {
    switch (function) {
        case FormulaFunction::kSquareRoot: return IsNegative(v) ? kNegativeRoot : 0;
        case FormulaFunction::kAsin: return AboveOne(v) ? kArcsineDomain : 0;
        case FormulaFunction::kAcos: return AboveOne(v) ? kArccosineDomain : 0;
        case FormulaFunction::kLog10:
        case FormulaFunction::kLn:
            if (IsNegative(v)) return kLogOfNegative;
            return IsZeroText(v) ? kLogOfZero : 0;
        default: return 0;
    }
}

using TextFunction = void (*)(char*, std::size_t, std::string_view);

TextFunction TextFunctionFor(FormulaFunction function) {
    switch (function) {
        case FormulaFunction::kTimesPi: return DecimalTimesPi;
        case FormulaFunction::kSquareRoot: return DecimalSquareRoot;
        case FormulaFunction::kSin: return DecimalSin;
        case FormulaFunction::kCos: return DecimalCos;
        case FormulaFunction::kTan: return DecimalTan;
        case FormulaFunction::kAsin: return DecimalAsin;
        case FormulaFunction::kAcos: return DecimalAcos;
        case FormulaFunction::kAtan: return DecimalAtan;
        case FormulaFunction::kLog10: return DecimalLog10;
        case FormulaFunction::kLn: return DecimalLn;
        case FormulaFunction::kSinh: return DecimalSinh;
        case FormulaFunction::kCosh: return DecimalCosh;
        case FormulaFunction::kTanh: return DecimalTanh;
        case FormulaFunction::kExp: return DecimalExp;
        case FormulaFunction::kCeil: return DecimalCeil;
        case FormulaFunction::kFloor: return DecimalFloor;
        case FormulaFunction::kAbs: return DecimalAbs;
        default: return nullptr;  // no name, or a name without a function: the value itself
    }
}

// Functions whose value keeps every digit of the argument's.
bool KeepsEveryDigit(FormulaFunction function) {
    return function == FormulaFunction::kCeil || function == FormulaFunction::kFloor || function == FormulaFunction::kAbs;
}

}  // namespace

bool ApplyFunction(FormulaErrorState& state, FormulaText& formula, FormulaValue& out, ErrorInterval& error,
                   std::string_view coefficient, int position, std::string_view group, std::string_view name,
                   const PrecisionNote& note) {
    if (!EvaluateGroup(state, formula, out, error, group, note)) return false;
    const FormulaFunction function = FunctionNamed(name);
    if (const int code = DomainError(function, out.View()); code != 0) {
        ReportFormulaError(state, formula, formula.View(), position, code);
        return false;
    }
    if (const TextFunction apply = TextFunctionFor(function)) {
        const FormulaValue argument = out;
        apply(out.text, sizeof out.text, argument.View());
        const ErrorInterval carried =
            FunctionError(function, argument.View(), error, out.View(), PrecisionNote::Unit());
        error = KeepsEveryDigit(function) ? carried
                                          : WithCut(carried, PrecisionNote::ValueCut(out.View()));
    }
    if (!coefficient.empty()) {
        const ErrorInterval coefficientError = note.OfNumber(formula, coefficient);
        const FormulaValue factor = out;
        DecimalMul(out.text, sizeof out.text, coefficient, factor.View());
        error = WithCut(ProductError(coefficient, coefficientError, factor.View(), error),
                    PrecisionNote::ProductCut(coefficient, factor.View(), out.View()));
    }
    if (out.text[0] == 'E') {
        ReportFormulaError(state, formula, {}, 0, kValueTooLarge);
        return false;
    }
    return true;
}

}  // namespace nubra
