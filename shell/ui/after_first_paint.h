// Work the calculator's first paint does not need, run right after it: once the window has been
// exposed (which paints it) and the event loop is back.
#pragma once

#include <functional>

class QWidget;

namespace nubra {

// Runs task once after window's first exposure from now on; at once when window is already
// shown and exposed, or has no native window to wait for.
void RunAfterFirstPaint(QWidget& window, std::function<void()> task);

}  // namespace nubra
