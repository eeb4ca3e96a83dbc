/*
 * Remembers the last control disabled while focused, so that enabling that one can return the
 * focus.
 */
#include "focus_parking.h"

namespace lessons {

void FocusParking::setEnabled(QWidget& control, bool enabled) {
    QWidget* window = control.window();
    if (!enabled && control.isEnabled() && window->focusWidget() == &control) {
        // Must come before the disabling, during which Qt would pass the focus on.
        window->setFocus(Qt::OtherFocusReason);
        parked = &control;
    }
    control.setEnabled(enabled);
    if (enabled && parked == &control) {
        parked = nullptr;
        const QWidget* focus = window->focusWidget();
        if (!focus || focus == window) control.setFocus(Qt::OtherFocusReason);
    }
}

} // namespace lessons
