#pragma once

#include "overlap_scenario.h"
#include "soak_seeds.h"

#include <cstdint>
#include <memory>
#include <string>

namespace lessons::soak {

/// Plays the sequence of a seed against a fresh window of a sliding lesson: clicks on every
/// control, bad speeds, the classroom keys and resizes, also inside auto-play's waits. After
/// every action: movingX within its range, Text1 the text of the position, the enabled states
/// of 進む, 戻る, 初期画面, 自動 and ストップ those of the lesson's state, and no wait inside
/// another. With quits, 終了 and the close of the window are among the actions.
SequenceResult playOverlapSequence(std::unique_ptr<overlap::OverlapScenario> scenario,
                                   std::uint64_t seed, int actions, bool quits);

} // namespace lessons::soak
