/*
 * Gives the plane its keyboard and wheel control. A bound key first asks whether the plane has the
 * focus; without it the handler returns false and changes nothing. Arrows go to the caller's pan,
 * while + and - share stepSize with the wheel, which clicks a size button so that the change takes
 * the same path as a mouse click.
 */
#include "graph_keys.h"

#include "plane_wheel.h"

#include <QAbstractButton>
#include <QApplication>
#include <algorithm>

namespace lessons::graph_equation {

namespace {

constexpr KeyHelpRow graphRows[] = {
    {u"←　↑　→　↓", u"座標平面を１目盛り動かす"},
    {u"Shift + 矢印", u"座標平面を５目盛り動かす"},
    {u"+ / -", u"座標平面の大きさを一つ大きく／小さく（最小・小・中・大・最大の順）"},
    {u"", u"（矢印と + - は、座標平面をクリックするか Tab で選んでから）"},
    {u"マウスのホイール", u"座標平面の上で、手前へ回すと + 、奥へ回すと -"},
};

// The size buttons' indexes from the plane that shows the fewest units to the one that
// shows the most: 最小, 小, 中, 大, 最大.
constexpr std::array<int, 5> sizesInOrder{3, 0, 1, 2, 4};

struct Arrow {
    Qt::Key key;
    int columns;
    int rows;
};
constexpr Arrow arrows[] = {
    {Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}};
// Shift with → at 22 pixels to the unit asks for 5 × 22 = 110 pixels; at 5 pixels, where a step is
// ten units, for 250.
constexpr int shiftedSteps = 5;

} // namespace

std::unique_ptr<LessonKeys> graphKeys(QWidget& window, const GraphKeyControls& controls) {
    auto keys = std::make_unique<LessonKeys>(window, graphRows);
    KeyMap& map = keys->map();
    // The handlers run after this call has returned, so they hold the plane's address and copies
    // of the callbacks, never a reference to controls.
    QWidget* plane = &controls.plane;
    const auto onPlane = [plane] { return QApplication::focusWidget() == plane; };

    for (const Arrow& a : arrows) {
        for (int steps : {1, shiftedSteps}) {
            const Qt::KeyboardModifiers held = steps == 1 ? Qt::NoModifier : Qt::ShiftModifier;
            map.bind(
                a.key, held,
                [onPlane, pan = controls.pan, a, steps] {
                    if (!onPlane()) return false;
                    pan(a.columns * steps, a.rows * steps);
                    return true;
                },
                KeyMap::Repeat::again);
        }
    }

    const auto stepSize = [buttons = controls.sizeButtons,
                           chosen = controls.chosenSize](int steps) {
        // Works on places in sizesInOrder, not on button indexes: button 1 (中) stands at place 2,
        // so a step of 1 leads to place 3, button 2 (大). At either end the clamp gives the same
        // place, and no click or redraw follows.
        const auto now = std::find(sizesInOrder.begin(), sizesInOrder.end(), chosen());
        if (now == sizesInOrder.end()) return;
        const int from = int(now - sizesInOrder.begin());
        const int to = std::clamp(from + steps, 0, int(sizesInOrder.size()) - 1);
        if (to != from) buttons[std::size_t(sizesInOrder[std::size_t(to)])]->click();
    };
    const auto sizeKey = [onPlane, stepSize](int direction) {
        return [onPlane, stepSize, direction] {
            if (!onPlane()) return false;
            stepSize(direction);
            return true;
        };
    };
    // + comes with Shift on most keyboards, and from the keypad without it.
    for (Qt::KeyboardModifiers held : {Qt::NoModifier, Qt::ShiftModifier})
        map.bind(Qt::Key_Plus, held, sizeKey(1), KeyMap::Repeat::again);
    map.bind(Qt::Key_Minus, sizeKey(-1), KeyMap::Repeat::again);
    new PlaneWheel(controls.plane, stepSize);
    return keys;
}

} // namespace lessons::graph_equation
