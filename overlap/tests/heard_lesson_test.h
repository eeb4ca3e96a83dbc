#pragma once

// What a screen reader hears of a sliding lesson's window, written once and instantiated by
// each lesson's tests with its own scenario and texts.
#include "accessible_texts.h"
#include "overlap_scenario.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

namespace lessons::overlap {

class WindowDriver;

/// The descriptions of the board, the graph and the table after an action on the window.
struct HeardStep {
    const char* action;
    void (*act)(WindowDriver& lesson);
    QString board, graph, table;
};

struct HeardLesson {
    const char* name;
    std::unique_ptr<OverlapScenario> (*scenario)();
    /// The sentence around Text1: its text before the box and the unit after it.
    QString sentence, unit;
    /// The descriptions at the start, then after each step in order.
    std::vector<HeardStep> steps;
};

/// What differs between the lessons in what they tell.
struct HeardTexts {
    const char* name;
    std::unique_ptr<OverlapScenario> (*scenario)();
    QString sentence, unit, movingFigure, fixedFigure, axisUnit;
    /// The three areas, overlap first, at x = 0, 6 and 5.5.
    QStringList areasAtStart, areasAtSix, areasAtFiveAndAHalf;
    /// The stationary figure's area outside the other at the start.
    QString stationaryRestAtStart;
};

/// The start, then: the graph and the table ticked, 12 steps forward, a step back, the
/// stationary figure's rest chosen, the grid ticked.
HeardLesson heardLesson(const HeardTexts& texts);

inline void PrintTo(const HeardLesson* lesson, std::ostream* out) {
    *out << lesson->name;
}

class HeardLessonTest : public testing::TestWithParam<const HeardLesson*> {};

} // namespace lessons::overlap
