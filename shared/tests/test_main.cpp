// One application object lives for a whole test program; tests run on the offscreen platform.
#include "program.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Listing the cases for CTest happens without the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    testing::GTEST_FLAG(death_test_style) = "threadsafe";
    lessons::LessonApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
