// Random sequences of user actions against the window of overlap_gap.
#include "overlap_sequence.h"
#include "soak_seeds.h"
#include "triangle_scenario.h"

#include <gtest/gtest.h>

namespace lessons::soak {
namespace {

constexpr int actionsPerSequence = 60;
constexpr int sequencesPerBlock = 25;

SequenceResult gapSequence(std::uint64_t seed, bool quits) {
    return playOverlapSequence(std::make_unique<overlap::TriangleScenario>(), seed,
                               actionsPerSequence, quits);
}

class GapSoak : public ::testing::TestWithParam<int> {};

TEST_P(GapSoak, InvariantsHoldAfterEveryAction) {
    playSeeds(gapSequence, 2000 + std::uint64_t(GetParam()) * sequencesPerBlock,
              sequencesPerBlock);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GapSoak, ::testing::Range(0, 12));

TEST(GapSoakLong, FreshSeeds) {
    playFreshSeeds(gapSequence);
}

TEST(GapSoak, QuitsEndTheProgramAtOnce) {
    expectQuitsEndTheProgram(2900, 6);
}

TEST(GapSoakLong, QuitChild) {
    playQuittingSequence(gapSequence);
}

} // namespace
} // namespace lessons::soak
