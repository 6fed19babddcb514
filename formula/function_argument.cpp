#include "formula/function_argument.h"

#include "engine/decimal.h"

namespace nubra::wide {

bool ReadArgument(std::string_view text, Wide& out) {
    char canonical[kDecimalTextCapacity];
    CanonicalNumber(canonical, sizeof canonical, text);
    if (canonical[0] == 'E') return false;
    return FromText(out, canonical);
}

}  // namespace nubra::wide
