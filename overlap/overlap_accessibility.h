#pragma once

#include "live_description.h"
#include "overlap_lesson.h"

class QWidget;

namespace lessons::overlap {

/// What a screen reader tells of a sliding lesson's window: the names of its controls, by
/// their captions or the labels beside them, and the descriptions of the board, the graph and
/// the table, which follow the lesson.
class OverlapAccessibility {
public:
    OverlapAccessibility(QWidget& window, QWidget& kokuban, QWidget& gamen, QWidget& hyo,
                         const OverlapLesson& lesson);

    /// After every change of the lesson.
    void update();

private:
    LiveDescription board;
    LiveDescription graph;
    LiveDescription table;
};

} // namespace lessons::overlap
