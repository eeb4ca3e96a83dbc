/*
 * Decides for each update request whether the window paints now or later. admits compares the time
 * since the last frame with the screen's interval; a refused request is remembered in held, and
 * arm has the wait's clock send it again once due. A press, or the end of the waits, does not wait
 * for that timer: the held request is posted to the event loop instead.
 */
#include "frame_pacer.h"

#include "event_clock.h"
#include "wait_depth.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace lessons {

namespace {

// Every window lives on the one event thread.
std::vector<FramePacer*> pacers;

bool isPress(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

} // namespace

FramePacer::FramePacer(QWidget& shown) : window(shown) {
    pacers.push_back(this);
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

FramePacer::~FramePacer() {
    std::erase(pacers, this);
}

double FramePacer::frameInterval() const {
    const QScreen* screen = window.screen();
    const double rate = screen ? screen->refreshRate() : 0;
    // A missing screen or a rate below 1 counts as 60 Hz, so the division never meets zero; 60 Hz
    // gives about 16.67 ms.
    return 1000 / (rate >= 1 ? rate : 60);
}

bool FramePacer::admits() {
    EventClock* clock = WaitDepth::clock();
    if (resending || pressed || !clock) {
        pressed = false;
        held = false;
        frameClock = clock;
        if (clock) lastFrame = clock->milliseconds();
        return true;
    }
    const std::int64_t now = clock->milliseconds();
    // lastFrame counts only against the clock it was read from; under a different clock the paint
    // is admitted and measuring starts afresh.
    if (clock == frameClock && double(now - lastFrame) < frameInterval()) {
        held = true;
        arm();
        return false;
    }
    held = false;
    frameClock = clock;
    lastFrame = now;
    return true;
}

void FramePacer::arm() {
    if (armed || !frameClock) return;
    armed = true;
    // Rounded up so that the due time is not short of the interval: at 60 Hz, 17 ms after
    // lastFrame.
    const auto due = lastFrame + std::int64_t(std::ceil(frameInterval()));
    frameClock->wakeAt(due, this, [this] {
        armed = false;
        if (!held) return;
        // Shown in between, by a press: the frame held since waits for an interval of its own.
        if (double(frameClock->milliseconds() - lastFrame) < frameInterval()) {
            arm();
            return;
        }
        sendHeldFrame();
    });
}

void FramePacer::sendHeldFrame() {
    held = false;
    // sendEvent delivers before it returns, so the flag covers just this request, which admits
    // then lets through unmeasured.
    resending = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
    resending = false;
}

void FramePacer::postHeldFrame() {
    if (!held) return;
    held = false;
    // Admitted when it comes: no wait is under way then, or its interval is measured afresh.
    QCoreApplication::postEvent(&window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void FramePacer::waitsEnded() {
    for (FramePacer* pacer : pacers)
        pacer->postHeldFrame();
}

bool FramePacer::eventFilter(QObject*, QEvent* event) {
    if (isPress(event->type())) {
        pressed = true;
        postHeldFrame();
    }
    // The press is only observed; false lets it go on to its receiver.
    return false;
}

} // namespace lessons
