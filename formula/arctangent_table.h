// The arctangents of k/32 and of k/2048 for k = 1 .. 32, stored rather than computed: an
// argument up to 1 is reduced by the nearest k/32, the rest (at most 1/64) by the nearest
// k/2048, and the series only sums what is left (at most 1/4096).
#pragma once

#include "formula/wide_number.h"

namespace nubra::wide {

inline constexpr int kArctangentSteps = 32;
inline constexpr std::uint32_t kCoarseDenominator = 32;
inline constexpr std::uint32_t kFineDenominator = 2048;

// atan(k/32) and atan(k/2048), k in 1 .. 32, cut to `limbs` limbs and marked inexact.
Wide CoarseArctangent(int k, int limbs);
Wide FineArctangent(int k, int limbs);

}  // namespace nubra::wide
