#pragma once

#include "event_clock.h"

#include <cstdint>

namespace lessons {

/// Lets ms milliseconds pass while the window keeps handling its events: each pass reads the
/// counter once and then pumps once, and the wait ends after the pump that follows the first
/// reading at or past ms. A wait of 0 or less returns at once without pumping.
void waitPaced(std::int32_t ms, EventClock& clock = systemEventClock());

} // namespace lessons
