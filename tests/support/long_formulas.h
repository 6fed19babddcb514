// Long formulas for the tests and the benchmark of the formula calculator at its largest
// digit settings: sums of terms, each term a formula of its own, so that a test can check
// the whole against the sum of its terms' values.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace nubra::test {

inline std::string Joined(const std::vector<std::string>& terms) {
    std::string formula;
    for (const std::string& term : terms) formula += (formula.empty() ? "" : "+") + term;
    return formula;
}

inline std::string Fraction(int i) { return "0." + std::to_string(i); }

// The kind of term that first showed the fault: three functions, each value ~107 characters.
inline std::vector<std::string> ThreeFunctionTerms(int count) {
    std::vector<std::string> terms;
    for (int i = 1; i <= count; ++i) {
        const std::string x = Fraction(i);
        terms.push_back("atan(" + x + ")*asin(" + x + ")*exp(1.5)");
    }
    return terms;
}

// One function a term, seven functions in turn: 500 of them take 4533 characters.
inline std::vector<std::string> SingleFunctionTerms(int count) {
    static const char* const kNames[] = {"sin", "cos", "atan", "ln", "sqrt", "log", "tanh"};
    std::vector<std::string> terms;
    for (int i = 1; i <= count; ++i) {
        terms.push_back(std::string(kNames[i % std::size(kNames)]) + "(" + std::to_string(i) + ")");
    }
    return terms;
}

// Groups of numbers only: "(n/7)" stands for 5 characters and comes back with 107 at the
// largest settings. The last numerator is widened so that the joined formula is `length` long.
inline std::vector<std::string> QuotientTerms(std::size_t length) {
    std::vector<std::string> terms;
    std::size_t used = 0;
    for (int i = 1; used + 12 <= length; ++i) {
        terms.push_back("(" + std::to_string(i % 9 + 1) + "/7)");
        used += terms.back().size() + 1;
    }
    terms.push_back("(" + std::string(length - used - 4, '1') + "/7)");
    return terms;
}

// Groups within groups, each term four levels deep.
inline std::vector<std::string> NestedTerms(int count) {
    std::vector<std::string> terms;
    for (int i = 1; i <= count; ++i) {
        const std::string x = Fraction(i);
        terms.push_back("((sin(" + x + ")+cos(" + x + "))*(atan(" + x + ")-exp(" + x + ")/(sqrt(" + x + ")+1)))");
    }
    return terms;
}

}  // namespace nubra::test
