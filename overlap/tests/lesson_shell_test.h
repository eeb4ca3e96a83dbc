#pragma once

// The shell's behaviours that every sliding lesson shares, written once and instantiated by
// each lesson's tests with its own scenario.
#include "overlap_scenario.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace lessons::overlap {

/// A lesson as the shell's runs see it.
struct ShellLesson {
    const char* name;
    std::unique_ptr<OverlapScenario> (*scenario)();
    /// The first wait of auto-play is the speed times this; 0 for none.
    int firstWaitFactor;
    /// Steps from the start to the end.
    int steps;
    /// Text1 at the end.
    const char* lastX;
};

inline void PrintTo(const ShellLesson& lesson, std::ostream* out) {
    *out << lesson.name;
}

class LessonShell : public testing::TestWithParam<ShellLesson> {};

} // namespace lessons::overlap
