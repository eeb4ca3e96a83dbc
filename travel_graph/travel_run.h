#pragma once

namespace lessons::travel {

enum class Vehicles { Train, Bicycle, Both };

/// A point of the graph as the surface takes it, in single precision.
struct GraphPoint {
    float x = 0;
    float y = 0;
};

/// The graph points of the two vehicles before minute 0: P's and Q's heights on the time axis.
inline constexpr GraphPoint trainStart{70, 440};
inline constexpr GraphPoint bicycleStart{70, 44};

/// What one run keeps while it plays: its vehicles, where their window guides start on the
/// markers, and the last graph point of each vehicle, from which its next segment is drawn.
struct TravelRun {
    Vehicles vehicles = Vehicles::Train;
    bool manual = false;
    double trainOffset = 0;
    double bicycleOffset = 0;
    GraphPoint trainLast = trainStart;
    GraphPoint bicycleLast = bicycleStart;
};

} // namespace lessons::travel
