#pragma once

#include "fake_event_clock.h"
#include "pixels.h"
#include "travel_window.h"
#include "typing.h"

#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace lessons::travel {

inline constexpr lessons::Color ink = 0x000000; // gamen's foreground: the graph's segments
inline constexpr lessons::Color paleYellow = 0xC0FFFF;
inline constexpr lessons::Color frameGreen = 0x008000;

/// A shown lesson window whose waits run on a fake clock: time passes only in its pumps, and
/// a test acts as the user inside them through clock.duringPump.
class TravelTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.clock = &clock;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    /// Ticks or unticks a check box as the user does, by clicking its box.
    static void clickBox(lessons::CheckBox* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 8));
    }

    void tickAll() {
        for (lessons::CheckBox* box :
             {window.sen, window.iti, window.atai2, window.jikan, window.atai}) {
            if (box->value() == 0) clickBox(box);
        }
    }

    /// Types a pause into Combo1 in place of its text.
    void typePause(const QString& text) { lessons::typeInPlace(*window.Combo1->lineEdit(), text); }

    /// Whether the graph's ink covers the pixel nearest to (x, y) on gamen.
    bool inked(double x, double y) const {
        return window.gamen->surface.pointColor(int(std::lround(x)), int(std::lround(y))) == ink;
    }

    /// Whether a control of gamen lies wholly below its drawing area, out of sight.
    bool parked(const QWidget* box) const {
        return box->geometry().top() >= window.gamen->surface.height();
    }
    bool parked(const lessons::LineControl* line) const {
        const double below = window.gamen->surface.height() + line->width();
        return line->y1() > below && line->y2() > below;
    }

    lessons::FakeEventClock clock;
    TravelWindow window{1.0};
};

} // namespace lessons::travel
