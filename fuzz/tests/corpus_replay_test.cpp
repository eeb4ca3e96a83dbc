// Every input kept for the fuzz targets, the seed cases and those that once found a fault,
// runs through the same property checks in every test run.
#include "fuzz_checks.h"
#include "property_check.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace lessons::fuzz;

namespace {

// The corpus string serves as both the folder's name under LESSONS_FUZZ_CORPUS and the test's
// name.
struct Target {
    const char* corpus;
    void (*check)(const std::uint8_t*, std::size_t);
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Target.
void PrintTo(const Target& t, std::ostream* out) {
    *out << t.corpus;
}

// Throwing leaves fail() before its own abort, so the replay can go on to the next file.
[[noreturn]] void throwFailure(const std::string& description) {
    throw std::runtime_error(description);
}

class FuzzCorpus : public testing::TestWithParam<Target> {};

TEST_P(FuzzCorpus, KeepsEveryProperty) {
    // The handler is global and is not restored afterwards.
    setFailureHandler(throwFailure);
    const QDir folder(QStringLiteral(LESSONS_FUZZ_CORPUS "/") + GetParam().corpus);
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    // A missing folder lists no files and so fails here, instead of passing with nothing checked.
    EXPECT_GE(names.size(), 5) << folder.path().toStdString() << " holds its seed cases";
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        // Catching inside the loop reports each failing file by name and still replays the rest; a
        // file that can't be opened ends the test instead.
        try {
            GetParam().check(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                             std::size_t(bytes.size()));
        } catch (const std::runtime_error& failure) {
            ADD_FAILURE() << name.toStdString() << ": " << failure.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus,
                         testing::Values(Target{"number_reading", checkNumberReading},
                                         Target{"number_formatting", checkNumberFormatting},
                                         Target{"crossing_texts", checkCrossingTexts},
                                         Target{"typed_wait", checkTypedWait}),
                         [](const testing::TestParamInfo<Target>& info) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits and underscores, which limits how a corpus folder may be
                             // named.
                             return std::string(info.param.corpus);
                         });

} // namespace
