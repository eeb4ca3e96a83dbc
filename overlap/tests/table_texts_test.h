#pragma once

// The value table's texts of a sliding lesson: clear of each other and of the table's frame,
// and painted where that layout says. Each lesson's tests instantiate TableTexts with its own
// scenario.
#include "overlap_scenario.h"

#include <gtest/gtest.h>
#include <memory>

namespace lessons::overlap {

using ScenarioMaker = std::unique_ptr<OverlapScenario> (*)();

class TableTexts : public testing::TestWithParam<ScenarioMaker> {};

} // namespace lessons::overlap
