#include "soak_seeds.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>

namespace lessons::soak {

std::string replayCommand(std::uint64_t seed) {
    const QString program = QCoreApplication::applicationFilePath();
    return "LESSONS_SOAK_SEED=" + std::to_string(seed) + " QT_QPA_PLATFORM=offscreen " +
           program.toStdString() + " --gtest_filter='*FreshSeeds*'";
}

namespace {

std::string programName() {
    return QCoreApplication::applicationName().toStdString();
}

void report(std::uint64_t seed, const std::string& failure) {
    ADD_FAILURE() << "the sequence of seed " << seed << " failed: " << failure
                  << "\n  play it again with: " << replayCommand(seed);
    std::printf("soak failure: %s, seed %llu\n  replay: %s\n", programName().c_str(),
                static_cast<unsigned long long>(seed), replayCommand(seed).c_str());
    std::fflush(stdout);
}

std::uint64_t freshSeed() {
    std::random_device device;
    return (std::uint64_t(device()) << 32 | device()) & 0xFFFFFFFFFFFFull;
}

} // namespace


void playSeeds(const Sequence& sequence, std::uint64_t first, int count) {
    int actions = 0;
    int inWaits = 0;
    for (std::uint64_t seed = first; seed < first + std::uint64_t(count); ++seed) {
        const SequenceResult result = sequence(seed);
        actions += result.actions;
        inWaits += result.actionsInWaits;
        if (!result.failure.empty()) report(seed, result.failure);
    }
    std::printf("soak %s: %d sequences, %d actions, %d of them inside waits\n",
                programName().c_str(), count, actions, inWaits);
    std::fflush(stdout);
}

void playFreshSeeds(const Sequence& sequence) {
    const QByteArray replay = qgetenv("LESSONS_SOAK_SEED");
    if (!replay.isEmpty()) {
        bool ok = false;
        const std::uint64_t seed = replay.toULongLong(&ok);
        ASSERT_TRUE(ok) << "LESSONS_SOAK_SEED is no seed: " << replay.toStdString();
        const SequenceResult result = sequence(seed);
        if (!result.failure.empty()) report(seed, result.failure);
        return;
    }
    const int seconds = qEnvironmentVariableIntValue("LESSONS_SOAK_SECONDS");
    if (seconds <= 0) GTEST_SKIP() << "a long run: set LESSONS_SOAK_SECONDS or LESSONS_SOAK_SEED";
    QElapsedTimer time;
    time.start();
    int sequences = 0;
    int failures = 0;
    long long actions = 0;
    while (time.elapsed() < 1000ll * seconds) {
        const std::uint64_t seed = freshSeed();
        const SequenceResult result = sequence(seed);
        ++sequences;
        actions += result.actions;
        if (!result.failure.empty()) {
            ++failures;
            report(seed, result.failure);
        }
    }
    std::printf("soak %s: %d sequences (%lld actions) in %d s, %d failed\n",
                programName().c_str(), sequences, actions, seconds, failures);
    std::fflush(stdout);
}

} // namespace lessons::soak
