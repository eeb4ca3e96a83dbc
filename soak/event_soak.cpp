#include "event_soak.h"

#include "soak_seeds.h"
#include "wait_depth.h"

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace lessons::soak {

namespace {

// What a failure report shows of the actions before it.
constexpr std::size_t loggedActions = 40;
// A share of the pumps of a wait in which the user does something, in percent.
constexpr int actionsPerHundredPumps = 20;
// Pumps within one top-level action after which a run that will not end is a fault: a manual
// run of 61 minutes takes a few thousand at the slowest clock.
constexpr int pumpsForAHang = 400000;

} // namespace

EventSoak::EventSoak(std::uint64_t sequenceSeed, FakeEventClock& fakeClock)
    : seed(sequenceSeed), engine(sequenceSeed), clock(fakeClock) {
    // Time per pump: from a wait that ends after many pumps to one that ends after a few.
    static constexpr int steps[] = {1, 7, 29, 113};
    clock.stepPerPump = steps[below(4)];
    clock.duringPump = [this](int) { duringPump(); };
}

EventSoak::~EventSoak() {
    clock.duringPump = nullptr;
}

int EventSoak::below(int n) {
    return int(std::uniform_int_distribution<int>(0, n - 1)(engine));
}

bool EventSoak::chance(int percent) {
    return below(100) < percent;
}

void EventSoak::fail(const std::string& what) {
    if (!fault.empty()) return;
    fault = what + "\n  after the actions (oldest first):";
    for (const std::string& line : log)
        fault += "\n    " + line;
}

void EventSoak::check(const std::string& after) {
    if (!fault.empty() || !invariants) return;
    const std::string wrong = invariants();
    if (!wrong.empty()) fail(wrong + " (after " + after + ")");
}

bool EventSoak::play(int count) {
    remaining = count;
    while (remaining > 0 && fault.empty()) {
        pumpsThisAction = 0;
        playOne(false);
    }
    return fault.empty();
}

void EventSoak::playOne(bool nested) {
    int total = 0;
    for (const SoakAction& a : actions)
        total += a.weight;
    int draw = below(total);
    const SoakAction* chosen = &actions.front();
    for (const SoakAction& a : actions) {
        if (draw < a.weight) {
            chosen = &a;
            break;
        }
        draw -= a.weight;
    }
    --remaining;
    ++actionsPlayed;
    actionsInWaits += nested;
    const std::string name =
        (nested ? "  in a wait: " : "") + chosen->name + " @" + std::to_string(clock.now) + "ms";
    log.push_back(name);
    if (log.size() > loggedActions) log.pop_front();
    chosen->play();
    check(chosen->name);
}

void EventSoak::duringPump() {
    if (WaitDepth::current() > 1)
        fail("a wait runs inside another wait: depth " + std::to_string(WaitDepth::current()));
    if (++pumpsThisAction > pumpsForAHang) {
        fail("a run did not end after " + std::to_string(pumpsForAHang) + " pumps");
        // The run goes on beyond any action of the test: the program ends here.
        std::printf("soak failure: seed %llu: %s\n  replay: %s\n",
                    static_cast<unsigned long long>(seed), fault.c_str(),
                    replayCommand(seed).c_str());
        std::fflush(stdout);
        std::abort();
    }
    if (remaining > 0 && fault.empty() && chance(actionsPerHundredPumps))
        playOne(true);
    else if (remaining <= 0 || !fault.empty()) {
        // The sequence is over: the run under way ends soon, also at the longest pauses.
        clock.stepPerPump = std::max<std::int64_t>(clock.stepPerPump, 997);
        if (finishRun) finishRun();
    }
}

const std::vector<QString>& badTexts() {
    static const std::vector<QString> texts = [] {
        std::vector<QString> t{
            QString(),
            QStringLiteral("-"),
            QStringLiteral("+"),
            QStringLiteral("+-"),
            QStringLiteral("--5"),
            QStringLiteral("."),
            QStringLiteral("-."),
            QStringLiteral("0"),
            QStringLiteral("-0"),
            QStringLiteral("20"),
            QStringLiteral("0.5"),
            QStringLiteral("100.5"),
            QStringLiteral("3x"),
            QStringLiteral("abc"),
            QString::fromUtf16(u"１２"),
            QString::fromUtf16(u"－３．５"),
            QString::fromUtf16(u"−2"),
            QString::fromUtf16(u"＋"),
            QStringLiteral("1e999"),
            QStringLiteral("-1e999"),
            QStringLiteral("1e-999"),
            QStringLiteral("1e308"),
            QStringLiteral("2e9"),
            QStringLiteral("-2147483649"),
            QStringLiteral("99999999999999999999999"),
            QStringLiteral("NaN"),
            QStringLiteral("nan"),
            QStringLiteral("inf"),
            QStringLiteral("-Infinity"),
            QStringLiteral("0x1F"),
            QStringLiteral(" 7"),
            QStringLiteral("\t\n\r"),
            QString(QChar(0)) + QStringLiteral("5"),
            QStringLiteral("\x1b[2J"),
            QString::fromUtf16(u"\u200b9"),
            QString::fromUtf16(u"\U0001F600"),
            QString::fromUtf16(u"ｙ＝χ²"),
            QString(3000, QChar(u'9')),
            QStringLiteral("-") + QString(500, QChar(u'7')) + QStringLiteral(".5"),
            QStringLiteral("0.") + QString(400, QChar(u'0')) + QStringLiteral("1"),
            QString(200, QChar(u'-')),
        };
        QString junk;
        for (int i = 1; i < 160; ++i)
            junk += QChar(char16_t(i * 409 % 0xD000 + 1));
        t.push_back(junk);
        return t;
    }();
    return texts;
}

std::uint64_t freshSeed() {
    return std::random_device{}() * 0x100000000ull + std::random_device{}();
}

int soakSeconds() {
    return qEnvironmentVariableIntValue("LESSONS_SOAK_SECONDS");
}

bool replaySeed(std::uint64_t& seed) {
    const QByteArray text = qgetenv("LESSONS_SOAK_SEED");
    if (text.isEmpty()) return false;
    bool ok = false;
    seed = text.toULongLong(&ok);
    return ok;
}

} // namespace lessons::soak
