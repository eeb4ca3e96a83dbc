#pragma once

#include "key_help_panel.h"
#include "key_map.h"

#include <functional>
#include <span>

namespace lessons {

/// The keys of one lesson's window: those every window has, F1 for the list of keys, F11
/// for full screen and Escape, and the lesson's own, which it binds on map(). Escape hides
/// the list when it shows; else it does what the lesson gives it first, if that takes it;
/// else it leaves full screen.
class LessonKeys {
public:
    /// The rows of the lesson's own keys, for the list.
    LessonKeys(QWidget& window, std::span<const KeyHelpRow> lessonRows);

    KeyMap& map() { return keys; }
    const KeyHelpPanel& help() const { return *panel; }
    /// What Escape does before it leaves full screen; true when it took the key.
    void setEscapeFirst(KeyMap::Action action) { escapeFirst = std::move(action); }

private:
    bool escape();

    QWidget& window;
    KeyMap keys;
    KeyHelpPanel* panel;
    KeyMap::Action escapeFirst;
};

} // namespace lessons
