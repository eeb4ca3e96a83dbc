#pragma once

#include "event_clock.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace lessons {

/// The longest a paced wait lasts, in milliseconds: a longer one asked for is taken as this,
/// so that no typed speed can hold a lesson's buttons for days.
inline constexpr std::int32_t longestPacedWait = 10000;

/// The wait a typed speed or pause asks for: the number text begins with (leadingNumber) times
/// factor, in whole milliseconds, a half going to the even neighbour, held within the signed
/// 32-bit range.
std::int32_t typedWait(const QString& text, int factor = 1);

/// Lets ms milliseconds pass, at most longestPacedWait, while the window keeps handling its
/// events: each pass reads the counter once and then pumps once, and the wait ends after the
/// pump that follows the first reading at or past ms. A wait of 0 or less returns at once
/// without pumping. The wait counts in WaitDepth while it lasts. When `over` is given, the
/// wait also ends after the first pump at whose end it holds: the run that waits has been
/// replaced and has nothing left to wait for.
void waitPaced(std::int32_t ms, EventClock& clock = systemEventClock(),
               const std::function<bool()>& over = {});

} // namespace lessons
