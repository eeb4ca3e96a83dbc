/*
 * Plays a lesson's sequences by seed, either in this process or in child processes that have to
 * end by themselves. In-process play, over a fixed range or for a set time, passes quits as false
 * and hands each failure to one reporter, which prints a command for playing that seed again. The
 * quitting tests are two halves of one exchange: the parent puts a seed into the child's
 * environment, and the child reads it and plays with quits. The parent then judges the child by
 * its exit status, its output and the time since its last "quit: " line.
 */
#include "soak_seeds.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>

namespace lessons::soak {

// The filter picks the FreshSeeds test, which reads LESSONS_SOAK_SEED before anything else and
// plays that one seed with quits false, as playSeeds does.
std::string replayCommand(std::uint64_t seed) {
    const QString program = QCoreApplication::applicationFilePath();
    return "LESSONS_SOAK_SEED=" + std::to_string(seed) + " QT_QPA_PLATFORM=offscreen " +
           program.toStdString() + " --gtest_filter='*FreshSeeds*'";
}

namespace {

std::string programName() {
    return QCoreApplication::applicationName().toStdString();
}

// ADD_FAILURE is not fatal, so the caller goes on to its next seed after a report.
void report(std::uint64_t seed, const std::string& failure) {
    ADD_FAILURE() << "the sequence of seed " << seed << " failed: " << failure
                  << "\n  play it again with: " << replayCommand(seed);
    std::printf("soak failure: %s, seed %llu\n  replay: %s\n", programName().c_str(),
                static_cast<unsigned long long>(seed), replayCommand(seed).c_str());
    std::fflush(stdout);
}

std::uint64_t freshSeed() {
    std::random_device device;
    // Joins two draws into 64 bits and keeps the low 48, so a seed is at most 281474976710655.
    return (std::uint64_t(device()) << 32 | device()) & 0xFFFFFFFFFFFFull;
}

} // namespace

void playSeeds(const Sequence& sequence, std::uint64_t first, int count) {
    int actions = 0;
    int inWaits = 0;
    for (std::uint64_t seed = first; seed < first + std::uint64_t(count); ++seed) {
        const SequenceResult result = sequence(seed, false);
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
        // A text that is no decimal number in range ends the test here; toULongLong gives 0 for
        // it, which would replay the wrong sequence.
        ASSERT_TRUE(ok) << "LESSONS_SOAK_SEED is no seed: " << replay.toStdString();
        const SequenceResult result = sequence(seed, false);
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
    // The time is checked only between sequences, so the last one may run past the limit. The long
    // long product cannot overflow for an int of seconds.
    while (time.elapsed() < 1000ll * seconds) {
        const std::uint64_t seed = freshSeed();
        const SequenceResult result = sequence(seed, false);
        ++sequences;
        actions += result.actions;
        if (!result.failure.empty()) {
            ++failures;
            report(seed, result.failure);
        }
    }
    std::printf("soak %s: %d sequences (%lld actions) in %d s, %d failed\n", programName().c_str(),
                sequences, actions, seconds, failures);
    std::fflush(stdout);
}

void expectQuitsEndTheProgram(std::uint64_t first, int count) {
    for (std::uint64_t seed = first; seed < first + std::uint64_t(count); ++seed) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LESSONS_SOAK_QUIT_SEED"), QString::number(seed));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer sinceQuit;
        QByteArray output;
        QObject::connect(&child, &QProcess::readyReadStandardOutput, [&] {
            const QByteArray more = child.readAllStandardOutput();
            output += more;
            // The timer starts again at each piece of output with an announcement, so it measures
            // from the latest one.
            if (more.contains("quit: ")) sinceQuit.start();
        });
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=*QuitChild*")});
        ASSERT_TRUE(child.waitForStarted()) << "seed " << seed;
        // The sequence runs on the fake clock: any time before the quit is the machine's.
        const bool ended = child.waitForFinished(120000);
        // Without an announcement this is -1, which passes the limit of 1000 below; the isValid
        // check is what fails then.
        const qint64 afterQuit = sinceQuit.isValid() ? sinceQuit.elapsed() : -1;
        if (!ended) child.kill();
        const std::string shown = output.toStdString();
        ASSERT_TRUE(ended) << "seed " << seed << ": the program did not end\n" << shown;
        EXPECT_TRUE(sinceQuit.isValid()) << "seed " << seed << ": no quit was announced\n" << shown;
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "seed " << seed << "\n" << shown;
        EXPECT_EQ(child.exitCode(), 0) << "seed " << seed << "\n" << shown;
        EXPECT_LT(afterQuit, 1000)
            << "seed " << seed << ": ended " << afterQuit << " ms after the quit";
        EXPECT_EQ(shown.find("still running"), std::string::npos) << shown;
    }
}

void playQuittingSequence(const Sequence& sequence) {
    const QByteArray text = qgetenv("LESSONS_SOAK_QUIT_SEED");
    if (text.isEmpty())
        GTEST_SKIP() << "played by expectQuitsEndTheProgram in a process of its own";
    const SequenceResult result = sequence(text.toULongLong(), true);
    // The quit at the end of the sequence ended the program if nothing before it did.
    std::printf("still running after the quit: %s\n", result.failure.c_str());
    std::fflush(stdout);
    // _Exit need not flush the stream, hence the fflush before it. Status 3 fails the parent's
    // check for 0.
    std::_Exit(3);
}

} // namespace lessons::soak
