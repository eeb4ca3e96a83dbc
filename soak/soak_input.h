#pragma once

#include "event_soak.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace lessons::soak {

/// Clicks a control where a user would, enabled or not (a disabled one takes no click).
void clickControl(QWidget& control);
/// Types a short text at the end of a box or in place of what it holds, key by key;
/// characters beyond ASCII come as the text of a key, as an input method gives them.
void typeInto(EventSoak& soak, QLineEdit& box, const QString& text);
/// Pastes a text into a box through the clipboard and Ctrl+V, in place of its text or not.
void pasteInto(EventSoak& soak, QLineEdit& box, const QString& text);
/// Types or pastes one of the bad texts into a box.
void enterBadText(EventSoak& soak, QLineEdit& box);
/// Chooses an item of a drop-down list with the keyboard, or opens and closes its list.
void useList(EventSoak& soak, QComboBox& list);
/// Presses one of the keys a class uses (the remote's PageDown and PageUp, the arrows, F5,
/// Escape, Home, F1, F11, Ctrl+= / Ctrl+- / Ctrl+0, + and -, Space, Enter, Tab, copying), to
/// the focused control as the window system hands it on; sometimes as a repeat of a held key.
void pressClassroomKey(EventSoak& soak);
/// Resizes the window by hand to a size from very small to larger than a screen, maximises it
/// or brings it back to its size.
void resizeWindow(EventSoak& soak, QWidget& window);

/// Keeps a quit button from ending the process in the tests that play in it: it takes no key
/// (the focus may reach it, but Space and Enter there do nothing) and, unless clicks are to
/// end the process, no click.
void guardQuitButton(QWidget& button, bool clicksEnd);

/// The ways a user ends a lesson, for a sequence played in a process of its own: a click on
/// its quit button and a close of its window, also inside a run's waits. Each prints a line
/// "quit: …" just before it acts, which the test that started the process times its end by.
std::vector<SoakAction> quitActions(QWidget& button, QWidget& window);
/// Clicks the quit button after the line "quit: …", at the end of a sequence.
void quitAtTheEnd(QWidget& button);

/// The actions every lesson's window takes: keys, resizes and the focus moved by a click.
std::vector<SoakAction> windowActions(EventSoak& soak, QWidget& window);

} // namespace lessons::soak
