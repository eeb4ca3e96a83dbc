// A change of an overlay control has its host paint again where the control was and where it
// is now, and nowhere else; what the screen keeps from before shows no trace of the old place.
#include "dashed_line.h"
#include "form_window.h"
#include "lesson_font.h"
#include "paint_recorder.h"
#include "picture_box.h"
#include "pixels.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <string_view>
#include <utility>

using namespace lessons;

namespace {

constexpr Color teal = 0x808000;
constexpr Color green = 0x008000;

// The controls of a small scene and a change of one of them; before and after are the
// places the changed control covers, in host pixels.
struct Scene {
    explicit Scene(ControlHost& host) {
        label = &host.addLabel(QStringLiteral("８０"), 40, 30);
        label->setFont(lessonFont(20.25, true));
        label->setAutoSize(true);
        label->setBackColor(0xC0FFC0);
        label->setForeColor(0x004000);
        plate = &host.addLabel(QStringLiteral("自転車"), 300, 150, 37, 83);
        plate->setFont(lessonFont(20.25, true));
        guide = &host.addLine(20, 200, 220, 200, blue, 3);
        slant = &host.addLine(250, 20, 380, 120, red, 5);
        dashes = &host.addLine(201, 20, 201, 180, black);
        dashes->setStyle(LineControl::Style::Dashed);
        marker = &host.addShape(ShapeControl::Kind::Oval, 100, 100, 40, 34);
        marker->setBorder(0x004040);
        marker->setFill(yellow);
    }
    Label* label;
    Label* plate;
    LineControl* guide;
    LineControl* slant;
    LineControl* dashes;
    ShapeControl* marker;
};

struct Change {
    const char* name;
    std::function<void(Scene&)> apply;
};

const Change changes[] = {
    {"label moved a little", [](Scene& s) { s.label->move(43.5, 31.25); }},
    {"label moved far", [](Scene& s) { s.label->move(250, 170); }},
    {"label text shorter", [](Scene& s) { s.label->setText(QStringLiteral("８")); }},
    {"label colour", [](Scene& s) { s.label->setForeColor(red); }},
    {"plate hidden", [](Scene& s) { s.plate->setVisible(false); }},
    {"guide moved down", [](Scene& s) { s.guide->setEnds(20, 230.5, 180, 230.5); }},
    // A guide that follows a point moves by a pixel or two at a step, over its old place.
    {"guide moved one pixel", [](Scene& s) { s.guide->setEnds(20, 201, 221, 201); }},
    {"guide moved up two pixels", [](Scene& s) { s.guide->setEnds(20, 198, 219, 198); }},
    // A guide that follows a point from a fixed end grows or shrinks at the other.
    {"guide grown at its second end", [](Scene& s) { s.guide->setEnds(20, 200, 236, 200); }},
    {"guide shrunk at its first end", [](Scene& s) { s.guide->setEnds(35.4, 200, 220, 200); }},
    {"guide turned back over its fixed end", [](Scene& s) { s.guide->setEnds(20, 200, 2, 200); }},
    {"dashed line moved one pixel", [](Scene& s) { s.dashes->setEnds(202, 20, 202, 181); }},
    {"slant line moved one pixel", [](Scene& s) { s.slant->setEnds(251, 21, 381, 121); }},
    {"slant line turned", [](Scene& s) { s.slant->setEnds(250, 120, 390, 20); }},
    {"dashed line moved", [](Scene& s) { s.dashes->setEnds(207, 21, 207, 180); }},
    {"marker moved", [](Scene& s) { s.marker->setTop(60); }},
};

QRect placeOf(const Label& label) {
    return QRectF(label.left(), label.top(), label.width(), label.height()).toAlignedRect();
}

// A white picture box over the whole of a small window.
std::unique_ptr<PictureBox> whiteBox(FormWindow& window, double ratio) {
    window.setClientSize(400, 260);
    auto box = std::make_unique<PictureBox>(window, QRect(0, 0, 400, 260), teal, 0, ratio);
    box->surface.backColor = white;
    box->surface.cls();
    return box;
}

class OverlayRepaint : public testing::TestWithParam<double> {};

TEST_P(OverlayRepaint, PaintsOnlyTheOldAndNewPlacesAndLeavesNoTrace) {
    const double ratio = GetParam();
    for (const Change& change : changes) {
        FormWindow window(QStringLiteral("t"), green);
        const std::unique_ptr<PictureBox> shown = whiteBox(window, ratio);
        PictureBox& box = *shown;
        Scene scene(box);
        window.show();
        QCoreApplication::processEvents();
        // The screen's copy of the picture, kept from paint to paint.
        QImage screen = renderAt(box, ratio);
        const QImage before = screen;
        const QRect labelBefore = placeOf(*scene.label);
        PaintRecorder recorder;
        box.installEventFilter(&recorder);

        change.apply(scene);
        QCoreApplication::processEvents();
        box.removeEventFilter(&recorder); // rendering below is a paint too

        const QImage after = renderAt(box, ratio);
        ASSERT_FALSE(after == before) << change.name << " changes what is seen";
        const QRegion& painted = recorder.painted;
        // A slanting line takes the box around it.
        EXPECT_LT(area(painted), 400 * 260 / 4) << change.name;
        if (change.name == std::string_view("label moved far")) {
            EXPECT_TRUE(painted.contains(labelBefore));
            EXPECT_TRUE(painted.contains(placeOf(*scene.label)));
            EXPECT_LT(area(painted), 400 * 260 / 20);
        }
        // The region is painted with its corner at the given place in the target.
        box.render(&screen, painted.boundingRect().topLeft(), painted);
        EXPECT_TRUE(screen == after) << change.name << " leaves a trace";
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, OverlayRepaint, testing::Values(1.0, 1.25, 1.5, 2.0));

// A solid line along a row or a column that keeps one end and moves the other along itself
// paints again only about the end that moved, and leaves what it showed as a line drawn anew.
class GuideEndRepaint : public testing::TestWithParam<double> {};

TEST_P(GuideEndRepaint, PaintsOnlyAboutTheMovingEnd) {
    const double ratio = GetParam();
    struct Move {
        const char* name;
        QLineF from, to;
        int width;
    };
    const Move moves[] = {
        {"row, grown", {20, 100, 200, 100}, {20, 100, 215, 100}, 5},
        {"row, shrunk at its first end", {40, 60, 380, 60}, {55, 60, 380, 60}, 3},
        {"column, grown upwards", {300, 240, 300, 60}, {300, 240, 300, 45}, 5},
        {"column, shrunk", {120, 20, 120, 230}, {120, 20, 120, 214.6}, 1},
    };
    for (const Move& move : moves) {
        // The guide over a picture with a line across it.
        FormWindow window(QStringLiteral("t"), green);
        auto guideOver = [&](const QLineF& at) {
            std::unique_ptr<PictureBox> box = whiteBox(window, ratio);
            box->surface.line({0, 0}, {399, 259}, Pen{red, 3});
            LineControl& line = box->addLine(at.x1(), at.y1(), at.x2(), at.y2(), blue, move.width);
            return std::pair{std::move(box), &line};
        };
        const auto [shown, guide] = guideOver(move.from);
        PictureBox& box = *shown;
        window.show();
        QCoreApplication::processEvents();
        QImage screen = renderAt(box, ratio);
        PaintRecorder recorder;
        box.installEventFilter(&recorder);

        guide->setEnds(move.to.x1(), move.to.y1(), move.to.x2(), move.to.y2());
        QCoreApplication::processEvents();
        box.removeEventFilter(&recorder);

        const QRegion& painted = recorder.painted;
        const double length = std::max(move.from.length(), move.to.length());
        EXPECT_LT(area(painted), (length / 3) * (move.width + 4)) << move.name;
        // Drawn whole at its new place, the line shows what the screen shows after the paint.
        const auto fresh = guideOver(move.to);
        box.render(&screen, painted.boundingRect().topLeft(), painted);
        EXPECT_TRUE(screen == renderAt(*fresh.first, ratio)) << move.name << " leaves a trace";
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, GuideEndRepaint, testing::Values(1.0, 1.25, 1.5, 2.0, 3.0));

// The area a line repaints holds all of its stroke: nothing of it is cut off, at any ratio,
// whatever its width and wherever within a pixel its ends lie.
class LineRepaintArea : public testing::TestWithParam<double> {};

TEST_P(LineRepaintArea, HoldsTheWholeStroke) {
    const double ratio = GetParam();
    struct Stroke {
        QLineF at;
        int width;
        bool dashed;
    };
    const Stroke strokes[] = {
        {{20, 50, 220, 50}, 3, false},   {{20.5, 80.5, 220.5, 80.5}, 3, false},
        {{141, 30, 141, 160}, 3, false}, {{60, 120, 200, 120}, 5, false},
        {{30, 20, 170, 130}, 2, false},  {{40, 150, 160, 150}, 1, false},
        {{230, 20, 230, 170}, 1, true},  {{20, 170, 200, 170}, 1, true},
        {{250, 20, 380, 120}, 5, false}, {{100, 10, 101, 190}, 3, false},
    };
    for (const Stroke& stroke : strokes) {
        ControlHost host;
        host.resize(400, 200);
        host.setBackColor(white);
        LineControl& line = host.addLine(stroke.at.x1(), stroke.at.y1(), stroke.at.x2(),
                                         stroke.at.y2(), blue, stroke.width);
        if (stroke.dashed) line.setStyle(LineControl::Style::Dashed);
        // The line as the painter strokes it, with no clip: round caps, whole pixels.
        QImage expected(int(std::ceil(400 * ratio)), int(std::ceil(200 * ratio)),
                        QImage::Format_RGB32);
        expected.setDevicePixelRatio(ratio);
        expected.fill(Qt::white);
        {
            QPainter p(&expected);
            const QLineF drawn(std::nearbyint(stroke.at.x1()), std::nearbyint(stroke.at.y1()),
                               std::nearbyint(stroke.at.x2()), std::nearbyint(stroke.at.y2()));
            // Scaled, a thin dashed line along a row or a column is filled dash by dash.
            if (!(stroke.dashed && ratio != 1 && paintAxisDashes(p, drawn, toQColor(blue)))) {
                QPen pen(toQColor(blue));
                pen.setWidth(stroke.width);
                pen.setCapStyle(Qt::RoundCap);
                if (stroke.dashed) pen.setStyle(Qt::DashLine);
                p.setPen(pen);
                p.drawLine(drawn);
            }
        }
        EXPECT_TRUE(renderDirectly(host, ratio) == expected)
            << "width " << stroke.width << " from " << stroke.at.x1() << "," << stroke.at.y1();
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, LineRepaintArea, testing::Values(1.0, 1.25, 1.5, 2.0, 3.0));

// Setting a control to what it already is paints nothing: a window that places all its labels
// after every step repaints only those that moved.
TEST(OverlayRepaint, ASettingThatChangesNothingPaintsNothing) {
    const Change sameAgain[] = {
        {"label moved where it is",
         [](Scene& s) { s.label->move(s.label->left(), s.label->top()); }},
        {"label colour it has", [](Scene& s) { s.label->setForeColor(s.label->foreColor()); }},
        {"line moved where it is",
         [](Scene& s) {
             s.guide->setEnds(s.guide->x1(), s.guide->y1(), s.guide->x2(), s.guide->y2());
         }},
    };
    FormWindow window(QStringLiteral("t"), green);
    window.setClientSize(400, 260);
    PictureBox box(window, QRect(0, 0, 400, 260), teal, 0, 1);
    Scene scene(box);
    window.show();
    QCoreApplication::processEvents();
    for (const Change& change : sameAgain) {
        PaintRecorder recorder;
        box.installEventFilter(&recorder);
        change.apply(scene);
        QCoreApplication::processEvents();
        box.removeEventFilter(&recorder);
        EXPECT_TRUE(recorder.painted.isEmpty()) << change.name;
    }
    // A real change still paints.
    PaintRecorder recorder;
    box.installEventFilter(&recorder);
    scene.label->move(scene.label->left() + 1, scene.label->top());
    QCoreApplication::processEvents();
    box.removeEventFilter(&recorder);
    EXPECT_FALSE(recorder.painted.isEmpty());
}

} // namespace
