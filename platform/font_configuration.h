// The desktop's font configuration (every fonts.conf file and the font caches), read once per
// process. The first text the toolkit measures reads it otherwise, on the window's thread.
#pragma once

namespace nubra {

// Reads the configuration unless it has been read already; safe to call from any thread, but
// it must finish before the toolkit's first font is asked for.
void LoadFontConfiguration();

}  // namespace nubra
