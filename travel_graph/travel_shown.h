#pragma once

#include "line_ends.h"

#include <QString>
#include <cstdint>

namespace lessons::travel {

/// Which of the panel's check boxes are ticked; a minute reads them afresh.
struct TravelChecks {
    bool sen = false;   // グラフ: each minute draws its graph segments
    bool iti = false;   // 位置: the position guides run from the markers to the graph points
    bool atai2 = false; // 値 beside 位置: the distance labels on the distance axis
    bool jikan = false; // 時間: the time guide runs down to the time axis
    bool atai = false;  // 値 beside 時間: the time label under the time axis
};

/// A text the lesson writes into a text box. A user may type into the box too, and the box
/// keeps that until the lesson writes again, so each write is counted.
struct BoxText {
    QString text;
    std::uint64_t writes = 0;
};

/// A text box on gamen used as a label: its text and its top-left corner.
struct LabelBox {
    BoxText text;
    int left = 0;
    int top = 0;
};

/// One vehicle as the window shows it: the Top of its marker (whose Left never changes) and
/// the two halves of its position guide, in the window from the marker to gamen and on gamen
/// from the distance axis to the graph point.
struct VehicleShown {
    double markerTop = 0;
    LineEnds windowGuide;
    LineEnds graphGuide;
};

/// The Left of the two markers in the window.
inline constexpr double trainMarkerLeft = 272;
inline constexpr double bicycleMarkerLeft = 328;

/// What the lesson's controls show. Its initial values are the reset screen: the markers at
/// their stations, the window guides as two short strokes in the panel, and gamen's labels
/// and guides parked below its drawing area, out of sight.
struct TravelShown {
    BoxText minutes{QStringLiteral("0")};                       // Text1, the minutes display
    LabelBox timeLabel{{QStringLiteral("80")}, 160, 512};       // Text2
    LabelBox distanceLabel{{QStringLiteral("4000")}, 208, 512}; // Text3
    /// Text4: the bicycle's distance when both vehicles run.
    LabelBox secondDistanceLabel{{QStringLiteral("4000")}, 280, 512};
    VehicleShown train{488, {88, 472, 112, 472}, {40, 520, 64, 520}}; // Shape1(0), Line4
    VehicleShown bicycle{60, {40, 472, 64, 472}, {8, 520, 32, 520}};  // Shape1(1), Line3
    LineEnds timeGuide{104, 520, 128, 520};                           // Line6
    bool tugiheEnabled = false;
};

} // namespace lessons::travel
