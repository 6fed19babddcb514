// The Japanese font names the calculator's texts ask for, mapped once at start to the IPA
// fonts of the system.
#pragma once

namespace nubra {

void InstallFontSubstitutions();

}  // namespace nubra
