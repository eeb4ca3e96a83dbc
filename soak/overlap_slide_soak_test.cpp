// Random sequences of user actions against the window of overlap_slide.
#include "overlap_sequence.h"
#include "soak_seeds.h"
#include "trapezoid_scenario.h"

#include <gtest/gtest.h>

namespace lessons::soak {
namespace {

constexpr int actionsPerSequence = 60;

SequenceResult slideSequence(std::uint64_t seed, bool quits) {
    return playOverlapSequence(std::make_unique<overlap::TrapezoidScenario>(), seed,
                               actionsPerSequence, quits);
}

LESSONS_SOAK_TESTS(SlideSoak, slideSequence, 1000)

} // namespace
} // namespace lessons::soak
