// Random sequences of user actions against the window of overlap_gap.
#include "overlap_sequence.h"
#include "soak_seeds.h"
#include "triangle_scenario.h"

#include <gtest/gtest.h>

namespace lessons::soak {
namespace {

constexpr int actionsPerSequence = 60;

SequenceResult gapSequence(std::uint64_t seed, bool quits) {
    return playOverlapSequence(std::make_unique<overlap::TriangleScenario>(), seed,
                               actionsPerSequence, quits);
}

LESSONS_SOAK_TESTS(GapSoak, gapSequence, 2000)

} // namespace
} // namespace lessons::soak
