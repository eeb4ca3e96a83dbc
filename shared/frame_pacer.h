#pragma once

#include <QObject>
#include <cstdint>

class QWidget;

namespace lessons {

class EventClock;

/// Holds a window's paints to one a refresh interval of its screen while a paced wait is under
/// way: a run that steps faster than the screen shows would otherwise paint pictures no one
/// sees. A paint held back is sent when its interval has passed, and at once when the waits
/// end, so the newest state reaches the screen within one interval. A press of a key or a
/// mouse button lets the next paint through at once, and outside the waits no paint is held.
class FramePacer : public QObject {
public:
    explicit FramePacer(QWidget& window);
    ~FramePacer() override;
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    /// Whether an update request of the window may paint now; when not, the pacer sends it
    /// again in time.
    bool admits();
    /// The milliseconds a frame lasts on the window's screen.
    double frameInterval() const;

    /// The last paced wait has ended: the paints held back go out with the next events.
    static void waitsEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arm();
    void sendHeldFrame();
    void postHeldFrame();

    QWidget& window;
    // The clock of the wait the last frame was shown in, and the time it was shown at.
    EventClock* frameClock = nullptr;
    std::int64_t lastFrame = 0;
    bool held = false;
    bool armed = false;
    bool pressed = false;
    bool resending = false;
};

} // namespace lessons
