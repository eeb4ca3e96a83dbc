// The six runs: the minutes 0 to 60, each followed by a pause and, in manual runs, by a wait
// for 次.
#include "numbers.h"
#include "paced_wait.h"
#include "travel_window.h"
#include "wait_depth.h"

#include <utility>

namespace lessons::travel {

namespace {

// The wait for 次 sleeps in its pump until an event arrives, waking at least this often.
constexpr std::int64_t idlePumpMilliseconds = 1000;

} // namespace

std::int32_t TravelWindow::pauseMilliseconds() const {
    return lessons::roundToInt32(lessons::leadingNumber(Combo1->text()));
}

void TravelWindow::requestRun(const TravelRun& run) {
    requestedRun = run;
    // The run under way, if any, sees this when its wait returns to it, and ends.
    ++runGeneration;
    if (playingRuns) return;
    playingRuns = true;
    while (requestedRun) {
        TravelRun next = *std::exchange(requestedRun, std::nullopt);
        runTravel(next);
    }
    playingRuns = false;
}

void TravelWindow::runTravel(TravelRun& run) {
    const std::uint64_t generation = ++runGeneration;
    resetScreen();
    run.trainLast = trainStart;
    run.bicycleLast = bicycleStart;
    for (int t = 0; t <= lastMinute; ++t) {
        minute = std::int16_t(t);
        stepMinute(run, minute);
        // A reset or another run pressed during the pause takes the screen over at once.
        auto replaced = [&] { return generation != runGeneration; };
        lessons::waitPaced(pauseMilliseconds(), *clock, replaced);
        if (replaced()) return;
        if (run.manual && !waitForNext(generation)) return;
    }
}

bool TravelWindow::waitForNext(std::uint64_t generation) {
    if (minute == lastMinute) {
        tugihe->setEnabled(false);
        return true;
    }
    tugihe->setEnabled(true);
    const lessons::WaitDepth depth;
    // resetScreen leaves nextRequested at 1, so minute 0 goes on to minute 1 after one pump.
    do {
        clock->pump(clock->milliseconds() + idlePumpMilliseconds);
        if (generation != runGeneration) return false;
    } while (nextRequested == 0);
    nextRequested = 0;
    return true;
}

} // namespace lessons::travel
