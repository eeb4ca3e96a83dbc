/*
 * Binds key combinations to a window's zoom and picture functions. Each sequence gets a QShortcut
 * of its own, so several of them can lead to the same action.
 */
#include "view_keys.h"

#include "form_window.h"
#include "lesson_picture.h"

#include <QShortcut>
#include <functional>

namespace lessons {

namespace {

void addKey(FormWindow& window, const QKeySequence& keys, std::function<void()> action) {
    // The window is the shortcut's parent and deletes it, so the reference to the window that each
    // action captures is not used after the window is gone.
    auto* shortcut = new QShortcut(keys, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, std::move(action));
}

} // namespace

void addViewKeys(FormWindow& window) {
    for (const char* keys : {"Ctrl+=", "Ctrl++", "Ctrl+Shift+="})
        addKey(window, QKeySequence(QString::fromLatin1(keys)), [&window] { window.zoomIn(); });
    addKey(window, QKeySequence(QStringLiteral("Ctrl+-")), [&window] { window.zoomOut(); });
    addKey(window, QKeySequence(QStringLiteral("Ctrl+0")), [&window] { window.zoomToDesign(); });
    // A text box with the focus takes Ctrl+C for its own text before a shortcut sees it.
    for (const char* keys : {"Ctrl+Shift+C", "Ctrl+C"})
        addKey(window, QKeySequence(QString::fromLatin1(keys)),
               [&window] { copyLessonPicture(window); });
    addKey(window, QKeySequence(QStringLiteral("Ctrl+S")),
           [&window] { saveLessonPicture(window); });
}

} // namespace lessons
