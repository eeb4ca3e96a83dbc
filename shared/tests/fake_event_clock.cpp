/*
 * Keeps a time that the test controls, logs each pump, and runs wakes once their time has come;
 * the log later yields the lengths of the waits.
 */
#include "fake_event_clock.h"

#include <QCoreApplication>

namespace lessons {

std::int64_t FakeEventClock::milliseconds() {
    ++readings;
    return now;
}

void FakeEventClock::pump(std::int64_t deadline) {
    ++pumps;
    deadlines.push_back(deadline);
    times.push_back(now);
    QCoreApplication::processEvents();
    if (duringPump) duringPump(pumps);
    now += stepPerPump;
    std::vector<Wake> due, later;
    for (Wake& wake : wakes)
        (wake.time <= now ? due : later).push_back(std::move(wake));
    // The list is replaced before any action runs, so an action may call wakeAt; its wake is kept
    // for a later pump.
    wakes = std::move(later);
    for (Wake& wake : due)
        if (wake.context) wake.action();
}

void FakeEventClock::wakeAt(std::int64_t time, QObject* context, std::function<void()> action) {
    wakes.push_back({time, context, std::move(action)});
}

} // namespace lessons

namespace lessons {

// Deadlines 10, 10, 30 pumped at times 0, 5, 12 give waits of 10 and 18.
std::vector<std::int64_t> FakeEventClock::waits() const {
    std::vector<std::int64_t> result;
    for (std::size_t i = 0; i < deadlines.size(); ++i) {
        // A later wait starts after the deadline of the one before, so deadlines never repeat.
        if (i == 0 || deadlines[i] != deadlines[i - 1]) result.push_back(deadlines[i] - times[i]);
    }
    return result;
}

} // namespace lessons
