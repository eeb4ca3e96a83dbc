#pragma once

#include "lesson_keys.h"

#include <memory>

class QAbstractButton;

namespace lessons::overlap {

/// The buttons of a sliding lesson that its keys press.
struct OverlapKeyButtons {
    QAbstractButton& susumu;
    QAbstractButton& modoru;
    QAbstractButton& jidou;
    QAbstractButton& tomeru;
    QAbstractButton& syokigamen;
};

/// The keys of a sliding lesson's window, as a presenter's remote sends them: PageDown or →
/// is 進む, PageUp or ← is 戻る, Home is 初期画面; F5 is 自動, and ストップ while a run is
/// under way (ストップ enabled), and so is Escape, which otherwise leaves full screen. Each
/// clicks its button, and only while the button is enabled.
std::unique_ptr<LessonKeys> overlapKeys(QWidget& window, const OverlapKeyButtons& buttons);

} // namespace lessons::overlap
