// The keypad images' object names, by the operation code each image carries.
#pragma once

#include <string_view>

namespace nubra {

// "btPlus", "bt7", …; empty for a code without a keypad image.
std::string_view KeypadImageName(int code);

}  // namespace nubra
