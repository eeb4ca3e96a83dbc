#include "tick_numbers.h"

#include "numbers.h"

#include <array>

namespace lessons::graph_equation {

namespace {

// Where the numbers of one size stand, relative to the origin and the distance d of the
// tick: x offsets of the +x and -x numbers, y offset of both x-axis numbers, x offsets of the
// +y and -y numbers and the y offset of both y-axis numbers. A number with one digit more
// ("wide") stands further left by wideX on the x-axis and by wideY on the y-axis.
struct TickLayout {
    int pixelsPerUnit;
    int count;
    int step;
    double plusX, minusX, axisY;
    double plusYX, minusYX, axisYY;
    double wideX, wideY;
    bool (*wide)(int i);
};

constexpr std::array layouts{
    TickLayout{40, 7, 2, -15, -20, -2, -25, -30, -12, 8, 13, [](int i) { return i > 4; }},
    TickLayout{22, 5, 5, -15, -20, -2, -25, -30, -12, 8, 13, [](int i) { return i != 1; }},
    TickLayout{14, 8, 5, -15, -20, -2, -25, -30, -12, 8, 13, [](int i) { return i != 1; }},
    TickLayout{250, 2, 1, -12, -17, -2, -25, -30, -11, 0, 0, [](int) { return false; }},
    TickLayout{5, 11, 10, -23, -28, -2, -38, -43, -12, 0, 13, [](int i) { return i > 9; }},
};

} // namespace

std::vector<PlacedText> tickNumbers(int pixelsPerUnit, double originX, double originY) {
    std::vector<PlacedText> ticks;
    for (const TickLayout& t : layouts) {
        if (t.pixelsPerUnit != pixelsPerUnit) continue;
        for (int i = 1; i <= t.count; ++i) {
            const double value = t.step * i;
            const double d = value * pixelsPerUnit;
            const double w = t.wide(i) ? 1 : 0;
            const QString plus = numberText(value), minus = numberText(-value);
            ticks.push_back({plus, originX + t.plusX + d - t.wideX * w, originY + t.axisY});
            ticks.push_back({minus, originX + t.minusX - d - t.wideX * w, originY + t.axisY});
            ticks.push_back({plus, originX + t.plusYX - t.wideY * w, originY + t.axisYY - d});
            ticks.push_back({minus, originX + t.minusYX - t.wideY * w, originY + t.axisYY + d});
        }
    }
    return ticks;
}

} // namespace lessons::graph_equation
