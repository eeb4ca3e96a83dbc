// One minute of a run: the markers move, the graph grows by a segment per vehicle, and the
// guides and value labels follow as the check boxes ask.
#include "numbers.h"
#include "travel_window.h"

#include <algorithm>

namespace lessons::travel {

namespace {

constexpr double gamenLeft = 408; // in the window: where a window guide meets gamen
constexpr double timeAxisY = 440;

} // namespace

TravelWindow::VehicleParts TravelWindow::trainParts() {
    return {*Shape1[0], *Line4[0], *Line4[1]};
}

TravelWindow::VehicleParts TravelWindow::bicycleParts() {
    return {*Shape1[1], *Line3[0], *Line3[1]};
}

void TravelWindow::moveVehicle(const VehicleParts& parts, const Placement& p, GraphPoint& last,
                               double offset) {
    parts.marker.setTop(single(p.markerTop));
    const GraphPoint point{float(p.x), float(p.y)};
    if (sen->value() == 1)
        gamen->surface.line(lessons::lineStartGiven, last.x, last.y, point.x, point.y);
    // The next segment starts here even when this one was not drawn.
    last = point;
    if (iti->value() == 1) {
        const double guideY = single(p.y + 49);
        parts.windowGuide.setEnds(single(parts.marker.left() + offset), guideY, gamenLeft, guideY);
        parts.graphGuide.setEnds(0, point.y, point.x, point.y);
    }
}

void TravelWindow::placeDistanceLabel(lessons::TextBox& label, const Placement& p) {
    if (atai2->value() != 1) return;
    label.setText(p.distanceText);
    // The label covers the distance axis' scale texts at the height of the point.
    label.move(0, lessons::roundToInt32(single(p.y - 15)));
}

void TravelWindow::placeTimeLabel(int t) {
    if (atai->value() != 1) return;
    Text2->setText(lessons::numberText(t));
    Text2->move(45 + 5 * t, 444);
}

void TravelWindow::placeTimeGuide(int t, double top) {
    if (jikan->value() != 1) return;
    const double x = single(minuteX(t));
    Line6->setEnds(x, single(top), x, timeAxisY);
}

void TravelWindow::stepMinute(TravelRun& run, int t) {
    Text1->setText(lessons::numberText(t));
    switch (run.vehicles) {
    case Vehicles::Train: {
        const Placement train = trainPlacement(t);
        moveVehicle(trainParts(), train, run.trainLast, run.trainOffset);
        placeTimeGuide(t, train.y);
        placeTimeLabel(t);
        placeDistanceLabel(*Text3, train);
        break;
    }
    case Vehicles::Bicycle: {
        const Placement bicycle = bicyclePlacement(t);
        moveVehicle(bicycleParts(), bicycle, run.bicycleLast, run.bicycleOffset);
        placeTimeGuide(t, bicycle.y);
        placeTimeLabel(t);
        placeDistanceLabel(*Text3, bicycle);
        break;
    }
    case Vehicles::Both: {
        const Placement train = trainPlacement(t);
        const Placement bicycle = bicyclePlacement(t);
        moveVehicle(trainParts(), train, run.trainLast, run.trainOffset);
        placeTimeLabel(t);
        placeDistanceLabel(*Text3, train);
        moveVehicle(bicycleParts(), bicycle, run.bicycleLast, run.bicycleOffset);
        placeTimeLabel(t);
        placeDistanceLabel(*Text4, bicycle);
        // The time guide reaches up to the higher of the two points.
        placeTimeGuide(t, std::min(bicycle.y, train.y));
        break;
    }
    }
}

} // namespace lessons::travel
