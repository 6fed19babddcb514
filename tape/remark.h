// Renewing the verification marks after a recalculation: the recalculated calculation is
// compared with the finished calculation before it, and the calculation after it with the
// recalculated one.
#pragma once

#include "tape/tape.h"

namespace nubra {

// Marks the calculation that begins at `start` against the finished calculation before it:
// each compared line becomes kKindMatched when it equals its place in that calculation, else
// kKindPlain. Setting lines keep their kind on both sides and the walk never leaves the
// calculation. Returns the first line of the next calculation whose marks depend on this one,
// or -1 when a clear or an error line ends that chain. The check's state is not touched.
int RemarkFrom(Tape& tape, int start);

// RemarkFrom(start), then once more from its answer when there is one.
void RemarkAfterRecalculation(Tape& tape, int start);

}  // namespace nubra
