#pragma once

// What a screen reader hears of a sliding lesson's window, written once and instantiated by
// each lesson's tests with its own scenario and texts.
#include "accessible_texts.h"
#include "overlap_scenario.h"

#include <QString>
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

inline void PrintTo(const HeardLesson* lesson, std::ostream* out) {
    *out << lesson->name;
}

class HeardLessonTest : public testing::TestWithParam<const HeardLesson*> {};

/// The actions the lessons' steps take.
void tickGraphAndTable(WindowDriver& lesson);
void forwardTwelve(WindowDriver& lesson);
void backOne(WindowDriver& lesson);
void chooseTheStationaryRest(WindowDriver& lesson);
void tickGrid(WindowDriver& lesson);

} // namespace lessons::overlap
