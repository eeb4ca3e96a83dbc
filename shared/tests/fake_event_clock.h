#pragma once

#include "event_clock.h"

#include <QPointer>
#include <functional>
#include <vector>

namespace lessons {

/// A clock for tests: time moves only when the test says so, and every pump runs the real
/// pending events, then an optional action of the test, then advances the time by a step.
class FakeEventClock : public EventClock {
public:
    std::int64_t milliseconds() override;
    void pump(std::int64_t deadline) override;
    /// The action runs at the end of the first pump that brings the time to or past time.
    void wakeAt(std::int64_t time, QObject* context, std::function<void()> action) override;

    std::int64_t now = 0;
    /// Milliseconds that pass during each pump.
    std::int64_t stepPerPump = 1;
    /// Called inside each pump with the number of the pump (from 1), as a user's click would.
    std::function<void(int pumpNumber)> duringPump;

    int readings = 0;
    int pumps = 0;
    /// The deadline and the time of every pump.
    std::vector<std::int64_t> deadlines;
    std::vector<std::int64_t> times;

    /// The lengths of the waits that pumped, in order: a wait is a run of pumps with one
    /// deadline, and it began at the time of its first pump.
    std::vector<std::int64_t> waits() const;

private:
    struct Wake {
        std::int64_t time;
        QPointer<QObject> context;
        std::function<void()> action;
    };
    std::vector<Wake> wakes;
};

} // namespace lessons
