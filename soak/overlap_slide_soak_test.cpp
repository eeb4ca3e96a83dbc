// Random sequences of user actions against the window of overlap_slide.
#include "overlap_sequence.h"
#include "soak_seeds.h"
#include "trapezoid_scenario.h"

#include <gtest/gtest.h>

namespace lessons::soak {
namespace {

constexpr int actionsPerSequence = 60;
constexpr int sequencesPerBlock = 25;

SequenceResult slideSequence(std::uint64_t seed, bool quits) {
    return playOverlapSequence(std::make_unique<overlap::TrapezoidScenario>(), seed,
                               actionsPerSequence, quits);
}

class SlideSoak : public ::testing::TestWithParam<int> {};

TEST_P(SlideSoak, InvariantsHoldAfterEveryAction) {
    playSeeds(slideSequence, 1000 + std::uint64_t(GetParam()) * sequencesPerBlock,
              sequencesPerBlock);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SlideSoak, ::testing::Range(0, 12));

TEST(SlideSoakLong, FreshSeeds) {
    playFreshSeeds(slideSequence);
}

TEST(SlideSoak, QuitsEndTheProgramAtOnce) {
    expectQuitsEndTheProgram(1900, 6);
}

TEST(SlideSoakLong, QuitChild) {
    playQuittingSequence(slideSequence);
}

} // namespace
} // namespace lessons::soak
