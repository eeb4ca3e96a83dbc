// A window that keeps its still controls in a layer shows, after every change, the pixels of
// the same window painted without the layer: where moving controls pass over still ones,
// where a still control painted later overlaps a moving one, after a resize and a new
// background, at every ratio.
#include "control_host.h"
#include "lesson_font.h"
#include "paint_recorder.h"
#include "pixels.h"

#include <QCoreApplication>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace lessons;

namespace {

constexpr Color green = 0x008000;

// A scene like the travel window's: ground, a dashed road, rails and sleepers that never
// change, two markers and a guide that move, and a still plate painted after the markers,
// which the train's marker runs under at its lowest.
struct Scene {
    explicit Scene(ControlHost& host) {
        ShapeControl& ground = host.addShape(ShapeControl::Kind::Rectangle, 56, 12, 121, 195);
        ground.setFill(0xE0E0E0);
        ground.setNoBorder();
        host.addLine(120, 8, 120, 208, black).setStyle(LineControl::Style::Dashed);
        host.addLine(184, 12, 24, 12, red, 5);
        bicycle = &host.addShape(ShapeControl::Kind::Oval, 128, 20, 40, 34);
        bicycle->setBorder(0x004040);
        bicycle->setFill(0x00FFFF);
        host.addLine(80, 4, 80, 210, black, 3);
        host.addLine(96, 4, 96, 210, black, 3);
        for (int x = 81; x <= 95; ++x)
            host.addLine(x, 4, x, 210, black).setStyle(LineControl::Style::Dashed);
        train = &host.addShape(ShapeControl::Kind::Rectangle, 72, 150, 34, 58);
        train->setBorder(0x400000);
        train->setFill(yellow);
        guide = &host.addLine(106, 180, 230, 180, blue, 3);
        plate = &host.addLabel(QStringLiteral("電車"), 60, 196, 33, 40);
        plate->setFont(lessonFont(14.25, true));
        plate->setBackColor(0xFFFF00);
    }
    Label* plate;
    ShapeControl* bicycle;
    ShapeControl* train;
    LineControl* guide;
};

// The host within a window, which paints only what changed in it.
struct Window {
    QWidget top;
    ControlHost& host = *new ControlHost(&top);
    std::unique_ptr<Scene> scene;
    QImage screen;

    Window(double ratio, bool layered) {
        top.resize(260, 240);
        host.setGeometry(0, 0, 240, 240);
        host.setBackColor(green);
        host.setKeepsStillLayer(layered);
        scene = std::make_unique<Scene>(host);
        top.show();
        QCoreApplication::processEvents();
        screen = renderAt(host, ratio);
    }
    // Paints what the change asked for into the screen's copy, as the backing store would.
    void paintChanges() {
        PaintRecorder recorder;
        host.installEventFilter(&recorder);
        QCoreApplication::processEvents();
        host.removeEventFilter(&recorder); // rendering below is a paint too
        const QRegion& painted = recorder.painted;
        // A resized window is painted whole, into a screen of its new size.
        if (screen.deviceIndependentSize() != QSizeF(host.size()))
            screen = renderAt(host, screen.devicePixelRatio());
        else if (!painted.isEmpty())
            host.render(&screen, painted.boundingRect().topLeft(), painted);
    }
};

struct Step {
    const char* name;
    std::function<void(Window&)> apply;
};

const Step steps[] = {
    {"train up", [](Window& w) { w.scene->train->setTop(140.3); }},
    {"guide follows", [](Window& w) { w.scene->guide->setEnds(106, 170.5, 230, 170.5); }},
    {"bicycle down", [](Window& w) { w.scene->bicycle->setTop(27.7); }},
    {"train far up", [](Window& w) { w.scene->train->setTop(40); }},
    {"guide far up", [](Window& w) { w.scene->guide->setEnds(106, 66, 230, 66); }},
    {"train under the plate", [](Window& w) { w.scene->train->setTop(185); }},
    {"guide over the plate", [](Window& w) { w.scene->guide->setEnds(40, 200, 230, 200); }},
    {"train back up", [](Window& w) { w.scene->train->setTop(100); }},
    {"still plate changed", [](Window& w) { w.scene->plate->setText(QStringLiteral("駅")); }},
    {"train by the changed plate", [](Window& w) { w.scene->train->setTop(160); }},
    {"resized", [](Window& w) { w.host.resize(250, 240); }},
    {"train after the resize", [](Window& w) { w.scene->train->setTop(90.5); }},
    {"guide after the resize", [](Window& w) { w.scene->guide->setEnds(106, 110, 230, 110); }},
    {"new background", [](Window& w) { w.host.setBackColor(0x00C0C0); }},
    {"train on the new background", [](Window& w) { w.scene->train->setTop(120); }},
    {"bicycle on the new background", [](Window& w) { w.scene->bicycle->setTop(60); }},
};

class StillLayerPixels : public testing::TestWithParam<double> {};

TEST_P(StillLayerPixels, ShowsWhatThePaintWithoutTheLayerShows) {
    const double ratio = GetParam();
    Window plain(ratio, false), layered(ratio, true);
    ASSERT_TRUE(layered.screen == plain.screen);
    for (const Step& step : steps) {
        for (Window* w : {&plain, &layered}) {
            step.apply(*w);
            w->paintChanges();
        }
        EXPECT_TRUE(layered.screen == plain.screen) << step.name;
        EXPECT_TRUE(layered.screen == renderAt(plain.host, ratio)) << step.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, StillLayerPixels, testing::Values(1.0, 1.5, 2.0));

} // namespace
