#pragma once

#include "overlap_lesson.h"

#include <QString>

namespace lessons::overlap {

// What the lesson's pictures show, in Japanese, for a person who hears them: functions of the
// lesson's state alone, built when a screen reader asks.

/// The board: x as Text1 shows it, with its unit, and the three areas in cm², written as the
/// table writes numbers ("χ = 6.0 秒後。重なっている部分(赤) 18 cm²、…").
QString boardDescription(const OverlapLesson& lesson);

/// The graph: the quantity drawn and the stretches of x its curve covers now.
QString graphDescription(const OverlapLesson& lesson);

/// The table: the quantity and every column it shows, by x.
QString tableDescription(const OverlapLesson& lesson);

} // namespace lessons::overlap
