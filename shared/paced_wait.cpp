#include "paced_wait.h"

namespace lessons {

void waitPaced(std::int32_t ms, EventClock& clock) {
    const std::int64_t start = clock.milliseconds();
    std::int64_t latest = start;
    while (latest - start < ms) {
        latest = clock.milliseconds();
        clock.pump(start + ms);
    }
}

} // namespace lessons
