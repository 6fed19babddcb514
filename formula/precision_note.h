// Whether an evaluation at the module limits can show a wrong digit.
//
// A step that may drop digits (a function's value, a quotient, a product or a power with more
// fraction digits than the limit keeps, a number written with more) is harmless when its value
// is the answer: that value is the true value truncated, and so is the answer cut from it.
// Only a later step that works on such a value can carry the dropped part into the shown
// digits (pi x 1234567 multiplies the error of the cut pi), so the evaluation notes when that
// happens and the calculation is then repeated with more fraction digits.
#pragma once

#include <string_view>

namespace nubra {

class PrecisionNote {
public:
    // True once a step has worked on values after one of them may have lost digits.
    bool CutCarried() const { return m_cutCarried; }

    // A step that works on the values reached so far.
    void Step() { m_cutCarried = m_cutCarried || m_cut; }
    // A value that may have lost digits (a function's value).
    void Cut() { m_cut = true; }
    // A number as written: its fraction digits beyond the limit are dropped when it is used.
    void Written(std::string_view number);
    // a x b, cut to the fraction limit.
    void Product(std::string_view a, std::string_view b);
    // a^b: exact only for a non-negative integer exponent whose power fits the fraction limit.
    void Power(std::string_view a, std::string_view b);
    // quotient = dividend / divisor truncated: exact when it multiplies back to the dividend.
    void Quotient(std::string_view quotient, std::string_view dividend, std::string_view divisor);

private:
    bool m_cut = false;
    bool m_cutCarried = false;
};

}  // namespace nubra
