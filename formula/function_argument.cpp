#include "formula/function_argument.h"

#include "decimal/decimal.h"

namespace nubra::wide {

bool ReadArgument(std::string_view text, Wide& out) {
    if (IntegerDigitCount(text) - (!text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0) >
        2 * CurrentDecimalLimits().integerHalfWidth) {
        // Leading zeros of a number as written do not count.
        char canonical[kDecimalTextCapacity];
        CanonicalNumber(canonical, sizeof canonical, text);
        if (canonical[0] == 'E') return false;
    }
    return FromText(out, text);
}

}  // namespace nubra::wide
