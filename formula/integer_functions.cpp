// Sign and integer parts of a number text. These work on the digits as written and never
// round: floor and ceil move to the neighbouring integer only when a non-zero fraction digit
// is cut.
#include <algorithm>
#include <cstring>

#include "decimal/decimal.h"
#include "formula/elementary_functions.h"

namespace nubra {
namespace {

// The canonical value split at the point: the integer text (with its sign) and whether a
// non-zero fraction was cut off.
struct IntegerSplit {
    char integer[kDecimalTextCapacity];
    bool negative = false;
    bool hadFraction = false;
};

IntegerSplit SplitAtPoint(std::string_view x) {
    IntegerSplit split;
    CanonicalNumber(split.integer, sizeof split.integer, x);
    split.negative = split.integer[0] == '-';
    if (char* point = std::strchr(split.integer, '.')) {
        split.hadFraction = true;  // canonical texts keep no zero fractions
        *point = '\0';
    }
    return split;
}

// The integer part moved one unit up (+1) or down (-1).
void WriteStep(char* out, std::size_t capacity, const IntegerSplit& split, int step) {
    DecimalAdd(out, capacity, split.integer, step > 0 ? "1" : "-1", 0);
}

}  // namespace

void DecimalNegate(char* out, std::size_t capacity, std::string_view x) {
    char text[kDecimalTextCapacity];
    const std::size_t n = std::min(x.size(), sizeof text - 2);
    std::size_t t = 0;
    if (n > 0 && x[0] == '-') {
        std::memcpy(text, x.data() + 1, n - 1);
        t = n - 1;
    } else {
        text[t++] = '-';
        const std::size_t from = (n > 0 && x[0] == '+') ? 1 : 0;
        std::memcpy(text + t, x.data() + from, n - from);
        t += n - from;
    }
    text[t] = '\0';
    CanonicalNumber(out, capacity, text);
}

void DecimalAbs(char* out, std::size_t capacity, std::string_view x) {
    if (!x.empty() && (x[0] == '-' || x[0] == '+')) x.remove_prefix(1);
    CanonicalNumber(out, capacity, x);
}

void DecimalFloor(char* out, std::size_t capacity, std::string_view x) {
    const IntegerSplit split = SplitAtPoint(x);
    if (split.hadFraction && split.negative) return WriteStep(out, capacity, split, -1);
    CanonicalNumber(out, capacity, split.integer);
}

void DecimalCeil(char* out, std::size_t capacity, std::string_view x) {
    const IntegerSplit split = SplitAtPoint(x);
    if (split.hadFraction && !split.negative) return WriteStep(out, capacity, split, +1);
    CanonicalNumber(out, capacity, split.integer);
}

}  // namespace nubra
