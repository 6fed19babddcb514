#include "platform/number_text.h"

#include <algorithm>

namespace nubra {

bool IsNumberText(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigitOrPoint) &&
           std::count(text.begin(), text.end(), '.') <= 1;
}

std::string StripLeadingZeros(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size()));
    if (text.empty()) return "0";
    std::string result = negative ? "-" : "";
    if (text.front() == '.') result += '0';
    result.append(text);
    return result;
}

std::string StripTrailingFractionZeros(std::string_view text) {
    if (text.find('.') == std::string_view::npos) return std::string(text);
    text.remove_suffix(text.size() - (text.find_last_not_of('0') + 1));
    if (!text.empty() && text.back() == '.') text.remove_suffix(1);
    if (text == "-0") return "0";  // "-0.0" is zero, as "-000" is
    return std::string(text);
}

std::string IntegerText(long long value) { return std::to_string(value); }

int ClampSum(int a, int b, int lower, int upper) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::max<long long>(lower, std::min<long long>(upper, sum)));
}

int OperatorCodeOf(std::string_view symbol) {
    struct Entry {
        std::string_view symbol;
        int code;
    };
    // Narrow literals are compiled as Shift-JIS, the form tape texts carry.
    static constexpr Entry kOperators[] = {
        {"＋", 17}, {"－", 18}, {"×", 19}, {"÷", 20}, {"＝", 99}, {"％", 1},
    };
    for (const Entry& entry : kOperators) {
        if (entry.symbol == symbol) return entry.code;
    }
    return 0;
}

}  // namespace nubra
