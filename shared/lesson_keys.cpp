/*
 * Binds the keys common to lesson windows and settles by a fixed order what Escape acts on.
 */
#include "lesson_keys.h"

namespace lessons {

LessonKeys::LessonKeys(QWidget& window, std::span<const KeyHelpRow> lessonRows)
    : window(window), keys(window), panel(new KeyHelpPanel(window, lessonRows)) {
    keys.bind(Qt::Key_F1, [this] {
        panel->toggle();
        return true;
    });
    keys.bind(Qt::Key_F11, [&window] {
        // Flips only the full-screen bit, so a maximised window keeps that state for its return.
        window.setWindowState(window.windowState() ^ Qt::WindowFullScreen);
        return true;
    });
    keys.bind(Qt::Key_Escape, [this] { return escape(); });
}

bool LessonKeys::escape() {
    if (panel->isVisible()) {
        panel->hide();
        return true;
    }
    if (escapeFirst && escapeFirst()) return true;
    // Not taken here, so Escape goes on to the focused control.
    if (!(window.windowState() & Qt::WindowFullScreen)) return false;
    window.setWindowState(window.windowState() & ~Qt::WindowFullScreen);
    return true;
}

} // namespace lessons
