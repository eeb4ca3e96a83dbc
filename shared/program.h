#pragma once

#include <QApplication>
#include <cstdint>

namespace lessons {

/// Ends the program at once, also from inside a nested wait.
void endProgram();

/// Runs all pending window events, then returns.
void pumpEvents();

/// Milliseconds since the program started, as a 32-bit count.
std::uint32_t tickCount();

/// The application object of a lesson: the fonts of the window designs, one look for every
/// control, and coordinates that stay in the lesson's pixels at any screen scale.
class LessonApplication : public QApplication {
public:
    LessonApplication(int& argc, char** argv);
};

} // namespace lessons
