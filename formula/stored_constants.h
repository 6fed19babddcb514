// The constants the elementary functions start from, stored rather than computed so that a
// function never pays for them: one integer digit and 500 decimals each, rounded in the
// 500th decimal. A constant is always handed out cut to the precision asked for.
#pragma once

#include <cstddef>

#include "formula/wide_number.h"

namespace nubra {

enum class PiMultiple { kPi = 0, kTwoPi = 2, kHalfPi = -2 };

// Cut to the current fraction digit limit (truncation). PiText takes the selector 0, 2 or
// -2; any other selector gives "0".
void PiText(char* out, std::size_t capacity, int which);
void Sqrt2Text(char* out, std::size_t capacity);
void Ln2Text(char* out, std::size_t capacity);

}  // namespace nubra

namespace nubra::wide {

// The constants as working numbers of `limbs` significant limbs (at most what the stored
// digits give), marked inexact.
Wide Pi(int limbs);
Wide HalfPi(int limbs);
Wide TwoPi(int limbs);
Wide Sqrt2(int limbs);
Wide Ln2(int limbs);
Wide Ln10(int limbs);

}  // namespace nubra::wide
