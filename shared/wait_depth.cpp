#include "wait_depth.h"

namespace lessons {

namespace {

// Every wait runs on the window's one event thread.
int waitsUnderWay = 0;

} // namespace

WaitDepth::WaitDepth() {
    ++waitsUnderWay;
}

WaitDepth::~WaitDepth() {
    --waitsUnderWay;
}

int WaitDepth::current() {
    return waitsUnderWay;
}

} // namespace lessons
