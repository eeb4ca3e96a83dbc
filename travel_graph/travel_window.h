#pragma once

#include "buttons.h"
#include "event_clock.h"
#include "form_window.h"
#include "motion.h"
#include "overlay_controls.h"
#include "picture_box.h"
#include "text_inputs.h"
#include "travel_run.h"

#include <array>
#include <cstdint>
#include <optional>

namespace lessons::travel {

/// The window of the lesson "関数の利用２": a train and a bicycle travel between two stations,
/// their markers move along the drawn track and their distances from P grow into a
/// position–time graph on gamen. The six run buttons play the minutes 0 to 60 automatically
/// or one per press of 次; every handler runs on the window's event thread, and the runs'
/// waits let the other controls' handlers run nested inside them.
class TravelWindow : public lessons::FormWindow {
public:
    /// A ratio of 0 keeps gamen's image at the screen's device pixel ratio.
    explicit TravelWindow(double devicePixelRatio = 0);

    void formLoad();
    void syokiClick();
    void tugiheClick();
    void endClick();
    void a1Click();
    void b1Click();
    void ab1Click();
    void a2Click();
    void b2Click();
    void ab2Click();

    void resetScreen();
    void drawTravelFrame();
    /// Shows minute t of a run and moves the run's last graph points on.
    void stepMinute(TravelRun& run, int t);
    /// The body of every run button's Click handler. Pressed during a run, it only asks for
    /// its run and returns: the run under way ends when its wait returns, and the outermost
    /// handler plays the run asked for last, so that no run waits inside another run's wait.
    void requestRun(const TravelRun& run);
    /// Plays one run from the reset screen to minute 60, or until another run or the reset
    /// takes over.
    void runTravel(TravelRun& run);
    /// The pause after each minute, read from Combo1.
    std::int32_t pauseMilliseconds() const;

    lessons::EventClock* clock = &lessons::systemEventClock();
    std::int16_t minute = 0;
    std::int16_t nextRequested = 1;

    // Control panel
    lessons::Label* Label6 = nullptr;
    lessons::CommandButton* syoki = nullptr;
    lessons::Frame* Frame1 = nullptr;
    lessons::CommandButton* a1 = nullptr;
    lessons::CommandButton* b1 = nullptr;
    lessons::CommandButton* ab1 = nullptr;
    lessons::Frame* Frame2 = nullptr;
    lessons::CommandButton* a2 = nullptr;
    lessons::CommandButton* b2 = nullptr;
    lessons::CommandButton* ab2 = nullptr;
    lessons::CommandButton* tugihe = nullptr;
    lessons::Label* Label11 = nullptr;
    lessons::CheckBox* sen = nullptr;
    lessons::Label* Label7 = nullptr;
    lessons::CheckBox* iti = nullptr;
    lessons::Label* Label19 = nullptr;
    lessons::CheckBox* atai2 = nullptr;
    lessons::Label* Label9 = nullptr;
    lessons::CheckBox* jikan = nullptr;
    lessons::Label* Label10 = nullptr;
    lessons::CheckBox* atai = nullptr;

    // Scene; index 0 of Line3 and Line4 is the window half of a position guide, 1 the graph half
    lessons::ShapeControl* Shape2 = nullptr;
    lessons::Label* Label4 = nullptr;
    lessons::Label* Label5 = nullptr;
    lessons::LineControl* Line2 = nullptr;
    lessons::LineControl* Line8 = nullptr;
    lessons::LineControl* Line1 = nullptr;
    lessons::Label* Label8 = nullptr;
    lessons::Label* Label12 = nullptr;
    std::array<lessons::ShapeControl*, 2> Shape1{};
    lessons::LineControl* Line7 = nullptr;
    lessons::LineControl* Line9 = nullptr;
    std::array<lessons::LineControl*, 15> Line10{};
    std::array<lessons::LineControl*, 2> Line3{};
    std::array<lessons::LineControl*, 2> Line4{};

    // Right side
    lessons::Label* Label1 = nullptr;
    lessons::TextBox* Text1 = nullptr;
    lessons::Label* Label2 = nullptr;
    lessons::PictureBox* gamen = nullptr;
    lessons::TextBox* Text2 = nullptr;
    lessons::TextBox* Text3 = nullptr;
    lessons::TextBox* Text4 = nullptr;
    lessons::LineControl* Line6 = nullptr;
    lessons::Label* Label3 = nullptr;
    lessons::ComboBox* Combo1 = nullptr;
    lessons::CommandButton* end = nullptr;

private:
    /// The controls that show one vehicle.
    struct VehicleParts {
        lessons::ShapeControl& marker;
        lessons::LineControl& windowGuide;
        lessons::LineControl& graphGuide;
    };

    void buildPanel();
    void buildScene();
    void buildGraphSide(double devicePixelRatio);
    void connectHandlers();

    VehicleParts trainParts();
    VehicleParts bicycleParts();
    void moveVehicle(const VehicleParts& parts, const Placement& p, GraphPoint& last,
                     double offset);
    void placeDistanceLabel(lessons::TextBox& label, const Placement& p);
    void placeTimeLabel(int t);
    void placeTimeGuide(int t, double top);

    /// Waits for 次 after a manual run's minute; false when another run or the reset took over.
    bool waitForNext(std::uint64_t generation);

    /// Counts the runs and resets, so that a run whose wait saw another run button or the
    /// reset pressed knows that it is no longer the latest and ends.
    std::uint64_t runGeneration = 0;
    /// The run asked for by the last run button pressed, until the outermost handler plays it.
    std::optional<TravelRun> requestedRun;
    /// Whether a handler is already playing runs, further out on the stack.
    bool playingRuns = false;
};

} // namespace lessons::travel
