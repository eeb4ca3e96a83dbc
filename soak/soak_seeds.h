#pragma once

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace lessons::soak {

/// What one sequence did: what went wrong (nothing when every invariant held), how many
/// actions it played and how many of them inside a run's waits.
struct SequenceResult {
    std::string failure;
    int actions = 0;
    int actionsInWaits = 0;
};

/// Plays one whole sequence of a lesson from its seed: a fresh window, the actions, the
/// invariants. With quits, its quit button and the close of its window are among the actions,
/// and the sequence ends the program, at the latest at its end.
using Sequence = std::function<SequenceResult(std::uint64_t seed, bool quits)>;

/// The default tests: the sequences of the seeds first, first + 1, … (count of them). A
/// failure names its seed and the command that plays it again; the counts are printed.
void playSeeds(const Sequence& sequence, std::uint64_t first, int count);

/// The command that plays the sequence of a seed again in this test program.
std::string replayCommand(std::uint64_t seed);

/// A long run: with LESSONS_SOAK_SEED set, the sequence of that one seed (a replay); with
/// LESSONS_SOAK_SECONDS, sequences of fresh seeds for that many seconds; else skipped. It
/// prints how many sequences ran and the seed of every failure.
void playFreshSeeds(const Sequence& sequence);

/// The test that starts this test program again for each of some seeds, where
/// playQuittingSequence plays that seed's sequence with quits: the program must end with
/// status 0 within a second of the line that announced the quit.
void expectQuitsEndTheProgram(std::uint64_t first, int count);
/// In the program started by expectQuitsEndTheProgram (LESSONS_SOAK_QUIT_SEED set): plays the
/// sequence, which ends the program; else skipped.
void playQuittingSequence(const Sequence& sequence);

} // namespace lessons::soak

/// The tests of one lesson's sequences, in suites Suite and Suite##Long: twelve blocks of 25
/// seeds from firstSeed, each block a test of its own so that they run side by side; six
/// sequences that quit, from firstSeed + 900, each in a process of its own; and the long run.
#define LESSONS_SOAK_TESTS(Suite, sequence, firstSeed)                                             \
    class Suite : public ::testing::TestWithParam<int> {};                                         \
    TEST_P(Suite, InvariantsHoldAfterEveryAction) {                                                \
        ::lessons::soak::playSeeds(sequence, (firstSeed) + std::uint64_t(GetParam()) * 25, 25);    \
    }                                                                                              \
    INSTANTIATE_TEST_SUITE_P(Seeds, Suite, ::testing::Range(0, 12));                               \
    TEST(Suite##Quits, EndTheProgramAtOnce) {                                                      \
        ::lessons::soak::expectQuitsEndTheProgram((firstSeed) + 900, 6);                           \
    }                                                                                              \
    TEST(Suite##Long, FreshSeeds) {                                                                \
        ::lessons::soak::playFreshSeeds(sequence);                                                 \
    }                                                                                              \
    TEST(Suite##Long, QuitChild) {                                                                 \
        ::lessons::soak::playQuittingSequence(sequence);                                           \
    }
