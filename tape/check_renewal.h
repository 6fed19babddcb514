// The verification check's reference after a recalculation changed the finished
// calculations: the last finished calculation on the tape becomes the reference again.
#pragma once

#include "tape/check.h"

namespace nubra {

// The reference becomes the calculation of the last total on the tape (below the
// calculation still being entered, if any); its pointer keeps the keys already entered.
// No total at all: no reference.
void RenewCheckReference(CheckState& check, const Tape& tape);

}  // namespace nubra
