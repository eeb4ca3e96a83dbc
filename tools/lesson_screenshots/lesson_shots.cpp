/*
 * Drives four lesson windows through their named controls and collects a picture of each. The shot
 * functions follow one pattern: build a local window, show it, set its controls, then take
 * lessonImage while the window still exists. Each shot starts from a new window, so no state
 * carries over from one to the next.
 */
#include "lesson_shots.h"

#include "graph_window.h"
#include "overlap_window.h"
#include "trapezoid_scenario.h"
#include "travel_window.h"
#include "triangle_scenario.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <stdexcept>

namespace lessons::screenshots {

namespace {

template <class Control> Control& named(QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    // The lookup needs both name and type, so a control of another class under this name also ends
    // in the throw.
    if (!control)
        throw std::runtime_error(window.windowTitle().toStdString() + " has no control " + name);
    return *control;
}

void click(QWidget& window, const char* name, int times = 1) {
    for (int i = 0; i < times; ++i)
        named<QAbstractButton>(window, name).click();
}

QImage overlapShot(std::unique_ptr<overlap::OverlapScenario> scenario, int steps,
                   double devicePixels) {
    overlap::OverlapWindow window(std::move(scenario));
    window.load();
    window.show();
    // 方眼, 表 and グラフ first, so that the steps print the table and draw the curve.
    for (const char* box : {"check1", "check3", "check2"})
        click(window, box);
    // 12 presses bring overlap_slide to x = 6 and 8 bring overlap_gap to x = 4, so a press is
    // worth 0.5.
    click(window, "susumu", steps);
    return window.lessonImage(devicePixels);
}

QImage travelShot(double devicePixels) {
    travel::TravelWindow window;
    window.show();
    // Ticked before the run, since a minute draws its segment, guides and labels only for boxes
    // ticked at that time.
    for (const char* box : {"sen", "iti", "atai2", "jikan", "atai"})
        click(window, box);
    // No pause between the minutes: the run of 電車・自転車 ends inside its click.
    named<QComboBox>(window, "Combo1").setEditText(QStringLiteral("0"));
    click(window, "ab1");
    return window.lessonImage(devicePixels);
}

QImage graphShot(double devicePixels) {
    graph_equation::GraphWindow window;
    window.load();
    window.show();
    // The inputs 1 and 2 give y = x² and y = x + 2, which cross at x = -1 and x = 2.
    named<QLineEdit>(window, "Text1(0)").setText(QStringLiteral("1"));
    named<QLineEdit>(window, "Text1(1)").setText(QStringLiteral("2"));
    click(window, "Command4");
    click(window, "Command5");
    return window.lessonImage(devicePixels);
}

} // namespace

std::vector<LessonShot> lessonShots(double devicePixels) {
    // The test matches shots to its rows by index, so this order must stay in step with them.
    std::vector<LessonShot> shots;
    shots.push_back(
        {QStringLiteral("overlap_slide"),
         overlapShot(std::make_unique<overlap::TrapezoidScenario>(), 12, devicePixels)});
    shots.push_back({QStringLiteral("overlap_gap"),
                     overlapShot(std::make_unique<overlap::TriangleScenario>(), 8, devicePixels)});
    shots.push_back({QStringLiteral("travel_graph"), travelShot(devicePixels)});
    shots.push_back({QStringLiteral("graph_equation"), graphShot(devicePixels)});
    return shots;
}

} // namespace lessons::screenshots
