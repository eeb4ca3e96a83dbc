#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <initializer_list>

namespace lessons::bench {

/// The device pixel ratios the benchmarks run at unless --ratios says otherwise, in percent.
inline constexpr std::initializer_list<int> everyRatioPercent = {100, 150, 200, 300};

/// The main of a benchmark program. Run without LESSONS_BENCH_RATIO, it starts itself once
/// for each ratio, one after another, with QT_SCALE_FACTOR set to that ratio, so that every
/// window, backing store and surface of a run is made at it, on the offscreen platform unless
/// QT_QPA_PLATFORM names another. Each run makes the lesson application, registers its cases
/// with registerCases(ratioPercent) and runs them; the runs after the first print their rows
/// under the first one's header, so that the output is one table.
/// Each case runs five times for at least 0.2 s and shows its median and its best, unless
/// the options say otherwise. Its own option --ratios=1,1.5 chooses the ratios; the others
/// are Google Benchmark's. A --benchmark_out file gets the ratio appended to its name, one
/// file per ratio.
int runAtEveryRatio(int argc, char** argv,
                    const std::function<void(int ratioPercent)>& registerCases);

/// The device pixel ratio of this run: the screen's, at which the cases make their surfaces.
double runRatio();

/// Gives a case the arguments of each row, each followed by the ratio in percent, names the
/// arguments (leading names first, then "ratio") and has the best of its repetitions
/// reported as "min".
void withRatio(benchmark::internal::Benchmark* b, int ratioPercent,
               std::initializer_list<std::initializer_list<std::int64_t>> rows = {{}},
               std::initializer_list<const char*> leadingNames = {});

} // namespace lessons::bench
