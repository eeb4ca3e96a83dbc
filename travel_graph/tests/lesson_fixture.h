#pragma once

#include "fake_event_clock.h"
#include "numbers.h"
#include "pixels.h"
#include "travel_lesson.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace lessons::travel {

inline constexpr Color ink = 0x000000; // the graph's segments and the scale texts
inline constexpr Color paleYellow = 0xC0FFFF;
inline constexpr Color frameGreen = 0x008000;

/// The drawing area of gamen, standing alone: 429 × 509 pixels of pale yellow.
inline PictureSurface gamenSurface(double ratio = 1.0) {
    return PictureSurface(429, 509, ratio, paleYellow);
}

/// The text of minute t in the minutes display.
inline QString minuteText(int t) {
    return numberText(t);
}

/// The run of the run button with the design name given ("a1" … "ab2").
inline TravelRun runOf(const std::string& button) {
    if (button == "a1") return a1Run;
    if (button == "b1") return b1Run;
    if (button == "ab1") return ab1Run;
    if (button == "a2") return a2Run;
    if (button == "b2") return b2Run;
    return ab2Run;
}

inline constexpr TravelChecks everyBoxTicked{
    .sen = true, .iti = true, .atai2 = true, .jikan = true, .atai = true};

/// A lesson on its own, drawing on a gamen of its own, whose waits run on a fake clock: time
/// passes only in its pumps, and a test acts as the user inside them through
/// clock.duringPump by calling the lesson's operations as the controls' handlers do.
class TravelLessonTest : public ::testing::Test {
protected:
    TravelLessonTest() {
        lesson.setClock(clock);
        lesson.load(gamen);
    }

    /// Whether the graph's ink covers the pixel nearest to (x, y) on gamen.
    bool inked(double x, double y) const {
        return gamen.pointColor(int(std::lround(x)), int(std::lround(y))) == ink;
    }

    /// Whether a label of gamen lies wholly below its drawing area, out of sight.
    bool parked(const LabelBox& label) const { return label.top >= gamen.height(); }
    /// Whether a guide of gamen, 3 pixels wide, lies wholly below its drawing area.
    bool parked(const LineEnds& line) const {
        const double below = gamen.height() + 3;
        return line.y1 > below && line.y2 > below;
    }

    const TravelShown& shown() const { return lesson.shown(); }
    void run(const TravelRun& run) { lesson.requestRun(run, gamen); }

    FakeEventClock clock;
    PictureSurface gamen = gamenSurface();
    TravelLesson lesson;
};

} // namespace lessons::travel
