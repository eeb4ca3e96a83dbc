#pragma once

#include "fake_event_clock.h"
#include "lesson_fixture.h"
#include "pixels.h"
#include "travel_window.h"
#include "typing.h"

#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace lessons::travel {

/// A shown lesson window whose waits run on a fake clock: time passes only in its pumps, and
/// a test acts as the user inside them through clock.duringPump.
class TravelTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.lesson().setClock(clock);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    /// The windowed control of the design name given.
    template <class Control = QWidget> Control* control(const char* name) {
        auto* found = window.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    CommandButton* button(const char* name) { return control<CommandButton>(name); }
    CheckBox* box(const char* name) { return control<CheckBox>(name); }
    TextBox* textBox(const char* name) { return control<TextBox>(name); }
    ComboBox* combo1() { return control<ComboBox>("Combo1"); }
    PictureBox& gamen() { return *control<PictureBox>("gamen"); }
    QString minutesShown() { return textBox("Text1")->text(); }
    bool nextEnabled() { return button("tugihe")->isEnabled(); }

    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    void click(const char* name) { click(button(name)); }

    /// Ticks or unticks a check box as the user does, by clicking its box.
    static void clickBox(CheckBox* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 8));
    }

    static constexpr const char* checkBoxes[] = {"sen", "iti", "atai2", "jikan", "atai"};
    void tickAll() {
        for (const char* name : checkBoxes) {
            if (!box(name)->isChecked()) clickBox(box(name));
        }
    }

    /// Types a pause into Combo1 in place of its text.
    void typePause(const QString& text) { typeInPlace(*combo1()->lineEdit(), text); }

    /// Whether the graph's ink covers the pixel nearest to (x, y) on gamen.
    bool inked(double x, double y) {
        return gamen().surface.pointColor(int(std::lround(x)), int(std::lround(y))) == ink;
    }

    /// Whether a control of gamen lies wholly below its drawing area, out of sight.
    bool parked(const QWidget* box) { return box->geometry().top() >= gamen().surface.height(); }
    bool parked(const LineControl& line) {
        const double below = gamen().surface.height() + line.width();
        return line.y1() > below && line.y2() > below;
    }

    /// Every control that the lesson moves or writes shows what the lesson has.
    void expectShowsTheLesson() {
        const TravelShown& s = window.lesson().shown();
        EXPECT_EQ(minutesShown(), s.minutes.text);
        for (auto [name, label] : {std::pair{"Text2", &s.timeLabel},
                                   {"Text3", &s.distanceLabel},
                                   {"Text4", &s.secondDistanceLabel}}) {
            EXPECT_EQ(textBox(name)->text(), label->text.text) << name;
            EXPECT_EQ(textBox(name)->pos(), QPoint(label->left, label->top)) << name;
        }
        EXPECT_EQ(window.scene().trainMarker().top(), s.train.markerTop);
        EXPECT_EQ(window.scene().bicycleMarker().top(), s.bicycle.markerTop);
        auto ends = [](const LineControl& l) { return LineEnds{l.x1(), l.y1(), l.x2(), l.y2()}; };
        EXPECT_EQ(ends(window.scene().trainGuide()), s.train.windowGuide);
        EXPECT_EQ(ends(window.scene().bicycleGuide()), s.bicycle.windowGuide);
        EXPECT_EQ(ends(window.graph().trainGuide()), s.train.graphGuide);
        EXPECT_EQ(ends(window.graph().bicycleGuide()), s.bicycle.graphGuide);
        EXPECT_EQ(ends(window.graph().timeGuide()), s.timeGuide);
        EXPECT_EQ(nextEnabled(), s.tugiheEnabled);
    }

    FakeEventClock clock;
    TravelWindow window{1.0};
};

} // namespace lessons::travel
