#pragma once

#include "lesson_keys.h"

#include <array>
#include <functional>
#include <memory>

class QAbstractButton;

namespace lessons::graph_equation {

/// What the graph explorer's keys act on.
struct GraphKeyControls {
    /// The plane, Picture1.
    QWidget& plane;
    /// The size buttons Command3(0) to Command3(4).
    std::array<QAbstractButton*, 5> sizeButtons;
    /// The index of the size button chosen now.
    std::function<int()> chosenSize;
    /// Moves the plane by steps of its grid: columns to the right, rows downwards.
    std::function<void(int columns, int rows)> pan;
};

/// The keys of the graph explorer's window. While the plane has the focus, the arrows move
/// it one step of its grid that way, with Shift five, and + and - press the size button of
/// the next larger or smaller plane in the order 最小, 小, 中, 大, 最大, as the mouse wheel
/// over the plane does at any time.
std::unique_ptr<LessonKeys> graphKeys(QWidget& window, const GraphKeyControls& controls);

} // namespace lessons::graph_equation
