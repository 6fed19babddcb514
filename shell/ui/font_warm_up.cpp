#include "shell/ui/font_warm_up.h"

#include <QFontMetrics>

namespace nubra {

FontWarmUp::FontWarmUp(QFont font, QString text)
    : m_thread([font = std::move(font), text = std::move(text)] { QFontMetrics(font).horizontalAdvance(text); }) {}

}  // namespace nubra
