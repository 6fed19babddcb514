// The update check's own settings, beside the [StartUp] AutoUpdate switch.
#pragma once

#include "platform/data_paths.h"
#include "settings/settings_schema.h"

namespace nubra::settings {

// The update server: https:// by default; http:// only when the user sets it so. The product
// has no public server yet, so the default is a reserved placeholder name.
inline constexpr TextSetting kUpdateHost{kStartUp, "UpdateHost", kDefaultUpdateHost, {299, false}};
// The publisher's Ed25519 key (64 hexadecimal digits) a downloaded updater must be signed
// with; empty: no updater is ever started.
inline constexpr TextSetting kUpdateKey{kStartUp, "UpdateKey", "", {64, false}};

}  // namespace nubra::settings
