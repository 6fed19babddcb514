// Narrow literals are Shift-JIS in this project; tests write UTF-8 as u8"…" and read it
// through this view.
#pragma once

#include <string_view>

namespace nubra::test {

inline std::string_view Utf8(std::u8string_view text) {
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

}  // namespace nubra::test
