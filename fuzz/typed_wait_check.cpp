#include "event_clock.h"
#include "fuzz_checks.h"
#include "fuzz_input.h"
#include "numbers.h"
#include "paced_wait.h"
#include "property_check.h"
#include "wait_depth.h"

#include <cmath>
#include <string>

namespace lessons::fuzz {

namespace {

// A clock that moves on by a fixed step at every pump and pumps no events; it notes the
// depth of waits during each pump.
class SteppingClock : public EventClock {
public:
    explicit SteppingClock(std::int64_t step) : step(step) {}
    std::int64_t milliseconds() override { return now; }
    void pump(std::int64_t) override {
        ++pumps;
        deepest = std::max(deepest, WaitDepth::current());
        now += step;
    }

    std::int64_t now = 0;
    std::int64_t step;
    int pumps = 0;
    int deepest = 0;
};

// value rounded to the nearest whole number, a half to the even one, held within the signed
// 32-bit range, worked out by hand.
std::int64_t roundedWait(double value) {
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    const double below = std::floor(value), rest = value - below;
    auto whole = std::int64_t(below);
    if (rest > 0.5 || (rest == 0.5 && whole % 2 != 0)) ++whole;
    return whole;
}

} // namespace

void checkTypedWait(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    // The lessons' factors: a pause as typed, and the speed times 20 and 40.
    const int factors[] = {1, 20, 40};
    const int factor = factors[in.byte() % 3];
    const std::int64_t step = 1 + in.byte() % 250;
    const int overAfter = 1 + in.byte() % 8; // pumps until the run that waits is replaced
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(in.rest()), qsizetype(in.restSize()));
    const std::int32_t ms = typedWait(text, factor);
    const std::int64_t expected = roundedWait(leadingNumber(text) * factor);
    auto context = [&] {
        return "typedWait(" + shown(text) + ", " + std::to_string(factor) +
               ") = " + std::to_string(ms);
    };
    require(ms == expected, [&] { return context() + ", expected " + std::to_string(expected); });

    // The wait itself: no pump for no time; else passes until a reading before a pump is at
    // or past the time, ten seconds at most, one wait deep.
    SteppingClock clock(step);
    waitPaced(ms, clock);
    const std::int64_t length = std::min<std::int64_t>(ms, longestPacedWait);
    const int passes = length <= 0 ? 0 : int((length + step - 1) / step) + 1;
    require(clock.pumps == passes && (passes == 0 || clock.deepest == 1) &&
                WaitDepth::current() == 0,
            [&] {
                return context() + ": " + std::to_string(clock.pumps) + " pumps of " +
                       std::to_string(step) + " ms, " + std::to_string(passes) +
                       " expected; depth " + std::to_string(clock.deepest);
            });

    // A wait whose run is replaced ends after the pump at whose end that is seen.
    SteppingClock replacedClock(step);
    waitPaced(ms, replacedClock, [&] { return replacedClock.pumps >= overAfter; });
    require(replacedClock.pumps == std::min(passes, overAfter), [&] {
        return context() + ": " + std::to_string(replacedClock.pumps) +
               " pumps of a wait replaced after " + std::to_string(overAfter);
    });
}

} // namespace lessons::fuzz
