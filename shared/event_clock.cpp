/*
 * Gives paced waits a millisecond count, a way to run Qt's pending events and timed actions. A
 * pump may return before its deadline, because any event ends the sleep, so a caller that must
 * wait the full time checks milliseconds() and pumps again.
 */
#include "event_clock.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <utility>

namespace lessons {

void EventClock::wakeAt(std::int64_t time, QObject* context, std::function<void()> action) {
    // A time already past gives 0: the action then runs from the event loop, not inside this call.
    const std::int64_t remaining = std::clamp<std::int64_t>(time - milliseconds(), 0, 1 << 30);
    QTimer::singleShot(int(remaining), Qt::PreciseTimer, context, std::move(action));
}

SystemEventClock::SystemEventClock() = default;
SystemEventClock::~SystemEventClock() = default;

std::int64_t SystemEventClock::milliseconds() {
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return duration_cast<std::chrono::milliseconds>(steady_clock::now() - start).count();
}

void SystemEventClock::pump(std::int64_t deadline) {
    const std::int64_t remaining = deadline - milliseconds();
    // With no time left the pump must not wait, since an empty queue would hold it past the
    // deadline.
    if (remaining <= 0 || !QCoreApplication::instance()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // A timer at the deadline is an event too, so the sleeping pump wakes up in time.
    if (!wakeUp) {
        wakeUp = std::make_unique<QTimer>();
        wakeUp->setSingleShot(true);
        wakeUp->setTimerType(Qt::PreciseTimer);
    }
    wakeUp->start(int(std::min<std::int64_t>(remaining, 1 << 30)));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Stopped, the timer cannot fire into a later event loop when another event ended the sleep.
    wakeUp->stop();
}

EventClock& systemEventClock() {
    static SystemEventClock clock;
    return clock;
}

} // namespace lessons
