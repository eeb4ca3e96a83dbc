// One application object lives for a whole test program; tests run on the offscreen platform.
#include "program.h"

#include <gtest/gtest.h>

// The sanitizers' options of the test programs: Qt's caches live to the end, and a fault ends
// the program with a stack trace.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0:abort_on_error=1";
}
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

int main(int argc, char** argv) {
    // Listing the cases for CTest happens without the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    testing::GTEST_FLAG(death_test_style) = "threadsafe";
    lessons::LessonApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
