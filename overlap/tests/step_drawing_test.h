#pragma once

// What a step draws on the board and the graph: the pixels of the pictures drawn whole, and
// only around what moved. Each lesson's tests instantiate StepDrawing with its own scenario.
#include "overlap_scenario.h"

#include <gtest/gtest.h>
#include <memory>

namespace lessons::overlap {

class StepDrawing : public testing::TestWithParam<std::unique_ptr<OverlapScenario> (*)()> {};

} // namespace lessons::overlap
