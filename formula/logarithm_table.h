// The logarithms of (d + n)/d for three steps d = 16, 256 and 4096, stored rather than
// computed: an argument in [sqrt(2)/2, sqrt(2)) is divided by the nearest (d + n)/d of each
// step in turn (a multiplication and a division by small integers), which leaves it within
// 1/8000 of 1, where the series needs few terms.
#pragma once

#include <cstdint>

#include "formula/wide_number.h"

namespace nubra::wide {

struct LogarithmStep {
    std::uint32_t denominator;
    int lowest;   // the range of n the step can meet (n = 0 takes no division)
    int highest;
};

// After the first step |y - 1| <= 1/22, after the second <= 1/488: each range covers the
// nearest n with a margin.
inline constexpr LogarithmStep kLogarithmSteps[] = {{16, -5, 7}, {256, -12, 12}, {4096, -9, 9}};
inline constexpr int kLogarithmStepCount = 3;

// ln((d + n)/d) for the step given, n within its range, cut to `limbs` limbs and marked
// inexact.
Wide StepLogarithm(int step, int n, int limbs);

}  // namespace nubra::wide
