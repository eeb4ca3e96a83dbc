// Random sequences of user actions against the window of travel_graph.
#include "buttons.h"
#include "event_soak.h"
#include "key_presses.h"
#include "numbers.h"
#include "soak_input.h"
#include "soak_seeds.h"
#include "text_inputs.h"
#include "travel_graph_drawing.h"
#include "travel_window.h"
#include "wait_depth.h"
#include "whole_picture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace lessons::soak {
namespace {

using travel::TravelWindow;

constexpr int actionsPerSequence = 60;

// Finds a control by its object name and type. A missing one aborts the whole test program,
// because the function returns a reference and has nothing to refer to.
template <class Control> Control& named(QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (!control) {
        ADD_FAILURE() << "the window has no control " << name;
        std::abort();
    }
    return *control;
}

constexpr const char* runButtons[] = {"a1", "b1", "ab1", "a2", "b2", "ab2"};
constexpr const char* checkBoxes[] = {"sen", "iti", "atai2", "jikan", "atai"};
constexpr const char* labelBoxes[] = {"Text1", "Text2", "Text3", "Text4"};

/// The minutes the lesson shows, followed as it shows them: a run begins at minute 0 and goes
/// on one minute at a time; after 初期画面 or a run button, no minute of an earlier run follows.
class MinuteOrder {
public:
    // Returns an empty text when the minute is in order, else what went wrong. After 0, 1, 2 a 4
    // gives "minute 4 follows minute 2"; after runEnded only 0 is accepted, since last is -1 then.
    std::string shown(int minute) {
        const bool inOrder = minute == 0 || minute == last + 1;
        const std::string before =
            last < 0 ? "初期画面 or a run button" : "minute " + std::to_string(last);
        const std::string wrong =
            inOrder ? "" : "minute " + std::to_string(minute) + " follows " + before;
        // Stored even when wrong, so one skipped minute is not reported again at the next.
        last = minute;
        return wrong;
    }
    /// 初期画面 or a run button was pressed: the run that showed the last minute is over.
    void runEnded() { last = -1; }

private:
    int last = -1;
};

SequenceResult travelSequence(std::uint64_t seed, bool quits) {
    // Declared before the window, so it is destroyed after the window whose lesson uses it.
    FakeEventClock clock;
    TravelWindow window(1.0);
    window.lesson().setClock(clock);
    window.show();
    if (!activate(window)) return {"the window did not become active"};
    CommandButton& end = named<CommandButton>(window, "end");
    guardQuitButton(end, quits);
    EventSoak soak(seed, clock);
    travel::TravelLesson& lesson = window.lesson();

    MinuteOrder order;
    std::uint64_t minutesWritten = lesson.shown().minutes.writes;
    // The handler already set is kept and called first, so whatever it does for the window still
    // happens under the new one.
    const auto showLesson = lesson.changed;
    lesson.changed = [&, showLesson] {
        showLesson();
        // A call without a new write of the minutes shows no new minute. Counting writes instead
        // of comparing values also catches a minute such as 5 written twice.
        if (lesson.shown().minutes.writes == minutesWritten) return;
        minutesWritten = lesson.shown().minutes.writes;
        const std::string wrong = order.shown(lesson.state().minute);
        if (!wrong.empty()) soak.fail(wrong);
    };
    // Connected after the window's own handlers, so these run once the press was handled.
    for (const char* name : runButtons)
        QObject::connect(&named<CommandButton>(window, name), &QAbstractButton::clicked,
                         [&order] { order.runEnded(); });
    QObject::connect(&named<CommandButton>(window, "syoki"), &QAbstractButton::clicked,
                     [&order] { order.runEnded(); });

    soak.actions = windowActions(soak, window);
    // The actions capture name by value, since the loop variable is gone when they are played.
    for (const char* name : runButtons)
        soak.actions.push_back({std::string("click ") + name, 3, [&window, name] {
                                    clickControl(named<CommandButton>(window, name));
                                }});
    soak.actions.push_back(
        {"click 次", 14, [&window] { clickControl(named<CommandButton>(window, "tugihe")); }});
    soak.actions.push_back(
        {"click 初期画面", 3, [&window] { clickControl(named<CommandButton>(window, "syoki")); }});
    for (const char* name : checkBoxes)
        soak.actions.push_back({std::string("click ") + name, 2,
                                [&window, name] { clickControl(named<CheckBox>(window, name)); }});
    ComboBox& combo1 = named<ComboBox>(window, "Combo1");
    soak.actions.push_back({"a bad pause", 4, [&] { enterBadText(soak, *combo1.lineEdit()); }});
    soak.actions.push_back({"a listed pause", 2, [&] { useList(soak, combo1); }});
    soak.actions.push_back(
        {"type into a label box", 2,
         [&] { enterBadText(soak, named<TextBox>(window, labelBoxes[soak.below(4)])); }});
    // What the user typed into Text1 (a key may type there too) stays until the next minute.
    std::uint64_t typedAtWrite = ~0ull;
    // textEdited comes for the user's edits and not for setText, so the lesson's own writes don't
    // set this. Text typed at count 7 excuses Text1 until the count is 8.
    QObject::connect(&named<TextBox>(window, "Text1"), &QLineEdit::textEdited,
                     [&] { typedAtWrite = lesson.shown().minutes.writes; });
    soak.actions.push_back(
        {"click gamen", 1, [&window] { clickControl(named<QWidget>(window, "gamen")); }});
    // Moves a waiting run on by one click of 次, and does nothing when the button is disabled.
    soak.finishRun = [&window] {
        auto& tugihe = named<CommandButton>(window, "tugihe");
        if (tugihe.isEnabled()) clickControl(tugihe);
    };

    soak.invariants = [&]() -> std::string {
        const travel::TravelState& s = lesson.state();
        if (s.minute < 0 || s.minute > 60)
            return "minute " + std::to_string(s.minute) + " is out of its range";
        if (s.nextRequested != 0 && s.nextRequested != 1)
            return "nextRequested is " + std::to_string(s.nextRequested);
        const travel::BoxText& minutes = lesson.shown().minutes;
        // The first write may be the plain "0" of the start, which is accepted as it stands; other
        // texts must equal numberText of the minute.
        const bool atLoad = minutes.writes == 1 && minutes.text == QStringLiteral("0");
        if (!atLoad && minutes.text != numberText(s.minute))
            return "the minutes display reads '" + minutes.text.toStdString() + "' at minute " +
                   std::to_string(s.minute);
        if (minutes.writes != typedAtWrite &&
            named<TextBox>(window, "Text1").text() != minutes.text)
            return "Text1 does not show the minute";
        for (const char* name : {"syoki", "a1", "b1", "ab1", "a2", "b2", "ab2", "end"})
            if (!named<CommandButton>(window, name).isEnabled())
                return std::string(name) + " is disabled";
        const bool next = named<CommandButton>(window, "tugihe").isEnabled();
        if (next != lesson.shown().tugiheEnabled) return "次 does not show the lesson's state";
        // The depth must be exactly 1, so nested waits break the rule as well as none at all.
        if (next && WaitDepth::current() != 1) return "次 is enabled with no run under way";
        return "";
    };
    if (quits) {
        for (SoakAction& quit : quitActions(end, window))
            soak.actions.push_back(std::move(quit));
    }
    // play stands first, so the sequence runs with quits too; only the comparison of the picture
    // is left out then, and also when play returns false.
    if (soak.play(actionsPerSequence) && !quits) {
        const std::string apart = apartFromWhole(
            "gamen", named<PictureBox>(window, "gamen").surface,
            [&](PictureSurface& gamen) { travel::renderTravelGraph(gamen, lesson); });
        if (!apart.empty()) soak.fail(apart + " at the end");
    }
    // Code after this runs only if the click did not end the program; the result then reaches
    // playQuittingSequence, which exits with status 3.
    if (quits) quitAtTheEnd(end);
    return {soak.failure(), soak.played(), soak.playedInWaits()};
}

// Seeds 3000 to 3299 are played in twelve blocks, the last from 3275, and 3900 to 3905 with quits.
LESSONS_SOAK_TESTS(TravelSoak, travelSequence, 3000)

} // namespace
} // namespace lessons::soak
