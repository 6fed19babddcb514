// The Qt edge of the text layer: what the system keeps as Shift-JIS reaches a QString, and
// typed input comes back, through the one codec of sjis_codec.h and its "?" rule. A narrow
// literal is Shift-JIS, so it goes to Qt through SjisToQString, never QString("…").
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/sjis_codec.h"

namespace nubra {

QString SjisToQString(std::string_view sjis);
std::string QStringToSjis(const QString& text);
// The same, telling how many characters had no Shift-JIS form (input checks use this).
ConvertedText QStringToSjisChecked(const QString& text);

}  // namespace nubra
