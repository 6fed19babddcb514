// Writing a function's value as the module's number text: the true value truncated toward
// zero to the current fraction digit limit.
//
// A function computes its value at a working precision and guarantees that the error is
// below one unit of its last kept limb but one (relative to the value, or to 1 when the
// value is smaller); the bound taken here is a limb wider still. The first precision keeps a
// few digits beyond the output's below that bound, so a second computation is rare. When the
// value plus or minus that error truncates to two different texts, the true value lies close
// to a truncation boundary and the function is computed again with more limbs, up to
// kMaxWorkingLimbs; an exact value (nothing dropped on the way) is written at once.
#pragma once

#include <cstddef>

#include "formula/wide_number.h"

namespace nubra::wide {

// The most limbs a function is computed with (the stored constants reach a little further,
// for the argument reductions).
inline constexpr int kMaxWorkingLimbs = 48;
// Limbs of a value that are not guaranteed.
inline constexpr int kUnsureLimbs = 2;
// Digits beyond the output's that the first precision keeps above the error bound: a value
// needs a second computation only when these digits are all 9 or all 0.
inline constexpr int kSettlingDigits = 3;

struct OutputLimits {
    int fractionDigits;
    int maxIntegerDigits;
};

// The current module limits of the decimal operations.
OutputLimits CurrentOutputLimits();

// The first precision to try for a result of about 10^magnitudeDigits.
int StartingLimbs(int magnitudeDigits);

// Writes a final value (exact or not) truncated to the module limits; "EF" when its integer
// part is too long.
void WriteValue(char* out, std::size_t capacity, const Wide& value);

// True when value is settled at the output limits: exact, or value +- its error bound
// truncate alike.
bool IsSettled(const Wide& value, int limbs, const OutputLimits& limits);

// Computes compute(limbs) from StartingLimbs(magnitudeDigits) upwards until the value is
// settled, and writes it.
template <class Compute>
void WriteTruncated(char* out, std::size_t capacity, int magnitudeDigits, Compute compute) {
    const OutputLimits limits = CurrentOutputLimits();
    int limbs = StartingLimbs(magnitudeDigits);
    for (;;) {
        const Wide value = compute(limbs);
        if (limbs >= kMaxWorkingLimbs || IsSettled(value, limbs, limits)) {
            WriteValue(out, capacity, value);
            return;
        }
        limbs = limbs + (limbs / 2 > 4 ? limbs / 2 : 4);
        if (limbs > kMaxWorkingLimbs) limbs = kMaxWorkingLimbs;
    }
}

}  // namespace nubra::wide
