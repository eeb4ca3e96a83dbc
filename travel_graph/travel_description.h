#pragma once

#include "travel_lesson.h"

#include <QString>

namespace lessons::travel {

// What the lesson's pictures show, in Japanese, for a person who hears them: functions of the
// lesson's state alone, built when a screen reader asks.

/// The scene: the minute the display shows and where the train and the bicycle stand, in
/// metres from P as their distance labels write them ("電車は Ｐ駅から 912 m").
QString sceneDescription(const TravelLesson& lesson);

/// gamen: the axes and the minutes over which each vehicle's line is drawn.
QString graphDescription(const TravelLesson& lesson);

} // namespace lessons::travel
