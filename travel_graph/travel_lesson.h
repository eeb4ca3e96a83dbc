#pragma once

#include "event_clock.h"
#include "motion.h"
#include "picture_surface.h"
#include "travel_run.h"
#include "travel_shown.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace lessons::travel {

/// The lesson's two state variables.
struct TravelState {
    std::int16_t minute = 0;        // the minute of the run now shown, 0 … 60
    std::int16_t nextRequested = 1; // 1 when the next manual step may proceed, else 0
};

/// The lesson "関数の利用２": a train and a bicycle travel between two stations, and their
/// distances from P grow into a position–time graph on gamen. It holds the state of the
/// lesson and what its controls show, and plays the runs of the minutes 0 to 60; it draws on
/// the gamen surface each operation is given. Every operation runs on the window's event
/// thread. A run's waits pump the window's events, so the handlers of the controls run nested
/// inside them and may call the other operations between two minutes.
class TravelLesson {
public:
    /// Called whenever what the controls show has changed: at the end of each operation and
    /// before every wait, so that the window shows the lesson before any event of a wait runs.
    std::function<void()> changed;

    void setClock(EventClock& clock) { this->clock = &clock; }
    /// What the check boxes say; a minute reads it afresh.
    void setChecks(const TravelChecks& checks) { boxes = checks; }
    /// The text of Combo1, which gives the pause after each minute.
    void setPauseText(const QString& text) { pauseText = text; }

    /// The window's start: the minutes display shows "0", then resetScreen.
    void load(PictureSurface& gamen);
    /// The empty graph, the markers at their stations, the guides and labels parked, 次
    /// disabled. The minutes display, the check boxes and the pause stay as they are.
    void resetScreen(PictureSurface& gamen);
    /// Clears gamen and draws the empty graph; no segment is on it any more.
    void drawTravelFrame(PictureSurface& gamen);
    /// 初期画面: ends the run under way at once, and a run asked for within the same wait,
    /// then resetScreen.
    void showInitialScreen(PictureSurface& gamen);
    /// 次: the manual run waiting for it goes on to its next minute. Like its button, it does
    /// nothing while 次 is disabled.
    void requestNext();
    /// Shows minute t of a run and moves the run's last graph points on.
    void stepMinute(TravelRun& run, int t, PictureSurface& gamen);
    /// A run button: plays the run from the reset screen to minute 60 on gamen. Asked for
    /// during a run, it only asks for its run and returns: the run under way ends when its
    /// wait returns, and the outermost call plays the run asked for last on its own gamen, so
    /// that no run waits inside another run's wait.
    void requestRun(const TravelRun& run, PictureSurface& gamen);
    /// The pause after each minute: the leading number of Combo1's text, rounded.
    std::int32_t pauseMilliseconds() const;

    const TravelState& state() const { return variables; }
    const TravelChecks& checks() const { return boxes; }
    const TravelShown& shown() const { return display; }
    /// The graph's segments drawn on gamen since its frame, in the order drawn.
    const std::vector<GraphSegment>& segments() const { return segmentsDrawn; }

private:
    void runTravel(TravelRun& run, PictureSurface& gamen);
    /// Waits for 次 after a manual run's minute; false when another run or the reset took over.
    bool waitForNext(std::uint64_t generation);
    void notify();

    void moveVehicle(VehicleShown& vehicle, double markerLeft, const Placement& p, GraphPoint& last,
                     double offset, PictureSurface& gamen);
    void placeDistanceLabel(LabelBox& label, const Placement& p);
    void placeTimeLabel(int t);
    void placeTimeGuide(int t, double top);

    EventClock* clock = &systemEventClock();
    TravelState variables;
    TravelChecks boxes;
    QString pauseText = QStringLiteral("100");
    TravelShown display;
    std::vector<GraphSegment> segmentsDrawn;

    /// Counts the runs and resets, so that a run whose wait saw another run button or the
    /// reset pressed knows that it is no longer the latest and ends.
    std::uint64_t runGeneration = 0;
    /// The run asked for by the last run button pressed, until the outermost call plays it.
    std::optional<TravelRun> requestedRun;
    /// Whether a call is already playing runs, further out on the stack.
    bool playingRuns = false;
};

} // namespace lessons::travel
