#include "platform/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace nubra {

// The toolkit's own first call finds this configuration current and reads nothing again.
void LoadFontConfiguration() { FcInit(); }

}  // namespace nubra
