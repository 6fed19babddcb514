// Comparing an answer with a stored reference value: the reference cut to the fraction digits
// the answer shows, and the answer without the trailing zeros the cut may leave.
#pragma once

#include <string>

namespace nubra {

// The reference cut after `fraction` decimals, without trailing fraction zeros.
inline std::string Truncated(std::string value, int fraction) {
    const std::size_t point = value.find('.');
    value.resize(point + 1 + static_cast<std::size_t>(fraction));
    while (value.back() == '0') value.pop_back();
    if (value.back() == '.') value.pop_back();
    if (value == "-0") value = "0";
    return value;
}

inline std::string WithoutTrailingZeros(std::string answer) {
    if (answer.find('.') == std::string::npos) return answer;
    while (answer.back() == '0') answer.pop_back();
    if (answer.back() == '.') answer.pop_back();
    return answer;
}

}  // namespace nubra
