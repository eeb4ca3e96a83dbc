#include "paint_watch.h"

#include "form_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace lessons::bench {

PaintWatch::PaintWatch(QWidget& window) {
    window.installEventFilter(this);
    for (QWidget* widget : window.findChildren<QWidget*>())
        widget->installEventFilter(this);
    // Only wakes up the wait for a paint that never comes.
    deadline.setSingleShot(true);
    deadline.setInterval(1000);
    if (!window.isVisible())
        paintAfter([&] { window.show(); });
    else
        paintAfter([&] { window.update(); });
    // What a lesson prepares a moment after it is shown, the font sizes it then loads in
    // turns of the event loop, and the window painted again after it, are done before
    // anything is timed, as they are long before a person first acts.
    if (auto* lesson = dynamic_cast<FormWindow*>(&window)) {
        lesson->prepareLargeSizes();
        while (!lesson->largeSizesPrepared())
            QCoreApplication::processEvents();
        paintAfter([&] { window.update(); });
    }
}

bool PaintWatch::paintAfter(const std::function<void()>& action) {
    const int before = painted;
    action();
    // A paint that the action asked for with update() comes with the next event handling;
    // one that waits for the window's next frame comes later.
    QCoreApplication::processEvents();
    if (painted == before) {
        deadline.start();
        while (painted == before && deadline.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        deadline.stop();
    }
    // What that paint or the handler asked for besides.
    for (int seen = -1; seen != painted;) {
        seen = painted;
        QCoreApplication::processEvents();
    }
    return painted != before;
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) ++painted;
    return QObject::eventFilter(watched, event);
}

} // namespace lessons::bench
