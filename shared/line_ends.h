#pragma once

namespace lessons {

/// The two ends of a line control, in its host's pixels: what a lesson keeps of a line that
/// its window shows.
struct LineEnds {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;

    bool operator==(const LineEnds&) const = default;
};

} // namespace lessons
