#pragma once

#include "lesson_keys.h"

#include <memory>

class QAbstractButton;

namespace lessons::travel {

/// The keys of the travel lesson's window: PageDown, → and Space are 次 while a manual run
/// waits for it, Home is 初期画面. A key that presses 次 puts the focus on it, unless a text
/// box holds the focus, so that the next Space steps again wherever the focus was; a Space
/// while 次 is disabled is the focused control's own.
std::unique_ptr<LessonKeys> travelKeys(QWidget& window, QAbstractButton& tugihe,
                                       QAbstractButton& syoki);

} // namespace lessons::travel
