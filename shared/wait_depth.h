#pragma once

namespace lessons {

class EventClock;

/// Counts the waits under way that pump window events, nested in one another: one while an
/// animation waits, more only when a handler that runs inside a wait waits in its turn. Each
/// wait holds one WaitDepth for as long as it lasts, with the clock it counts its time on.
class WaitDepth {
public:
    explicit WaitDepth(EventClock& clock);
    ~WaitDepth();
    WaitDepth(const WaitDepth&) = delete;
    WaitDepth& operator=(const WaitDepth&) = delete;

    /// The number of waits under way on the event thread.
    static int current();
    /// The clock of the innermost wait under way; null when none is.
    static EventClock* clock();

private:
    EventClock* outer;
};

} // namespace lessons
