#include "travel_lesson.h"

#include "numbers.h"
#include "paced_wait.h"
#include "travel_graph_drawing.h"
#include "wait_depth.h"

#include <algorithm>
#include <utility>

namespace lessons::travel {

namespace {

constexpr double gamenLeft = 408; // in the window: where a window guide meets gamen
constexpr double timeAxisY = 440;

// The wait for 次 sleeps in its pump until an event arrives, waking at least this often.
constexpr std::int64_t idlePumpMilliseconds = 1000;

void write(BoxText& box, const QString& text) {
    box.text = text;
    ++box.writes;
}

} // namespace

void TravelLesson::notify() {
    if (changed) changed();
}

void TravelLesson::load(PictureSurface& gamen) {
    write(display.minutes, QStringLiteral("0"));
    resetScreen(gamen);
}

void TravelLesson::resetScreen(PictureSurface& gamen) {
    drawTravelFrame(gamen);
    variables.nextRequested = 1;
    const TravelShown parked;
    display.tugiheEnabled = false;
    display.train = parked.train;
    display.bicycle = parked.bicycle;
    for (auto [label, place] : {std::pair{&display.timeLabel, &parked.timeLabel},
                                {&display.distanceLabel, &parked.distanceLabel},
                                {&display.secondDistanceLabel, &parked.secondDistanceLabel}}) {
        label->left = place->left;
        label->top = place->top;
    }
    display.timeGuide = parked.timeGuide;
    notify();
}

void TravelLesson::drawTravelFrame(PictureSurface& gamen) {
    segmentsDrawn.clear();
    drawGraphFrame(gamen);
}

void TravelLesson::showInitialScreen(PictureSurface& gamen) {
    // A run paused inside this press ends when the press returns to it, and a run asked for
    // in the same wait is not played.
    ++runGeneration;
    requestedRun.reset();
    resetScreen(gamen);
}

void TravelLesson::requestNext() {
    if (!display.tugiheEnabled) return;
    variables.nextRequested = 1;
    display.tugiheEnabled = false;
    notify();
}

// One minute: the markers move, the graph grows by a segment per vehicle, and the guides and
// value labels follow as the check boxes ask.

void TravelLesson::moveVehicle(VehicleShown& vehicle, double markerLeft, const Placement& p,
                               GraphPoint& last, double offset, PictureSurface& gamen) {
    vehicle.markerTop = toSingle(p.markerTop);
    const GraphPoint point{toSingle(p.x), toSingle(p.y)};
    if (boxes.sen) {
        segmentsDrawn.push_back({last, point});
        drawGraphSegment(gamen, segmentsDrawn.back());
    }
    // The next segment starts here even when this one was not drawn.
    last = point;
    if (boxes.iti) {
        const double guideY = toSingle(p.y + 49);
        vehicle.windowGuide = {toSingle(markerLeft + offset), guideY, gamenLeft, guideY};
        vehicle.graphGuide = {0, point.y, point.x, point.y};
    }
}

void TravelLesson::placeDistanceLabel(LabelBox& label, const Placement& p) {
    if (!boxes.atai2) return;
    write(label.text, p.distanceText);
    // The label covers the distance axis' scale texts at the height of the point.
    label.left = 0;
    label.top = roundToInt32(toSingle(p.y - 15));
}

void TravelLesson::placeTimeLabel(int t) {
    if (!boxes.atai) return;
    write(display.timeLabel.text, numberText(t));
    display.timeLabel.left = 45 + 5 * t;
    display.timeLabel.top = 444;
}

void TravelLesson::placeTimeGuide(int t, double top) {
    if (!boxes.jikan) return;
    const double x = toSingle(minuteX(t));
    display.timeGuide = {x, toSingle(top), x, timeAxisY};
}

void TravelLesson::stepMinute(TravelRun& run, int t, PictureSurface& gamen) {
    write(display.minutes, numberText(t));
    switch (run.vehicles) {
    case Vehicles::Train: {
        const Placement train = trainPlacement(t);
        moveVehicle(display.train, trainMarkerLeft, train, run.trainLast, run.trainOffset, gamen);
        placeTimeGuide(t, train.y);
        placeTimeLabel(t);
        placeDistanceLabel(display.distanceLabel, train);
        break;
    }
    case Vehicles::Bicycle: {
        const Placement bicycle = bicyclePlacement(t);
        moveVehicle(display.bicycle, bicycleMarkerLeft, bicycle, run.bicycleLast, run.bicycleOffset,
                    gamen);
        placeTimeGuide(t, bicycle.y);
        placeTimeLabel(t);
        placeDistanceLabel(display.distanceLabel, bicycle);
        break;
    }
    case Vehicles::Both: {
        const Placement train = trainPlacement(t);
        const Placement bicycle = bicyclePlacement(t);
        moveVehicle(display.train, trainMarkerLeft, train, run.trainLast, run.trainOffset, gamen);
        placeTimeLabel(t);
        placeDistanceLabel(display.distanceLabel, train);
        moveVehicle(display.bicycle, bicycleMarkerLeft, bicycle, run.bicycleLast, run.bicycleOffset,
                    gamen);
        placeTimeLabel(t);
        placeDistanceLabel(display.secondDistanceLabel, bicycle);
        // The time guide reaches up to the higher of the two points.
        placeTimeGuide(t, std::min(bicycle.y, train.y));
        break;
    }
    }
    notify();
}

// The six runs: the minutes 0 to 60, each followed by a pause and, in manual runs, by a wait
// for 次.

std::int32_t TravelLesson::pauseMilliseconds() const {
    return typedWait(pauseText);
}

void TravelLesson::requestRun(const TravelRun& run, PictureSurface& gamen) {
    requestedRun = run;
    // The run under way, if any, sees this when its wait returns to it, and ends.
    ++runGeneration;
    if (playingRuns) return;
    playingRuns = true;
    while (requestedRun) {
        TravelRun next = *std::exchange(requestedRun, std::nullopt);
        runTravel(next, gamen);
    }
    playingRuns = false;
}

void TravelLesson::runTravel(TravelRun& run, PictureSurface& gamen) {
    const std::uint64_t generation = ++runGeneration;
    resetScreen(gamen);
    run.trainLast = trainStart;
    run.bicycleLast = bicycleStart;
    for (int t = 0; t <= lastMinute; ++t) {
        variables.minute = std::int16_t(t);
        stepMinute(run, variables.minute, gamen);
        // A reset or another run pressed during the pause takes the screen over at once.
        auto replaced = [&] { return generation != runGeneration; };
        waitPaced(pauseMilliseconds(), *clock, replaced);
        if (replaced()) return;
        if (run.manual && !waitForNext(generation)) return;
    }
}

bool TravelLesson::waitForNext(std::uint64_t generation) {
    if (variables.minute == lastMinute) {
        display.tugiheEnabled = false;
        notify();
        return true;
    }
    display.tugiheEnabled = true;
    notify();
    const WaitDepth depth(*clock);
    // resetScreen leaves nextRequested at 1, so minute 0 goes on to minute 1 after one pump.
    do {
        clock->pump(clock->milliseconds() + idlePumpMilliseconds);
        if (generation != runGeneration) return false;
    } while (variables.nextRequested == 0);
    variables.nextRequested = 0;
    return true;
}

} // namespace lessons::travel
