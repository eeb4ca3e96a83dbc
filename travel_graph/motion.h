#pragma once

#include <QString>

namespace lessons::travel {

/// The last minute of a run; a run shows the minutes 0 to lastMinute.
inline constexpr int lastMinute = 60;

/// Where one vehicle is at a minute and where that shows: the marker's Top in the window, the
/// graph point (x, y) on gamen and the text of its distance label. Values are exact doubles;
/// the controls receive them as single-precision pixels.
struct Placement {
    double distance = 0; // metres from station P
    double markerTop = 0;
    double x = 0;
    double y = 0;
    QString distanceText;
};

/// The train's distance from P: it speeds up for 20 minutes, then runs 24 m a minute.
double trainDistance(int t);
/// The bicycle's distance from P: it rides from Q towards P at 6 m a minute.
double bicycleDistance(int t);

/// The horizontal place of minute t on the graph: 5 pixels a minute from x = 70.
double minuteX(int t);

Placement trainPlacement(int t);
Placement bicyclePlacement(int t);

} // namespace lessons::travel
