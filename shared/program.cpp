#include "program.h"

#include "event_clock.h"
#include "lesson_font.h"
#include "lesson_style.h"
#include "picture_memory.h"
#include "qt_translations.h"

#include <cstdio>
#include <cstdlib>

namespace lessons {

namespace {

int& prepareScaling(int& argc) {
    keepPictureMemory();
    // Fractional scale factors (a projector at 1.5) are kept as they are, not rounded.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    return argc;
}

} // namespace

void endProgram() {
    // The lessons hold no files or settings; nothing needs to be saved or closed.
    std::fflush(nullptr);
    std::_Exit(0);
}

void pumpEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::uint32_t tickCount() {
    return std::uint32_t(systemEventClock().milliseconds());
}

LessonApplication::LessonApplication(int& argc, char** argv)
    : QApplication(prepareScaling(argc), argv) {
    installFontSubstitutes();
    setStyle(new LessonStyle);
    setFont(defaultLessonFont());
    installQtJapanese(*this);
}

} // namespace lessons
