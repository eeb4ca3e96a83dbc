// The frames a run shows on a 60 Hz screen: a run that steps every 10 ms paints at most once
// a frame, ends with its last minute on the screen, and a press during it answers at once.
#include "paced_wait.h"
#include "paint_recorder.h"
#include "travel_fixture.h"

#include <set>

namespace lessons::travel {

namespace {

// A frame of the offscreen platform's 60 Hz screen, in whole milliseconds of the clock.
constexpr std::int64_t frame = 17;

// Installed on the application: the times of the clock at which the window or one of its
// controls was painted, each time once.
struct FrameTimes : QObject {
    FrameTimes(QWidget& shown, const FakeEventClock& counted) : window(shown), clock(counted) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == &window)
            times.insert(clock.now);
        return false;
    }
    QWidget& window;
    const FakeEventClock& clock;
    std::set<std::int64_t> times;
};

class Frames : public TravelTest {
protected:
    void SetUp() override {
        TravelTest::SetUp();
        tickAll();
        typePause(QStringLiteral("10"));
        QCoreApplication::processEvents();
        qApp->installEventFilter(&frames);
    }
    FrameTimes frames{window, clock};
};

TEST_F(Frames, ARunPaintsAtMostOnceAFrameAndEndsWithItsLastMinute) {
    struct Row {
        const char* run;
        const char* pause;
    };
    for (const Row row : {Row{"a1", "10"}, Row{"ab1", "10"}, Row{"b1", "7"}, Row{"ab1", "1"}}) {
        typePause(QString::fromLatin1(row.pause));
        QCoreApplication::processEvents();
        frames.times.clear();
        click(row.run);
        const std::int64_t length = 61 * typedWait(QString::fromLatin1(row.pause));
        ASSERT_GE(std::int64_t(frames.times.size()), length / frame) << row.run;
        std::int64_t previous = *frames.times.begin();
        for (std::int64_t time : frames.times) {
            if (time == previous) continue;
            EXPECT_GE(time - previous, frame) << row.run << ": at most one frame an interval";
            EXPECT_LE(time - previous, frame) << row.run << ": the newest minute within a frame";
            previous = time;
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(minutesShown(), minuteText(60));
        const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(onScreen(window).convertToFormat(QImage::Format_RGB32), drawn)
            << row.run << " " << row.pause << ": the last minute as drawn afresh";
    }
}

TEST_F(Frames, APressDuringARunIsShownAtOnce) {
    std::int64_t pressedAt = -1;
    clock.duringPump = [&](int pump) {
        // Two milliseconds after a frame, when the next would be 15 ms away.
        if (pressedAt >= 0 || pump < 100 || clock.now - *frames.times.rbegin() != 2) return;
        pressedAt = clock.now;
        clickBox(box("sen"));
    };
    click("a1");
    ASSERT_GE(pressedAt, 0);
    EXPECT_FALSE(box("sen")->isChecked());
    const auto shown = frames.times.lower_bound(pressedAt);
    ASSERT_NE(shown, frames.times.end());
    EXPECT_LE(*shown - pressedAt, 1) << "painted with the press or in the pump after it";
}

// Outside a run nothing is held, as when a drag moves a picture: each change is painted
// before the next, however close.
TEST_F(Frames, OutsideARunEveryChangeIsPaintedAtOnce) {
    PaintRecorder paints;
    box("sen")->installEventFilter(&paints);
    for (int change = 1; change <= 3; ++change) {
        box("sen")->update();
        QCoreApplication::processEvents();
        EXPECT_EQ(paints.paints, change);
    }
}

} // namespace

} // namespace lessons::travel
