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
    QCoreApplication::processEvents();
    if (duringPump) duringPump(pumps);
    now += stepPerPump;
}

} // namespace lessons
