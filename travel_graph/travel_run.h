#pragma once

namespace lessons::travel {

enum class Vehicles { Train, Bicycle, Both };

/// A point of the graph as the surface takes it, in single precision.
struct GraphPoint {
    float x = 0;
    float y = 0;
    bool operator==(const GraphPoint&) const = default;
};

/// One segment of a vehicle's graph, from its last point to the point of a minute.
struct GraphSegment {
    GraphPoint from;
    GraphPoint to;
    bool operator==(const GraphSegment&) const = default;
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

/// The runs of the six run buttons: a1, b1, ab1 in 自動, a2, b2, ab2 in 手動. An offset of 34
/// starts the train's window guide at the right edge of its marker; 20 and 25 start a guide
/// inside the marker.
inline constexpr TravelRun a1Run{.vehicles = Vehicles::Train, .manual = false, .trainOffset = 34};
inline constexpr TravelRun b1Run{
    .vehicles = Vehicles::Bicycle, .manual = false, .bicycleOffset = 20};
inline constexpr TravelRun ab1Run{
    .vehicles = Vehicles::Both, .manual = false, .trainOffset = 34, .bicycleOffset = 20};
inline constexpr TravelRun a2Run{.vehicles = Vehicles::Train, .manual = true, .trainOffset = 34};
inline constexpr TravelRun b2Run{
    .vehicles = Vehicles::Bicycle, .manual = true, .bicycleOffset = 20};
inline constexpr TravelRun ab2Run{
    .vehicles = Vehicles::Both, .manual = true, .trainOffset = 20, .bicycleOffset = 25};

} // namespace lessons::travel
