#pragma once

#include "control_host.h"
#include "travel_shown.h"

#include <array>

namespace lessons::travel {

/// The scene in the middle of the window, from the bottom of its drawing order to the top:
/// the ground between the stations, the name plates, the bicycle's road, the station lines
/// and names, the bicycle's marker, the rails and sleepers, the train's marker, and the window
/// halves of the two position guides. Only the markers and the guides move.
class TravelScene {
public:
    explicit TravelScene(ControlHost& window);

    /// Moves the markers and the window halves of the guides where the lesson has them.
    void show(const TravelShown& shown);

    const ShapeControl& trainMarker() const { return *Shape1[0]; }
    const ShapeControl& bicycleMarker() const { return *Shape1[1]; }
    const LineControl& trainGuide() const { return *Line4; }
    const LineControl& bicycleGuide() const { return *Line3; }

private:
    // The ground, plates, road, stations, rails and sleepers never change once built.
    std::array<ShapeControl*, 2> Shape1{}; // the train's marker, the bicycle's
    LineControl* Line4 = nullptr;          // Line4(0): the window half of the train's guide
    LineControl* Line3 = nullptr;          // Line3(0): the window half of the bicycle's guide
};

} // namespace lessons::travel
