#pragma once

#include "fake_event_clock.h"

#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace lessons::soak {

/// One thing a user may do to a window: click a control, type, press a key, resize. Its
/// weight says how often it is drawn against the others of its table.
struct SoakAction {
    std::string name;
    int weight = 1;
    std::function<void()> play;
};

/// Plays a seeded random sequence of user actions against a lesson's window whose waits run on
/// a fake clock. Actions are drawn from a weighted table; while a run's wait pumps, further
/// actions are played inside it, as clicks arrive during a run, and time moves on at each pump.
/// After every action the lesson's invariants are checked, and inside every pump the nesting of
/// the waits. The same seed plays the same sequence.
class EventSoak {
public:
    EventSoak(std::uint64_t seed, FakeEventClock& clock);
    ~EventSoak();
    EventSoak(const EventSoak&) = delete;
    EventSoak& operator=(const EventSoak&) = delete;

    /// The lesson's actions; they draw their details from random().
    std::vector<SoakAction> actions;
    /// The lesson's invariants after an action: empty when they hold, else what is wrong.
    std::function<std::string()> invariants;
    /// Played inside the waits once the sequence is over or has failed, so that the run under
    /// way comes to its end (a manual run's 次, for one).
    std::function<void()> finishRun;

    std::mt19937_64& random() { return engine; }
    /// A whole number from 0 to n - 1.
    int below(int n);
    /// True in percent cases of a hundred.
    bool chance(int percent);
    template <class T> const T& pick(const std::vector<T>& from) {
        return from[std::size_t(below(int(from.size())))];
    }

    /// Plays count actions at the top level, with the actions played inside their waits
    /// counted among them; false when an invariant failed, with failure() telling which.
    bool play(int count);
    /// What went wrong first, with the actions played before it; empty while all held.
    const std::string& failure() const { return fault; }
    /// How many actions were played, and how many of them inside a wait.
    int played() const { return actionsPlayed; }
    int playedInWaits() const { return actionsInWaits; }
    /// Records a fault found outside the invariants (by an action that reads the window).
    void fail(const std::string& what);

private:
    void playOne(bool nested);
    void duringPump();
    void check(const std::string& after);

    std::uint64_t seed;
    std::mt19937_64 engine;
    FakeEventClock& clock;
    int remaining = 0;
    int actionsPlayed = 0;
    int actionsInWaits = 0;
    int pumpsThisAction = 0;
    std::string fault;
    std::deque<std::string> log;
};

/// Texts a user may type or paste into a box: empty, signs only, full-width digits, huge and
/// tiny numbers, exponent forms, "NaN" and "inf", control characters, very long texts, junk.
const std::vector<QString>& badTexts();

} // namespace lessons::soak
