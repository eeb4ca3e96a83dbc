#include "tick_numbers.h"

#include "numbers.h"

#include <array>
#include <utility>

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

// The texts of a size's numbers, of each step outwards the positive and the negative one.
using TickTexts = std::vector<std::pair<QString, QString>>;

// Made once for every size: a pan moves the numbers, their texts stay.
const TickTexts& textsOf(std::size_t layout) {
    static const std::array<TickTexts, layouts.size()> all = [] {
        std::array<TickTexts, layouts.size()> texts;
        for (std::size_t k = 0; k < layouts.size(); ++k)
            for (int i = 1; i <= layouts[k].count; ++i) {
                const double value = layouts[k].step * i;
                texts[k].emplace_back(numberText(value), numberText(-value));
            }
        return texts;
    }();
    return all[layout];
}

} // namespace

std::vector<PlacedText> tickNumbers(int pixelsPerUnit, double originX, double originY) {
    std::vector<PlacedText> ticks;
    for (std::size_t k = 0; k < layouts.size(); ++k) {
        const TickLayout& t = layouts[k];
        if (t.pixelsPerUnit != pixelsPerUnit) continue;
        const TickTexts& texts = textsOf(k);
        ticks.reserve(4 * texts.size());
        for (int i = 1; i <= t.count; ++i) {
            const double value = t.step * i;
            const double d = value * pixelsPerUnit;
            const double w = t.wide(i) ? 1 : 0;
            const auto& [plus, minus] = texts[std::size_t(i - 1)];
            ticks.push_back({plus, originX + t.plusX + d - t.wideX * w, originY + t.axisY});
            ticks.push_back({minus, originX + t.minusX - d - t.wideX * w, originY + t.axisY});
            ticks.push_back({plus, originX + t.plusYX - t.wideY * w, originY + t.axisYY - d});
            ticks.push_back({minus, originX + t.minusYX - t.wideY * w, originY + t.axisYY + d});
        }
    }
    return ticks;
}

} // namespace lessons::graph_equation
