#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QWidget>

namespace lessons {

/// Makes a shown window the active one, as a click on it does.
inline bool activate(QWidget& window) {
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

/// A key pressed and let go as the window system hands it on: to the focused control of the
/// active window, or to the window when no control has the focus.
inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* to = QApplication::focusWidget();
    if (!to) to = QApplication::activeWindow();
    QTest::keyClick(to, key, modifiers);
}

/// The press of a key held down, repeated by the keyboard.
inline void repeatKey(Qt::Key key) {
    QWidget* to = QApplication::focusWidget();
    if (!to) to = QApplication::activeWindow();
    QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(to, &repeat);
}

/// The texts of the list of keys shown over a window, in reading order; none while it is
/// hidden.
inline QStringList shownKeyHelp(const QWidget& window) {
    const auto* panel = window.findChild<QWidget*>(QStringLiteral("keyHelp"));
    QStringList texts;
    if (!panel || !panel->isVisible()) return texts;
    for (const QLabel* label : panel->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace lessons
