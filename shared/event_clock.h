#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class QObject;
class QTimer;

namespace lessons {

/// The counter and the event pump that paced waits use. Tests put a clock of their own in
/// place of the system's, so that no test waits in real time.
class EventClock {
public:
    virtual ~EventClock() = default;
    /// Milliseconds on a monotonic 64-bit count.
    virtual std::int64_t milliseconds() = 0;
    /// Runs the pending window events once. It may sleep until the next event arrives or
    /// until deadline (in milliseconds of this clock), whichever comes first.
    virtual void pump(std::int64_t deadline) = 0;
    /// Runs action once on the event thread when this clock reaches time, in a pump or in
    /// the window's own event loop, unless context is gone by then. By default a timer of
    /// the system.
    virtual void wakeAt(std::int64_t time, QObject* context, std::function<void()> action);
};

/// The real clock: a monotonic counter, and a pump that sleeps until an event or the deadline.
class SystemEventClock : public EventClock {
public:
    SystemEventClock();
    ~SystemEventClock() override;
    std::int64_t milliseconds() override;
    void pump(std::int64_t deadline) override;

private:
    std::unique_ptr<QTimer> wakeUp;
};

EventClock& systemEventClock();

} // namespace lessons
