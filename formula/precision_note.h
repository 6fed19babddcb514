// How far each value of an evaluation at the module limits may lie from the true value.
//
// A step that may drop digits (a function's value, a quotient, a product or a power with more
// fraction digits than the limit keeps, a number written with more) adds its cut; a later step
// carries the errors of its operands forward, magnified as the step magnifies them (pi x
// 1234567 moves the cut of pi seven places up). Values the evaluation writes back into the
// formula keep their error here, by their place in the working text, until a later step
// reads them. The answer's error then tells whether its shown digits are proven
// (answer_refinement.h).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "formula/error_interval.h"
#include "formula/formula_text.h"

namespace nubra {

class PrecisionNote {
public:
    // One unit of the last fraction digit the module limits keep.
    static double Unit();

    // The error of a number token of the working text `text` (a view into it): that of the
    // value written there, else the cut of the number as written.
    ErrorInterval OfNumber(const FormulaText& text, std::string_view token) const;
    // `length` characters of a value with `error` replaced `removed` characters at `start`.
    void Wrote(std::size_t start, std::size_t removed, std::size_t length,
               const ErrorInterval& error);

    // The cuts of the steps: a number as written, a x b = product, a^b = power,
    // dividend / divisor = quotient, a function's value.
    static ErrorInterval WrittenCut(std::string_view number);
    static ErrorInterval ProductCut(std::string_view a, std::string_view b,
                                    std::string_view product);
    static ErrorInterval PowerCut(std::string_view a, std::string_view b, std::string_view power);
    static ErrorInterval QuotientCut(std::string_view quotient, std::string_view dividend,
                                     std::string_view divisor);
    static ErrorInterval ValueCut(std::string_view value);

    void SetAnswer(const ErrorInterval& error) { m_answer = error; }
    const ErrorInterval& Answer() const { return m_answer; }

private:
    struct Written {
        std::size_t start;
        ErrorInterval error;
    };
    std::vector<Written> m_written;  // in the order of their places in the text
    ErrorInterval m_answer;
};

}  // namespace nubra
