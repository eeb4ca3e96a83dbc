#pragma once

namespace lessons {

/// Counts the waits under way that pump window events, nested in one another: one while an
/// animation waits, more only when a handler that runs inside a wait waits in its turn. Each
/// wait holds one WaitDepth for as long as it lasts.
class WaitDepth {
public:
    WaitDepth();
    ~WaitDepth();
    WaitDepth(const WaitDepth&) = delete;
    WaitDepth& operator=(const WaitDepth&) = delete;

    /// The number of waits under way on the event thread.
    static int current();
};

} // namespace lessons
