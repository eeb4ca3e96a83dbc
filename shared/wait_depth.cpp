#include "wait_depth.h"

#include "frame_pacer.h"

namespace lessons {

namespace {

// Every wait runs on the window's one event thread.
int waitsUnderWay = 0;
EventClock* innermostClock = nullptr;

} // namespace

WaitDepth::WaitDepth(EventClock& clock) : outer(innermostClock) {
    ++waitsUnderWay;
    innermostClock = &clock;
}

WaitDepth::~WaitDepth() {
    --waitsUnderWay;
    innermostClock = outer;
    if (waitsUnderWay == 0) FramePacer::waitsEnded();
}

int WaitDepth::current() {
    return waitsUnderWay;
}

EventClock* WaitDepth::clock() {
    return innermostClock;
}

} // namespace lessons
