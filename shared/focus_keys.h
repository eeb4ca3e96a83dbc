#pragma once

class QKeyEvent;
class QWidget;

namespace lessons {

/// Whether the control with the keyboard focus needs a key for itself, so that a window's
/// keys leave it alone: a text box (also an editable list's) keeps the arrows, Home and End,
/// and, while it may be typed in, every key that types a character; an option button keeps
/// the arrows, which move the choice. No focus needs nothing.
bool focusedControlNeeds(const QWidget* focus, const QKeyEvent& key);

/// Whether a control is a text box or the text box of an editable list.
bool isTextBox(const QWidget* control);

} // namespace lessons
