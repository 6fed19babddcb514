/*
 * Runs a task at once or hangs a one-shot event filter on the native window. The window owns the
 * filter, so if it is destroyed first, the task never runs.
 */
#include "shell/ui/after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace nubra {
namespace {

// Watches the native window for its exposure; the task is queued behind the paint it causes.
class AfterFirstExposure : public QObject {
public:
    AfterFirstExposure(QWindow& window, std::function<void()> task)
        : QObject(&window), m_task(std::move(task)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window->isExposed()) {
            // Removed before the task is queued, so a second exposure cannot queue it again.
            window->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_task();
                deleteLater();
            });
        }
        // The event is only observed; the window still has to receive it in order to paint.
        return false;
    }

private:
    std::function<void()> m_task;
};

}  // namespace

void RunAfterFirstPaint(QWidget& window, std::function<void()> task) {
    QWindow* native = window.windowHandle();
    if (native == nullptr || (window.isVisible() && native->isExposed())) {
        task();
        return;
    }
    new AfterFirstExposure(*native, std::move(task));
}

}  // namespace nubra
