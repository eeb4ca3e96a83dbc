#pragma once

// The pictures of a sliding lesson drawn again whole from the lesson alone, against the
// pictures that its steps drew. Each lesson's tests instantiate LessonPictures with its own
// scenario.
#include "overlap_scenario.h"

#include <gtest/gtest.h>
#include <memory>

namespace lessons::overlap {

class LessonPictures : public testing::TestWithParam<std::unique_ptr<OverlapScenario> (*)()> {};

} // namespace lessons::overlap
