/*
 * Turns typed text into milliseconds, and pumps a clock's events until a capped time passes or the
 * caller's check holds.
 */
#include "paced_wait.h"

#include "numbers.h"
#include "wait_depth.h"

#include <algorithm>

namespace lessons {

std::int32_t typedWait(const QString& text, int factor) {
    return roundToInt32(leadingNumber(text) * factor);
}

void waitPaced(std::int32_t ms, EventClock& clock, const std::function<bool()>& over) {
    const WaitDepth depth(clock);
    const std::int64_t length = std::min(ms, longestPacedWait);
    const std::int64_t start = clock.milliseconds();
    std::int64_t latest = start;
    while (latest - start < length) {
        // Read before pumping, so at length 100 a reading of 90 brings another pass even if
        // pumping lasts until 105.
        latest = clock.milliseconds();
        clock.pump(start + length);
        if (over && over()) return;
    }
}

} // namespace lessons
