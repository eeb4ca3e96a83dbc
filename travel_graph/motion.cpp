#include "motion.h"

#include "numbers.h"

namespace lessons::travel {

namespace {

constexpr double pixelsPerMetre = 0.33;

} // namespace

double trainDistance(int t) {
    if (t <= 20) return 0.6 * (t * t);
    return 24.0 * t - 240;
}

double bicycleDistance(int t) {
    return 1200 - 6.0 * t;
}

double minuteX(int t) {
    return 70 + 5.0 * t;
}

Placement trainPlacement(int t) {
    Placement p;
    p.distance = trainDistance(t);
    p.x = minuteX(t);
    if (t <= 20) {
        p.markerTop = 488 - pixelsPerMetre * (0.6 * (t * t));
        p.y = 440 - pixelsPerMetre * (0.6 * (t * t));
    } else {
        // 79.2 pixels are the 240 m of the first 20 minutes that 24·t overcounts.
        p.markerTop = 488 + 79.2 - pixelsPerMetre * (24.0 * t);
        p.y = 519.2 - pixelsPerMetre * (24.0 * t);
    }
    // The lesson writes the first minute's 0.6 m without the leading blank of its numbers.
    p.distanceText = t == 1 ? QStringLiteral("0.6") : lessons::numberText(p.distance);
    return p;
}

Placement bicyclePlacement(int t) {
    Placement p;
    p.distance = bicycleDistance(t);
    p.x = minuteX(t);
    p.markerTop = 60 + pixelsPerMetre * (6.0 * t);
    p.y = p.markerTop - 16;
    p.distanceText = lessons::numberText(p.distance);
    return p;
}

} // namespace lessons::travel
